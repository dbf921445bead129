/*
 * Fills the list from the names given at construction and hands one name back through name_. The
 * edit's text gets there by OnOK, a list entry by OnCommand when Delete is clicked. The end code
 * is what tells the two apart, so a caller reads it before it uses name().
 */
#include "editing/CBookmarkDlg.h"

namespace {

ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    using D = CBookmarkDlg;
    return {D::kTitle,
            204,
            178,
            {
                {K::Edit, D::kName, "", 7, 7, 134, 12},
                {K::ListBox, D::kList, "", 7, 24, 134, 147, ui::kSort},
                {K::DefPushButton, IDOK, "Add", 147, 7, 50, 14},
                {K::PushButton, D::kDelete, "Delete", 147, 24, 50, 14},
                {K::PushButton, IDCANCEL, "Cancel", 147, 41, 50, 14},
                {K::PushButton, D::kRename, "Rename", 147, 58, 50, 14, ui::kHidden},
                {K::PushButton, D::kGoto, "Goto", 147, 75, 50, 14, ui::kHidden},
            }};
}

}  // namespace

CBookmarkDlg::CBookmarkDlg(std::vector<std::string> names, QWidget* parent)
    : Dialog(Layout(), parent), names_(std::move(names)) {}

void CBookmarkDlg::OnInitDialog() {
    for (const std::string& name : names_) AddString(kList, name);
}

void CBookmarkDlg::OnCommand(int id, ui::Notify code) {
    if (id != kDelete || code != ui::Notify::Clicked) return;
    const int chosen = CurSel(kList);
    if (chosen < 0) return;  // nothing chosen: the button does nothing
    // The list sorts its rows, so a row number is no index into names_; the name is read back from
    // the list.
    name_ = ItemText(kList, chosen);
    EndDialog(kDelete);
}

bool CBookmarkDlg::OnOK() {
    name_ = Text(kName);  // as typed, empty too
    return true;
}
