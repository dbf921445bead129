/*
 * Lays out the Table page and carries values between its controls and `fields`. The values must be
 * in `fields` before the page is first shown, when OnInitDialog copies them into the controls;
 * OnAccept reads the controls back, numbers first. The image takes another path: OnCommand stores
 * it at each change, so OnAccept does not read it. Colors() ties the colour fields to their
 * controls for filling, browsing and accepting alike.
 */
#include "tables/CTablePropsDlg.h"

#include "platform/ui/MessageBox.h"
#include "tables/TableDialogs.h"

namespace {

using D = CTablePropsDlg;

ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    // The labels and the group box share this id, so none of them can be addressed by an id of its
    // own.
    constexpr int S = ui::IDC_STATIC;
    constexpr const char* kDots = ". . .";
    // Each spin control starts where its edit ends: the width edit at 52 is 34 wide, and its spin
    // stands at 86.
    return {"Table",
            240,
            180,
            {
                {K::Static, S, "Width:", 7, 9, 44, 8},
                {K::Edit, D::kWidth, "", 52, 7, 34, 12},
                {K::UpDown, D::kWidthSpin, "", 86, 7, 10, 12},
                {K::ComboBox, D::kWidthUnit, "", 100, 7, 50, 60},
                {K::Static, S, "Alignment:", 158, 9, 36, 8},
                {K::ComboBox, D::kAlign, "", 194, 7, 40, 60},
                {K::Static, S, "Height:", 7, 27, 44, 8},
                {K::Edit, D::kHeight, "", 52, 25, 34, 12},
                {K::UpDown, D::kHeightSpin, "", 86, 25, 10, 12},
                {K::Static, S, "Cell Padding:", 7, 45, 44, 8},
                {K::Edit, D::kPadding, "", 52, 43, 34, 12},
                {K::UpDown, D::kPaddingSpin, "", 86, 43, 10, 12},
                {K::Static, S, "Cell Spacng:", 120, 45, 44, 8},
                {K::Edit, D::kSpacing, "", 166, 43, 34, 12},
                {K::UpDown, D::kSpacingSpin, "", 200, 43, 10, 12},
                {K::Static, S, "Background Color:", 7, 63, 64, 8},
                {K::ComboBox, D::kBgColor, "", 74, 61, 78, 120},
                {K::PushButton, D::kBgBrowse, kDots, 156, 61, 16, 12},
                {K::Static, S, "Background Image:", 7, 81, 64, 8},
                {K::Edit, D::kImage, "", 74, 79, 140, 12},
                {K::PushButton, D::kImageBrowse, kDots, 218, 79, 16, 12},
                {K::GroupBox, S, "Border", 4, 97, 232, 80},
                {K::Static, S, "Size:", 12, 111, 40, 8},
                {K::Edit, D::kBorder, "", 74, 109, 34, 12},
                {K::UpDown, D::kBorderSpin, "", 108, 109, 10, 12},
                {K::Static, S, "Color:", 12, 129, 40, 8},
                {K::ComboBox, D::kBorderColor, "", 74, 127, 78, 120},
                {K::PushButton, D::kBorderBrowse, kDots, 156, 127, 16, 12},
                {K::Static, S, "Highlight:", 12, 145, 40, 8},
                {K::ComboBox, D::kLight, "", 74, 143, 78, 120},
                {K::PushButton, D::kLightBrowse, kDots, 156, 143, 16, 12},
                {K::Static, S, "Shadow:", 12, 161, 40, 8},
                {K::ComboBox, D::kDark, "", 74, 159, 78, 120},
                {K::PushButton, D::kDarkBrowse, kDots, 156, 159, 16, 12},
            }};
}

// Spin first, edit second, as the constructor unpacks them. A new number also needs its entries in
// Layout, OnInitDialog and OnAccept.
constexpr int kNumbers[][2] = {{D::kWidthSpin, D::kWidth},
                               {D::kHeightSpin, D::kHeight},
                               {D::kBorderSpin, D::kBorder},
                               {D::kPaddingSpin, D::kPadding},
                               {D::kSpacingSpin, D::kSpacing}};

}  // namespace

std::array<tables::ColorField, 4> CTablePropsDlg::Colors() {
    // Each entry holds the combo box, its browse button and the string they edit. The pointers
    // lead into this page's `fields`, so the array must not outlive the page.
    return {{{kBgColor, kBgBrowse, &fields.bgColor},
             {kBorderColor, kBorderBrowse, &fields.borderColor},
             {kLight, kLightBrowse, &fields.light},
             {kDark, kDarkBrowse, &fields.dark}}};
}

CTablePropsDlg::CTablePropsDlg() : CPropertyPage(Layout()) {
    for (auto [spin, edit] : kNumbers) tables::StepsNumber(*this, spin, edit);
}

void CTablePropsDlg::OnInitDialog() {
    tables::FillFromResources(*this, kWidthUnit, {313, 314});
    tables::FillFromResources(*this, kAlign, {305, 303, 304});
    tables::ShowColorFields(*this, Colors());
    tables::ShowBrowseIcon(*this, kImageBrowse);
    SetText(kWidth, std::to_string(fields.width));
    SetText(kHeight, std::to_string(fields.height));
    SetText(kBorder, std::to_string(fields.border));
    SetText(kPadding, std::to_string(fields.padding));
    SetText(kSpacing, std::to_string(fields.spacing));
    tables::ShowWidthUnit(*this, kWidthUnit, fields.widthUnit);
    SetText(kAlign, fields.align);
    SetText(kImage, fields.image);
}

void CTablePropsDlg::OnCommand(int id, ui::Notify code) {
    if (id == kImage && code == ui::Notify::EditChange) fields.image = Text(kImage);
    // An edit change ends here; the steps below handle clicks only.
    if (code != ui::Notify::Clicked) return;
    tables::OnColorBrowse(*this, Colors(), id);
    if (id == kImageBrowse) {
        if (std::optional<std::string> path = tables::ChooseBitmap(this)) {
            std::string doubled;
            for (char ch : *path) doubled += ch == '/' ? std::string("//") : std::string(1, ch);
            fields.image = "file://" + doubled;
        }
        // This also runs when no file was chosen and then shows the stored value again.
        SetText(kImage, fields.image);
    }
}

bool CTablePropsDlg::OnAccept() {
    // The numbers go first because they can be refused: on false this method has changed nothing
    // in `fields`, the unit, alignment and colours included.
    if (!ExchangeNumbers({{kWidth, &fields.width},
                          {kHeight, &fields.height},
                          {kBorder, &fields.border},
                          {kPadding, &fields.padding},
                          {kSpacing, &fields.spacing}}))
        return false;
    // The combo text is taken as typed, without a check, so the unit can hold a word that is not
    // in its list.
    fields.widthUnit = Text(kWidthUnit);
    fields.align = Text(kAlign);
    tables::TakeColorFields(*this, Colors());
    return true;
}
