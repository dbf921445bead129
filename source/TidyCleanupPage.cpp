/*
 * Lays out the clean-up page and ties its controls to the current options. One table pairs check
 * boxes with options and serves both Load() and Save(), so the two directions cannot drift apart;
 * the ALT text is a string and goes separately.
 */
#include "source/TidyCleanupPage.h"

namespace {

using ui::ControlKind;

// The identifiers must match those in Layout(), so a new check box needs an entry in both. The
// order of the rows here need not follow the page.
const TidyPage::CheckOption kChecks[] = {
    {245, TidyOpt::Clean},          {248, TidyOpt::DropFontTags}, {246, TidyOpt::LogicalEmphasis},
    {247, TidyOpt::DropEmptyParas}, {249, TidyOpt::Word2000},     {250, TidyOpt::FixBadComments},
    {251, TidyOpt::FixBackslash},
};

ui::DialogTemplate Layout() {
    return {
        "&Cleanup",
        TidyPage::kPageWidth,
        TidyPage::kPageHeight,
        {
            {ControlKind::CheckBox, 245, "Replace presentational tags and attrs by style rules", 7,
             7, 236, 10},
            {ControlKind::CheckBox, 248, "Discard <font> and <center> tags", 7, 20, 236, 10},
            {ControlKind::CheckBox, 246, "Replace <i> by <em> and <b> by <strong>", 7, 33, 236, 10},
            {ControlKind::CheckBox, 247, "Discard empty paragraphs", 7, 46, 236, 10},
            {ControlKind::CheckBox, 249, "Source document is from MS Word 2000", 7, 59, 236, 10},
            {ControlKind::CheckBox, 250, "Fix bad comments", 7, 72, 236, 10},
            {ControlKind::CheckBox, 251, "Replace '\\' in URLs by '/'", 7, 85, 236, 10},
            {ControlKind::Static, ui::IDC_STATIC, "Default text for ALT attributes:", 7, 104, 236,
             8},
            {ControlKind::Edit, 252, "", 7, 115, 236, 12},
        }};
}

}  // namespace

TidyCleanupPage::TidyCleanupPage(QWidget* window, TidyRunner& runner)
    : TidyPage(Layout(), window, runner) {
    // The base constructor has received the layout by now, so the controls can be filled.
    Load();
}

void TidyCleanupPage::Load() {
    LoadChecks(kChecks);
    // An ALT text that was never set shows as an empty field.
    SetText(kAltText, Options().altText().value_or(""));
}

void TidyCleanupPage::Save() {
    SaveChecks(kChecks);
    Options().SetAltText(ReadText(kAltText));
}
