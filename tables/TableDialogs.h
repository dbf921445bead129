#pragma once
// What the Insert Table dialog and the two property pages share: the
// colour combos with the sixteen colour names, the small browse buttons
// that show the module's icon 124, the colour and bitmap choosers behind
// them, the spin arrows that step a number, and how typed numbers read.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/com/Variant.h"
#include "platform/ui/Dialog.h"

namespace tables {

// The sixteen colour names, each item carrying its string resource's id.
void FillColorNames(ui::Dialog& dialog, int combo);
// Items from string resources, each carrying its id.
void FillFromResources(ui::Dialog& dialog, int combo, std::initializer_list<unsigned> ids);
// The string resource an item of such a combo carries ("" for none).
std::string ResourceTextOf(const ui::Dialog& dialog, int combo, int index);

// The button shows icon 124 of the module instead of its text.
void ShowBrowseIcon(ui::Dialog& dialog, int button);

// The system's colour chooser (sharing the palette's custom colours): the
// colour picked as a hex colour value, or nothing after Cancel.
std::optional<std::string> ChooseHexColor(QWidget* owner);
// The file-open dialog for a background image: the path, or nothing.
std::optional<std::string> ChooseBitmap(QWidget* owner);

// The arrows of up-down control `spin` call `step` with the platform's
// delta (the up arrow -1, the down arrow +1) in place of stepping their
// edit field themselves, so a dialog can step its own value without limits.
void OnSpin(ui::Dialog& dialog, int spin, std::function<void(int delta)> step);

// The leading decimal digits of a typed number; no digits give 0.
int LeadingDigits(std::string_view text);
// A number as the spin arrows read it: an optional sign, then the leading
// digits (none give 0).
int SignedNumber(std::string_view text);
// A number as dialog data takes it from an edit: blanks, an optional sign,
// digits, blanks, and nothing else, within the range of an int; nothing
// for any other text (an empty one too).
std::optional<int> DialogInteger(std::string_view text);

// The property pages' spin arrows: each step reads the number `edit` shows
// and writes it back raised (up) or lowered (down) by one, without limits.
void StepsNumber(ui::Dialog& dialog, int spin, int edit);
// The chooser behind a colour browse button: the hex value goes into
// `*field` and the combo's edit field.
void BrowseColor(ui::Dialog& dialog, int combo, std::string* field);

// A property page's colour: its editable combo, its browse button and the
// field it edits.
struct ColorField {
    int combo, browse;
    std::string* field;
};
// The combos get the colour names and show their fields in their edit
// fields; the buttons show icon 124.
void ShowColorFields(ui::Dialog& dialog, std::span<const ColorField> colors);
// A click on control `id`: the chooser when it is one of the browse buttons.
void OnColorBrowse(ui::Dialog& dialog, std::span<const ColorField> colors, int id);
// The combos' edit fields into the fields.
void TakeColorFields(const ui::Dialog& dialog, std::span<const ColorField> colors);
// The width-unit combo: "percent" or "pixels" selected, none for an empty
// unit.
void ShowWidthUnit(ui::Dialog& dialog, int combo, const std::string& unit);

// A colour or text attribute value: none (VT_EMPTY) for an empty text, so
// an empty field writes no attribute rather than an empty one.
Variant TextValue(const std::string& text);

}  // namespace tables
