#pragma once
// A dialog described as its template lists it: a title, a size and the
// controls, each with its kind, identifier, text and rectangle in dialog
// units (a quarter of the dialog font's average character width across, an
// eighth of its height down), so dialogs keep their designed layout.
#include <string>
#include <vector>

namespace ui {

constexpr int IDC_STATIC = -1;

enum class ControlKind {
    Static,
    Edit,
    PushButton,
    DefPushButton,  // pressed by Enter
    CheckBox,
    RadioButton,
    GroupBox,
    ComboBox,      // drop-down with an edit field
    DropDownList,  // drop-down, choice only
    ListBox,
    UpDown,  // arrows stepping the number in the edit control listed just before it
};

// Style bits.
constexpr unsigned kDisabled = 1u << 0;
constexpr unsigned kHidden = 1u << 1;
constexpr unsigned kGroup = 1u << 2;      // starts a new group of radio buttons
constexpr unsigned kMultiLine = 1u << 3;  // edit
constexpr unsigned kReadOnly = 1u << 4;   // edit
constexpr unsigned kNumber = 1u << 5;     // edit: digits only
constexpr unsigned kPassword = 1u << 6;   // edit
constexpr unsigned kSort = 1u << 7;       // combo and list boxes keep their items sorted

struct ControlSpec {
    ControlKind kind;
    int id;
    std::string text;
    int x, y, cx, cy;
    unsigned style = 0;
};

struct DialogTemplate {
    std::string title;
    int cx, cy;
    std::vector<ControlSpec> controls;
};

}  // namespace ui
