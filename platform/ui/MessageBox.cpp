/*
 * Derives a box's buttons and its default button from the bits of its type; the second function
 * indexes the list the first one builds.
 */
#include "platform/ui/MessageBox.h"

namespace ui {

std::vector<int> MessageBoxButtons(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE:
            return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        case MB_RETRYCANCEL:
            return {IDRETRY, IDCANCEL};
        default:
            return {IDOK};
    }
}

int MessageBoxDefaultButton(UINT type) {
    std::vector<int> buttons = MessageBoxButtons(type);
    // MB_YESNO with MB_DEFBUTTON2 is 0x104: the masked 0x100 shifts down to 1, which is IDNO.
    // MB_OK with MB_DEFBUTTON2 also gives 1, past its single button, so the first is used. The
    // list has at least one button for every type, so front() is valid.
    size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

}  // namespace ui
