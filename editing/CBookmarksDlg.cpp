/*
 * Offers the given names in a sorted list and copies the selected one into chosen_ as the
 * selection moves. By the time OK can be pressed the result is already stored, so there is no OnOK
 * here.
 */
#include "editing/CBookmarksDlg.h"

namespace {

ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    using D = CBookmarksDlg;
    return {D::kTitle,
            145,
            172,
            {
                {K::ListBox, D::kList, "", 7, 7, 131, 138, ui::kSort},
                {K::DefPushButton, IDOK, "OK", 34, 151, 50, 14, ui::kDisabled},
                {K::PushButton, IDCANCEL, "Cancel", 88, 151, 50, 14},
            }};
}

}  // namespace

CBookmarksDlg::CBookmarksDlg(std::vector<std::string> names, QWidget* parent)
    : Dialog(Layout(), parent), names_(std::move(names)) {}

void CBookmarksDlg::OnInitDialog() {
    EnableControl(IDOK, false);
    for (const std::string& name : names_) AddString(kList, name);
}

void CBookmarksDlg::OnCommand(int id, ui::Notify code) {
    if (id != kList) return;
    const int index = CurSel(kList);
    if (index < 0) return;
    if (code == ui::Notify::SelChange) {
        chosen_ = ItemText(kList, index);
        EnableControl(IDOK, true);
    } else if (code == ui::Notify::DblClick) {
        // The name is stored here again, so this path does not depend on a SelChange having come
        // before the double click.
        chosen_ = ItemText(kList, index);
        EndDialog(IDOK);
    }
}
