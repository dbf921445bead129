#pragma once
// Formats asked for at a caret outside any word, where no text can take
// them: bold and the other toggles, a font, size or colour. They are kept
// for that caret (and read back as what will come out, so the buttons and
// lists show them) and given to the next words typed there. They lapse
// when the caret moves or the document changes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/html/edit/EditContext.h"

namespace html {

class CaretFormatting {
  public:
    // A toggle (bold, italic, ...) when `value` is empty, else a font
    // command's value as markup carries it. Only at a caret.
    static void Keep(EditContext& context, uint32_t id, std::u16string value = {});
    // Whether the toggle is kept for the caret; the value kept for a font
    // command (null when none).
    static bool Toggled(EditContext& context, uint32_t id);
    static const std::u16string* Value(EditContext& context, uint32_t id);

    // Typing takes the formats before it puts its text in, then gives them
    // to that text; blanks alone take none and keep them for the next word.
    static std::vector<CaretFormat> Take(EditContext& context);
    static void KeepAgain(EditContext& context, std::vector<CaretFormat> formats);
    static void Apply(EditContext& context, const std::vector<CaretFormat>& formats, Position a,
                      Position b);
};

}  // namespace html
