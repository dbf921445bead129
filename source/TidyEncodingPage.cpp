/*
 * Lays out the encoding page and moves its values to and from the current options. The six option
 * buttons form one choice, stored as an index from 0 to 5, while the check boxes go through a
 * table shared by Load() and Save().
 */
#include "source/TidyEncodingPage.h"

namespace {

using ui::ControlKind;

const TidyPage::CheckOption kChecks[] = {
    {258, TidyOpt::NumericEntities},
    {259, TidyOpt::QuoteMarks},
    {260, TidyOpt::QuoteNbsp},
    {261, TidyOpt::QuoteAmpersand},
};

// The encoding buttons need consecutive identifiers in choice order, since a choice is counted
// from the first: choice 3 is 265, "UTF-8". A doubled "&" in a caption stands for one literal
// ampersand, not a mnemonic.
ui::DialogTemplate Layout() {
    return {
        "&Encoding",
        TidyPage::kPageWidth,
        TidyPage::kPageHeight,
        {
            {ControlKind::GroupBox, ui::IDC_STATIC, "Character encoding", 7, 4, 236, 46},
            {ControlKind::RadioButton, 262, "Raw", 15, 17, 70, 10, ui::kGroup},
            {ControlKind::RadioButton, 263, "ASCII", 90, 17, 70, 10},
            {ControlKind::RadioButton, 264, "Latin 1", 165, 17, 70, 10},
            {ControlKind::RadioButton, 265, "UTF-8", 15, 32, 70, 10},
            {ControlKind::RadioButton, 266, "ISO-2022", 90, 32, 70, 10},
            {ControlKind::RadioButton, 267, "MacRoman", 165, 32, 70, 10},
            {ControlKind::CheckBox, 258, "Output numeric character entities", 7, 60, 236, 10},
            {ControlKind::CheckBox, 259, "Output \" characters as &&quot;", 7, 74, 236, 10},
            {ControlKind::CheckBox, 260, "Output non-breaking spaces as entities", 7, 88, 236, 10},
            {ControlKind::CheckBox, 261, "Output unadorned && characters as &&amp;", 7, 102, 236,
             10},
        }};
}

}  // namespace

TidyEncodingPage::TidyEncodingPage(QWidget* window, TidyRunner& runner)
    : TidyPage(Layout(), window, runner) {
    Load();
}

void TidyEncodingPage::Load() {
    LoadChoice(kFirstEncoding, kEncodings, Options().EncodingChoice());
    LoadChecks(kChecks);
}

void TidyEncodingPage::Save() {
    // A negative result means there is no choice to store, and the encoding set earlier stays.
    if (int choice = SavedChoice(kFirstEncoding, kEncodings); choice >= 0)
        Options().SetEncodingChoice(choice);
    SaveChecks(kChecks);
}
