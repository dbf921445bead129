/*
 * This page edits one cell's properties by copying them into controls when it opens and back into
 * its public fields when it is accepted. Typing and list choices change nothing in the fields
 * until then. The four colours share one table that pairs each combo box and browse button with
 * its field, and opening, browsing and accepting all go through it. Numbers are checked first on
 * acceptance, and a bad one ends the step before the texts are taken.
 */
#include "tables/CCellPropsDlg.h"

#include "platform/ui/MessageBox.h"
#include "tables/TableDialogs.h"

namespace {

using D = CCellPropsDlg;

// Each row holds kind, id, text, left, top, width and height. A spin button starts where its edit
// field ends: Columns begins at 52, is 34 wide, and its spin sits at 86. The Border box runs from
// 113 to 177 and so encloses the rows at 125, 141 and 157; moving a row means checking its box
// too.
ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    constexpr int S = ui::IDC_STATIC;
    constexpr const char* kDots = ". . .";
    return {"Cell",
            240,
            180,
            {
                {K::Static, S, "Columns:", 7, 9, 44, 8},
                {K::Edit, D::kColumns, "", 52, 7, 34, 12},
                {K::UpDown, D::kColumnsSpin, "", 86, 7, 10, 12},
                {K::Static, S, "Rows:", 124, 9, 40, 8},
                {K::Edit, D::kRows, "", 166, 7, 34, 12},
                {K::UpDown, D::kRowsSpin, "", 200, 7, 10, 12},
                {K::Static, S, "Width:", 7, 27, 44, 8},
                {K::Edit, D::kWidth, "", 52, 25, 34, 12},
                {K::UpDown, D::kWidthSpin, "", 86, 25, 10, 12},
                {K::ComboBox, D::kWidthUnit, "", 100, 25, 50, 60},
                {K::Static, S, "Height:", 158, 27, 28, 8},
                {K::Edit, D::kHeight, "", 186, 25, 34, 12},
                {K::UpDown, D::kHeightSpin, "", 220, 25, 10, 12},
                {K::GroupBox, S, "Alignment", 4, 43, 232, 30},
                {K::Static, S, "Horizontal:", 12, 57, 40, 8},
                {K::ComboBox, D::kAlign, "", 52, 55, 60, 60},
                {K::Static, S, "Vertical:", 124, 57, 40, 8},
                {K::ComboBox, D::kVAlign, "", 166, 55, 60, 60},
                {K::Static, S, "Background Color:", 7, 83, 64, 8},
                {K::ComboBox, D::kBgColor, "", 74, 81, 78, 120},
                {K::PushButton, D::kBgBrowse, kDots, 156, 81, 16, 12},
                {K::CheckBox, D::kWrap, "Wrap text", 7, 99, 60, 10},
                {K::GroupBox, S, "Border", 4, 113, 232, 64},
                {K::Static, S, "Color:", 12, 127, 40, 8},
                {K::ComboBox, D::kBorderColor, "", 74, 125, 78, 120},
                {K::PushButton, D::kBorderBrowse, kDots, 156, 125, 16, 12},
                {K::Static, S, "Highlight:", 12, 143, 40, 8},
                {K::ComboBox, D::kLight, "", 74, 141, 78, 120},
                {K::PushButton, D::kLightBrowse, kDots, 156, 141, 16, 12},
                {K::Static, S, "Shadow:", 12, 159, 40, 8},
                {K::ComboBox, D::kDark, "", 74, 157, 78, 120},
                {K::PushButton, D::kDarkBrowse, kDots, 156, 157, 16, 12},
            }};
}

// Each pair is a spin button and the edit field it steps. A new number needs an entry here as well
// as in OnInitDialog and OnAccept.
constexpr int kNumbers[][2] = {{D::kColumnsSpin, D::kColumns},
                               {D::kRowsSpin, D::kRows},
                               {D::kHeightSpin, D::kHeight},
                               {D::kWidthSpin, D::kWidth}};

}  // namespace

// The entries point into this page's own fields, so the array is built afresh for each use and
// must not outlive the page.
std::array<tables::ColorField, 4> CCellPropsDlg::Colors() {
    return {{{kBgColor, kBgBrowse, &fields.bgColor},
             {kBorderColor, kBorderBrowse, &fields.borderColor},
             {kLight, kLightBrowse, &fields.light},
             {kDark, kDarkBrowse, &fields.dark}}};
}

CCellPropsDlg::CCellPropsDlg() : CPropertyPage(Layout()) {
    for (auto [spin, edit] : kNumbers) tables::StepsNumber(*this, spin, edit);
}

void CCellPropsDlg::OnInitDialog() {
    // The numbers are text resources, and their order is the order in the list.
    tables::FillFromResources(*this, kWidthUnit, {313, 314});
    tables::FillFromResources(*this, kAlign, {305, 303, 304});
    tables::FillFromResources(*this, kVAlign, {308, 309, 310, 312});
    tables::ShowColorFields(*this, Colors());
    SetText(kColumns, std::to_string(fields.colSpan));
    SetText(kRows, std::to_string(fields.rowSpan));
    SetText(kHeight, std::to_string(fields.height));
    SetText(kWidth, std::to_string(fields.width));
    tables::ShowWidthUnit(*this, kWidthUnit, fields.widthUnit);
    SetChecked(kWrap, fields.wrap);
    // The alignments are set as text, not by list position, so a value that the list does not
    // offer still appears in the edit field.
    SetText(kAlign, fields.align);
    SetText(kVAlign, fields.vAlign);
}

void CCellPropsDlg::OnCommand(int id, ui::Notify code) {
    if (code != ui::Notify::Clicked) return;
    // Each click is passed on with its id, and the colour table decides whether it belongs to one
    // of the browse buttons.
    tables::OnColorBrowse(*this, Colors(), id);
}

bool CCellPropsDlg::OnAccept() {
    // On failure the texts, the wrap flag and the colours below keep the values they had.
    if (!ExchangeNumbers({{kColumns, &fields.colSpan},
                          {kRows, &fields.rowSpan},
                          {kHeight, &fields.height},
                          {kWidth, &fields.width}}))
        return false;
    fields.widthUnit = Text(kWidthUnit);
    fields.wrap = IsChecked(kWrap);
    fields.align = Text(kAlign);
    fields.vAlign = Text(kVAlign);
    tables::TakeColorFields(*this, Colors());
    return true;
}
