/*
 * Lays out the indentation, wrapping and letter-case controls and copies values between them and
 * the process's option set. Control ids tie the parts together: the template creates a control
 * under an id, and the check table or a class constant names the same id when loading and saving.
 * Load overwrites whatever the controls hold, while Save changes the options only and leaves
 * dependent ones unadjusted.
 */
#include "source/TidyLayoutPage.h"

namespace {

using ui::ControlKind;

// Loading and saving walk this same table, so one row both shows and stores an option. Each id
// needs a check box in Layout(); the order of rows is free.
const TidyPage::CheckOption kChecks[] = {
    {270, TidyOpt::IndentAttributes},
    {271, TidyOpt::WrapAttributes},
    {283, TidyOpt::WrapScriptLiterals},
    {282, TidyOpt::LiteralAttributes},
    {284, TidyOpt::WrapAsp},
    {285, TidyOpt::WrapJste},
    {286, TidyOpt::WrapPhp},
    {278, TidyOpt::BreakBeforeBr},
    {276, TidyOpt::UppercaseTags},
    {277, TidyOpt::UppercaseAttributes},
};

// Ids 273 to 275 must stay consecutive and in this order, because the choice is computed as an
// offset from kFirstIndent: 275 checked gives 2, "auto".
ui::DialogTemplate Layout() {
    return {"&Layout",
            TidyPage::kPageWidth,
            TidyPage::kPageHeight,
            {
                {ControlKind::Static, ui::IDC_STATIC, "Indent block-level tags:", 7, 7, 85, 8},
                {ControlKind::RadioButton, 273, "no", 95, 6, 30, 10, ui::kGroup},
                {ControlKind::RadioButton, 274, "yes", 130, 6, 30, 10},
                {ControlKind::RadioButton, 275, "auto", 165, 6, 35, 10},
                {ControlKind::Static, ui::IDC_STATIC, "Indent spaces:", 7, 23, 72, 8},
                {ControlKind::Edit, 269, "", 80, 21, 30, 12, ui::kNumber},
                {ControlKind::Static, ui::IDC_STATIC, "Wrap margin:", 130, 23, 50, 8},
                {ControlKind::Edit, 272, "", 183, 21, 40, 12, ui::kNumber},
                {ControlKind::Static, ui::IDC_STATIC, "Spaces/tab on input:", 7, 38, 72, 8},
                {ControlKind::Edit, 279, "", 80, 36, 30, 12, ui::kNumber},
                {ControlKind::CheckBox, 270, "Indent attributes", 7, 53, 115, 10},
                {ControlKind::CheckBox, 271, "Wrap attribute values", 7, 64, 115, 10},
                {ControlKind::CheckBox, 282, "Literal attributes", 7, 75, 115, 10},
                {ControlKind::CheckBox, 278, "Break before <br>", 130, 53, 115, 10},
                {ControlKind::CheckBox, 276, "Uppercase tags", 130, 64, 115, 10},
                {ControlKind::CheckBox, 277, "Uppercase attributes", 130, 75, 115, 10},
                {ControlKind::CheckBox, 283, "Wrap string literals in script attributes", 7, 90,
                 236, 10},
                {ControlKind::CheckBox, 284, "Wrap lines in ASP pseudo-elements (<% ... %>)", 7,
                 101, 236, 10},
                {ControlKind::CheckBox, 285, "Wrap lines in JSTE pseudo-elements (<# ... #>)", 7,
                 112, 236, 10},
                {ControlKind::CheckBox, 286, "Wrap lines in PHP processing instructions", 7, 123,
                 236, 10},
            }};
}

}  // namespace

TidyLayoutPage::TidyLayoutPage(QWidget* window, TidyRunner& runner)
    : TidyPage(Layout(), window, runner) {
    Load();
}

void TidyLayoutPage::Load() {
    LoadChoice(kFirstIndent, 3, Options().IndentChoice());
    ShowNumber(kIndentSpaces, Options().Get(TidyOpt::IndentSpaces));
    ShowNumber(kWrap, Options().WrapShown());
    ShowNumber(kTabSize, Options().Get(TidyOpt::TabSize));
    LoadChecks(kChecks);
}

void TidyLayoutPage::Save() {
    // With no button checked the choice is -1 and the stored indentation stays; passing -1 on
    // would clear both indent flags.
    if (int choice = SavedChoice(kFirstIndent, 3); choice >= 0) Options().SetIndentChoice(choice);
    Options().Set(TidyOpt::IndentSpaces, ReadNumber(kIndentSpaces));
    // A typed 0 is stored as plain 0 and becomes kTidyNoWrap only in AdjustForConsistency;
    // WrapShown gives 0 for either value.
    Options().Set(TidyOpt::Wrap, ReadNumber(kWrap));
    Options().Set(TidyOpt::TabSize, ReadNumber(kTabSize));
    SaveChecks(kChecks);
}
