/*
 * This dialog collects the settings of a new table and its cells, and keeps settings_ current with
 * each change instead of gathering the controls when OK is pressed. Typed text, list choices, spin
 * steps and browse buttons each write their value straight into settings_. Numbers travel both
 * ways, so text the dialog writes itself is guarded by rewriting_ to keep OnCommand from reading
 * it back. Changing the width unit also rewrites the width field, because its percent sign depends
 * on the unit.
 */
#include "tables/CInsertTableDlg.h"

#include <cstdio>

#include "tables/TableDialogs.h"

namespace {

using D = CInsertTableDlg;

// Rows hold kind, id, text, left, top, width and height. The table box spans 5 to 159 and the cell
// box 163 to 235, with the two closing buttons below at 242. The width unit and the alignments are
// drop-down lists without free text, while the colours are combo boxes that also accept typed
// values.
ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    constexpr int S = ui::IDC_STATIC;
    constexpr const char* kDots = ". . .";
    return {D::kTitle,
            262,
            262,
            {
                {K::GroupBox, S, "Table Attributes", 7, 5, 248, 154},
                {K::Static, S, "Rows:", 15, 21, 42, 8},
                {K::Edit, D::kRows, "", 62, 19, 34, 12},
                {K::UpDown, D::kRowsSpin, "", 96, 19, 10, 12},
                {K::Static, S, "Columns:", 134, 21, 42, 8},
                {K::Edit, D::kColumns, "", 180, 19, 34, 12},
                {K::UpDown, D::kColumnsSpin, "", 214, 19, 10, 12},
                {K::Static, S, "Width:", 15, 39, 42, 8},
                {K::Edit, D::kWidth, "", 62, 37, 34, 12},
                {K::UpDown, D::kWidthSpin, "", 96, 37, 10, 12},
                {K::DropDownList, D::kWidthUnit, "", 110, 37, 48, 60},
                {K::Static, S, "Alignment:", 164, 39, 40, 8},
                {K::DropDownList, D::kAlign, "", 204, 37, 44, 60},
                {K::Static, S, "Background Color:", 15, 57, 64, 8},
                {K::ComboBox, D::kBgColor, "", 82, 55, 78, 120},
                {K::PushButton, D::kBgBrowse, kDots, 164, 55, 16, 12},
                {K::Static, S, "Background Image:", 15, 75, 64, 8},
                {K::Edit, D::kImage, "", 82, 73, 146, 12},
                {K::PushButton, D::kImageBrowse, kDots, 232, 73, 16, 12},
                {K::Static, S, "Border Color:", 15, 93, 64, 8},
                {K::ComboBox, D::kBorderColor, "", 82, 91, 78, 120},
                {K::PushButton, D::kBorderBrowse, kDots, 164, 91, 16, 12},
                {K::Static, S, "Border Size:", 15, 113, 64, 8},
                {K::Edit, D::kBorder, "", 82, 111, 34, 12},
                {K::UpDown, D::kBorderSpin, "", 116, 111, 10, 12},
                {K::Static, S, "Cell Padding:", 15, 131, 64, 8},
                {K::Edit, D::kPadding, "", 82, 129, 34, 12},
                {K::UpDown, D::kPaddingSpin, "", 116, 129, 10, 12},
                {K::Static, S, "Cell Spacng:", 134, 131, 46, 8},
                {K::Edit, D::kSpacing, "", 180, 129, 34, 12},
                {K::UpDown, D::kSpacingSpin, "", 214, 129, 10, 12},
                {K::GroupBox, S, "Cell Attributes", 7, 163, 248, 72},
                {K::Static, S, "Background Color:", 15, 179, 64, 8},
                {K::ComboBox, D::kCellBgColor, "", 82, 177, 78, 120},
                {K::PushButton, D::kCellBgBrowse, kDots, 164, 177, 16, 12},
                {K::Static, S, "Border Color:", 15, 197, 64, 8},
                {K::ComboBox, D::kCellBorderColor, "", 82, 195, 78, 120},
                {K::PushButton, D::kCellBorderBrowse, kDots, 164, 195, 16, 12},
                {K::Static, S, "Alignment:", 15, 215, 64, 8},
                {K::DropDownList, D::kCellAlign, "", 82, 213, 78, 120},
                {K::CheckBox, D::kWrap, "Wrap text", 190, 179, 58, 10},
                {K::DefPushButton, IDOK, "OK", 151, 242, 50, 14},
                {K::PushButton, IDCANCEL, "Cancel", 205, 242, 50, 14},
            }};
}

// Each pair joins a spin button to its edit field. Every edit id listed here must also have a case
// in NumberOf, because the spin handler uses the returned pointer without a test for null.
constexpr int kSpins[][2] = {
    {D::kRowsSpin, D::kRows},     {D::kColumnsSpin, D::kColumns}, {D::kWidthSpin, D::kWidth},
    {D::kBorderSpin, D::kBorder}, {D::kPaddingSpin, D::kPadding}, {D::kSpacingSpin, D::kSpacing},
};

}  // namespace

CInsertTableDlg::CInsertTableDlg(QWidget* parent) : Dialog(Layout(), parent) {
    for (auto [spin, edit] : kSpins)
        tables::OnSpin(*this, spin, [this, edit = edit](int delta) {
            // The step is subtracted: with 3 rows, a delta of -1 gives 4 and a delta of 1 gives 2.
            // The stored number is changed first and then shown, so it does not depend on what the
            // field's text says.
            int* value = NumberOf(edit);
            *value -= delta;
            ShowNumber(edit, *value);
        });
}

// Maps an edit field to the number behind it, and gives null for any other control. OnCommand
// relies on that null to tell number fields from the rest.
int* CInsertTableDlg::NumberOf(int edit) {
    switch (edit) {
        case kRows:
            return &settings_.rows;
        case kColumns:
            return &settings_.columns;
        case kWidth:
            return &settings_.width;
        case kBorder:
            return &settings_.border;
        case kPadding:
            return &settings_.padding;
        case kSpacing:
            return &settings_.spacing;
        default:
            return nullptr;
    }
}

void CInsertTableDlg::ShowNumber(int edit, int value) {
    // Setting the text can raise the same change notice as typing. While the flag is up, OnCommand
    // leaves the stored number alone, so the value just written is not parsed again.
    rewriting_ = true;
    SetText(edit, std::to_string(value));
    rewriting_ = false;
}

void CInsertTableDlg::ShowWidth() {
    char text[24];
    // A width of 100 shows as "100%" with the percent unit and as "100" with pixels. The longest
    // int takes 11 characters, so with the sign and the closing zero 13 of the 24 bytes are used.
    std::snprintf(text, sizeof text, "%i%s", settings_.width,
                  settings_.widthUnit == kPercent ? "%" : "");
    rewriting_ = true;
    SetText(kWidth, text);
    rewriting_ = false;
}

void CInsertTableDlg::OnInitDialog() {
    for (int edit : {kRows, kColumns, kBorder, kPadding, kSpacing})
        ShowNumber(edit, *NumberOf(edit));
    ShowWidth();
    tables::FillFromResources(*this, kAlign, {303, 304, 305});
    // The alignment a table gets untouched is "center", so the list shows it.
    SetCurSel(kAlign, FindStringExact(kAlign, settings_.align));
    // The list order matters: the selected position is compared with kPercent and kPixels, so
    // these two resources must stay in the order of those constants.
    tables::FillFromResources(*this, kWidthUnit, {313, 314});
    SetCurSel(kWidthUnit, kPercent);
    tables::FillFromResources(*this, kCellAlign, {306, 307, 308, 309, 303, 310, 304, 311, 312});
    for (int combo : {kBgColor, kBorderColor, kCellBgColor, kCellBorderColor})
        tables::FillColorNames(*this, combo);
    for (int button : {kBgBrowse, kBorderBrowse, kImageBrowse, kCellBgBrowse, kCellBorderBrowse})
        tables::ShowBrowseIcon(*this, button);
}

void CInsertTableDlg::OnCommand(int id, ui::Notify code) {
    // The arrays here and the browse buttons further down run in parallel: index i means the same
    // colour in each. A colour added or moved in one must be changed in the others at the same
    // place.
    std::string* colors[] = {&settings_.bgColor, &settings_.borderColor, &settings_.cellBgColor,
                             &settings_.cellBorderColor};
    const int combos[] = {kBgColor, kBorderColor, kCellBgColor, kCellBorderColor};
    if (code == ui::Notify::EditChange || code == ui::Notify::SelChange) {
        // The number is taken from the leading digits because the width field may end in a percent
        // sign: "50%" has to store 50. The null test comes first, so other controls fall through
        // to the checks below.
        if (int* number = NumberOf(id); number && !rewriting_)
            *number = tables::LeadingDigits(Text(id));
        for (int i = 0; i < 4; ++i)
            if (id == combos[i]) *colors[i] = Text(id);
        if (id == kImage) settings_.image = Text(kImage);
    }
    if (code == ui::Notify::SelChange) {
        if (id == kWidthUnit) {
            // A position other than kPixels counts as percent, including no selection. The field
            // is redrawn afterwards, so that the percent sign appears or goes with the unit.
            settings_.widthUnit = CurSel(kWidthUnit) == kPixels ? kPixels : kPercent;
            ShowWidth();
        }
        // Alignments are stored as text, looked up from the selected position, unlike the width
        // unit, which is stored as a position.
        if (id == kAlign) settings_.align = tables::ResourceTextOf(*this, kAlign, CurSel(kAlign));
        if (id == kCellAlign)
            settings_.cellAlign = tables::ResourceTextOf(*this, kCellAlign, CurSel(kCellAlign));
    }
    // The changes handled above end here; what follows answers button clicks.
    if (code != ui::Notify::Clicked) return;
    const int browse[] = {kBgBrowse, kBorderBrowse, kCellBgBrowse, kCellBorderBrowse};
    // BrowseColor gets both the combo box and the string behind it, so the pair handed over must
    // belong to the same index.
    for (int i = 0; i < 4; ++i)
        if (id == browse[i]) tables::BrowseColor(*this, combos[i], colors[i]);
    if (id == kImageBrowse) {
        // Cancelling the file choice returns nothing and keeps the earlier image, and the field is
        // then simply rewritten with the stored path.
        if (std::optional<std::string> path = tables::ChooseBitmap(this)) settings_.image = *path;
        SetText(kImage, settings_.image);
    }
    if (id == kWrap) settings_.wrap = !settings_.wrap;
}
