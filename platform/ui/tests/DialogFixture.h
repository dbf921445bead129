/*
 * Provides a dialog whose public members let a test see what happened to it. OnInitDialog fills
 * the lists and sets the starting state, then empties the record, so notes holds only what came
 * later. OnCommand appends to that record, and OnOK either counts a refusal or stores the name.
 * The lists stay empty until OnInitDialog has run, so a test that does not go through DoModal must
 * call it.
 */
#pragma once
// A small dialog of every control kind, recording its notifications, and
// refusing OK while its edit is empty (asking through a message box).
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiDriver.h"

namespace fixture {

enum : int {
    kName = 100,
    kCount = 101,
    kSpin = 102,
    kBold = 110,
    kLeft = 120,
    kRight = 121,
    kTop = 122,  // a second group
    kBottom = 123,
    kStyle = 130,  // editable combo
    kKind = 131,   // choice-only combo
    kItems = 140,
    kApply = 150,
};

inline ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    // The kGroup flag on Left and on Top starts a new radio group at each, which keeps the two
    // pairs independent.
    return {"Sample",
            200,
            120,
            {
                {K::Static, ui::IDC_STATIC, "&Name:", 4, 4, 40, 8},
                {K::Edit, kName, "", 50, 4, 100, 12},
                {K::Edit, kCount, "3", 50, 20, 30, 12, ui::kNumber},
                {K::UpDown, kSpin, "", 80, 20, 10, 12},
                {K::CheckBox, kBold, "&Bold", 4, 36, 60, 10},
                {K::RadioButton, kLeft, "Left", 4, 50, 40, 10, ui::kGroup},
                {K::RadioButton, kRight, "Right", 50, 50, 40, 10},
                {K::RadioButton, kTop, "Top", 4, 62, 40, 10, ui::kGroup},
                {K::RadioButton, kBottom, "Bottom", 50, 62, 40, 10},
                {K::ComboBox, kStyle, "", 100, 36, 60, 60},
                {K::DropDownList, kKind, "", 100, 52, 60, 60},
                {K::ListBox, kItems, "", 100, 68, 60, 30},
                {K::PushButton, kApply, "Apply", 4, 100, 40, 14},
                {K::DefPushButton, IDOK, "OK", 100, 100, 40, 14},
                {K::PushButton, IDCANCEL, "Cancel", 150, 100, 40, 14},
            }};
}

class SampleDialog : public ui::Dialog {
  public:
    SampleDialog() : ui::Dialog(Layout()) {}

    // Control id and notification code, in order of arrival.
    std::vector<std::pair<int, ui::Notify>> notes;
    // The name as it was when OK was accepted; empty until then.
    std::string taken;
    int refusals = 0;

  protected:
    void OnInitDialog() override {
        for (const char* s : {"Normal", "Heading 1"}) AddString(kStyle, s);
        for (const char* s : {"Button", "Reset"}) AddString(kKind, s);
        for (const char* s : {"one", "two"}) AddString(kItems, s);
        // The count field starts at "3", so one step up reaches the top of this range.
        SetRange(kSpin, 1, 4);
        SetChecked(kLeft, true);
        SetChecked(kTop, true);
        // Drops anything the setup above may have recorded; it has to stay last.
        notes.clear();
    }
    void OnCommand(int id, ui::Notify code) override { notes.emplace_back(id, code); }
    bool OnOK() override {
        if (Text(kName).empty()) {
            // Counted before the message box opens, so the number is already right while the box
            // is up.
            ++refusals;
            ui::MessageBox(this, "A name is needed", "Sample", MB_OK | MB_ICONSTOP);
            return false;
        }
        taken = Text(kName);
        return true;
    }
};

}  // namespace fixture
