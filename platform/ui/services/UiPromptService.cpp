/*
 * Turns the engine's prompts into calls on this layer's dialogs and converts the replies back into
 * the engine's types. Text goes out as UTF-8 and comes back as UTF-16. The image, font and file
 * prompts return false for a null choice or when nothing was chosen, and the font and file prompts
 * write to the choice only once they have a result. Each dialog is given the window that is active
 * at that moment as its owner.
 */
#include "platform/ui/services/UiPromptService.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>

#include "platform/base/Utf.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/services/ImagePromptDialog.h"

namespace ui {
namespace {

// Indexed by size less one: size 1 is 8 points, size 3 is 12 and size 7 is 36. The conversions
// below rely on there being seven entries in rising order.
constexpr int kPoints[] = {8, 10, 12, 14, 18, 24, 36};

// Null when no window of the application is active.
QWidget* Owner() {
    return QApplication::activeWindow();
}

// Combines one button set with at most one icon flag; None adds nothing.
UINT Type(html::MessageButtons buttons, html::MessageIcon icon) {
    UINT type = MB_OK;
    switch (buttons) {
        case html::MessageButtons::Ok:
            type = MB_OK;
            break;
        case html::MessageButtons::OkCancel:
            type = MB_OKCANCEL;
            break;
        case html::MessageButtons::YesNo:
            type = MB_YESNO;
            break;
        case html::MessageButtons::YesNoCancel:
            type = MB_YESNOCANCEL;
            break;
        case html::MessageButtons::RetryCancel:
            type = MB_RETRYCANCEL;
            break;
    }
    switch (icon) {
        case html::MessageIcon::None:
            break;
        case html::MessageIcon::Information:
            type |= MB_ICONINFORMATION;
            break;
        case html::MessageIcon::Question:
            type |= MB_ICONQUESTION;
            break;
        case html::MessageIcon::Warning:
            type |= MB_ICONWARNING;
            break;
        case html::MessageIcon::Stop:
            type |= MB_ICONSTOP;
            break;
    }
    return type;
}

html::MessageAnswer Answer(int id) {
    switch (id) {
        case IDOK:
            return html::MessageAnswer::Ok;
        case IDYES:
            return html::MessageAnswer::Yes;
        case IDNO:
            return html::MessageAnswer::No;
        case IDRETRY:
            return html::MessageAnswer::Retry;
        // IDCANCEL and any id not listed above count as Cancel.
        default:
            return html::MessageAnswer::Cancel;
    }
}

}  // namespace

int UiPromptService::PointsOfSize(int size) {
    // Sizes outside the table are pulled to its ends, so 0 gives 8 points and 9 gives 36.
    return kPoints[std::clamp(size, 1, 7) - 1];
}

int UiPromptService::SizeOfPoints(int points) {
    int best = 1;
    // Only a strictly closer size replaces the best so far. For 16 points, 14 and 18 are both 2
    // away, so size 4 stays.
    for (int size = 2; size <= 7; ++size)
        if (std::abs(kPoints[size - 1] - points) < std::abs(kPoints[best - 1] - points))
            best = size;
    return best;
}

html::MessageAnswer UiPromptService::Message(std::u16string_view caption, std::u16string_view text,
                                             html::MessageButtons buttons, html::MessageIcon icon) {
    return Answer(MessageBox(Owner(), base::Utf16ToUtf8(text), base::Utf16ToUtf8(caption),
                             Type(buttons, icon)));
}

bool UiPromptService::ImageDialog(html::ImageChoice* choice) {
    if (!choice) return false;
    // The dialog writes to the choice itself in its OnOK, so only the outcome is left to report.
    ImagePromptDialog dialog(choice, Owner());
    return dialog.DoModal() == IDOK;
}

bool UiPromptService::FontDialog(html::FontChoice* choice) {
    if (!choice) return false;
    ui::FontChoice start;
    start.face = base::Utf16ToUtf8(choice->face);
    // Attributes without a value need something definite to show: size 3 (12 points), colour 0 and
    // every style off.
    start.pointSize = PointsOfSize(choice->size.value_or(3));
    start.color = choice->color.value_or(0);
    start.bold = choice->bold.value_or(false);
    start.italic = choice->italic.value_or(false);
    start.underline = choice->underline.value_or(false);
    start.strikeOut = choice->strikeout.value_or(false);
    std::optional<ui::FontChoice> chosen = ChooseFont(Owner(), start);
    if (!chosen) return false;
    // An empty face from the dialog keeps the one the choice already had.
    if (!chosen->face.empty()) choice->face = base::Utf8ToUtf16(chosen->face);
    // Points between table entries are rounded, so 20 becomes size 5, which is shown as 18 the
    // next time. This and the assignments below give a value even to attributes that had none
    // before.
    choice->size = SizeOfPoints(chosen->pointSize);
    choice->color = chosen->color;
    choice->bold = chosen->bold;
    choice->italic = chosen->italic;
    choice->underline = chosen->underline;
    choice->strikeout = chosen->strikeOut;
    return true;
}

bool UiPromptService::FileDialog(html::FileChoice* choice) {
    if (!choice) return false;
    FileRequest request;
    request.title = base::Utf16ToUtf8(choice->title);
    request.initialPath = base::Utf16ToUtf8(choice->path);
    // The engine's extension gets a dot in front, "htm" becoming ".htm"; an empty one is skipped
    // so that no lone dot is passed on.
    if (!choice->defaultExtension.empty())
        request.defaultExtension = "." + base::Utf16ToUtf8(choice->defaultExtension);
    for (const auto& [label, patterns] : choice->filters)
        request.filters.push_back({base::Utf16ToUtf8(label), base::Utf16ToUtf8(patterns)});
    // Every mode other than Save uses the open dialog.
    std::optional<std::string> path = choice->mode == html::FileChoice::Mode::Save
                                          ? GetSaveFileName(Owner(), request)
                                          : GetOpenFileName(Owner(), request);
    if (!path) return false;
    choice->path = base::Utf8ToUtf16(*path);
    return true;
}

}  // namespace ui
