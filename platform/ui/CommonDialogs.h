#pragma once
// What the common dialogs (colour chooser, open and save file, font) are
// asked and answer, and the identifiers by which a scripted answer fills
// their fields.
#include <array>
#include <string>
#include <vector>

#include "platform/ui/Color.h"

namespace ui {

// The titles the dialogs show (a file dialog shows its request's title
// when it has one).
inline constexpr const char* kColorDialogTitle = "Color";
inline constexpr const char* kOpenDialogTitle = "Open";
inline constexpr const char* kSaveDialogTitle = "Save As";
inline constexpr const char* kFontDialogTitle = "Font";
inline constexpr const char* kPrintDialogTitle = "Print";

// Field identifiers for scripted answers. Colours are "#rrggbb"; sizes are
// points in decimal; the font's styles are booleans. The print dialog's
// output file is the file name field: with it the pages go to that PDF,
// without it to the printer as it was set up.
constexpr int kColorField = 710;
constexpr int kFileNameField = 1152;
constexpr int kFontFaceField = 1136;
constexpr int kFontSizeField = 1138;
constexpr int kFontBoldField = 1140;
constexpr int kFontItalicField = 1141;
constexpr int kFontUnderlineField = 1142;
constexpr int kFontStrikeOutField = 1143;
constexpr int kFontColorField = 1144;

struct ColorRequest {
    COLORREF initial = 0;
    // Shared with the chooser both ways when given: shown as its custom
    // colours, and what the user saved there comes back.
    std::array<COLORREF, 16>* customColors = nullptr;
    bool fullOpen = false;
};

struct FileFilter {
    std::string label;    // "HTML files (*.htm)"
    std::string pattern;  // "*.HTM", several separated by ';'
};

struct FileRequest {
    std::string title;  // empty: the dialog's usual title
    std::vector<FileFilter> filters;
    std::string initialPath;
    std::string defaultExtension;  // ".HTM": added to a typed name without one
};

struct FontChoice {
    std::string face;
    int pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    COLORREF color = 0;
};

// "#rrggbb" (lower case) and back; false for anything else.
std::string ColorText(COLORREF color);
bool ParseColorText(const std::string& text, COLORREF* color);

}  // namespace ui
