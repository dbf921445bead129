#include "editing/COpenUrlDlg.h"

namespace {

ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    return {COpenUrlDlg::kTitle,
            248,
            73,
            {
                {K::Static, ui::IDC_STATIC, "Enter &URL to load, or leave blank to initialize:", 7,
                 7, 234, 8},
                {K::Edit, COpenUrlDlg::kAddress, "", 7, 20, 234, 12},
                {K::DefPushButton, IDOK, "OK", 137, 52, 50, 14},
                {K::PushButton, IDCANCEL, "Cancel", 191, 52, 50, 14},
            }};
}

}  // namespace

COpenUrlDlg::COpenUrlDlg(QWidget* parent) : Dialog(Layout(), parent) {}

void COpenUrlDlg::OnInitDialog() {
    Control(kAddress)->setFocus();
}

bool COpenUrlDlg::OnOK() {
    address_ = Text(kAddress);
    return true;
}
