/*
 * Presets the edit with the sample markup and copies its text into markup_ on OK; after Cancel
 * markup_ is still empty. The scroll bar helper is shared with the Insert Script dialog.
 */
#include "editing/CInsertHtmlDlg.h"

#include <QPlainTextEdit>

namespace {

ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    return {CInsertHtmlDlg::kTitle,
            307,
            154,
            {
                {K::Edit, CInsertHtmlDlg::kMarkup, "", 7, 7, 293, 119, ui::kMultiLine},
                {K::DefPushButton, IDOK, "OK", 196, 133, 50, 14},
                {K::PushButton, IDCANCEL, "Cancel", 250, 133, 50, 14},
            }};
}

}  // namespace

void ShowVerticalScrollBar(ui::Dialog& dialog, int id) {
    // A control that is not a QPlainTextEdit makes the cast give null and is left alone.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(dialog.Control(id)))
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

CInsertHtmlDlg::CInsertHtmlDlg(QWidget* parent) : Dialog(Layout(), parent) {}

void CInsertHtmlDlg::OnInitDialog() {
    SetText(kMarkup, kSample);
    ShowVerticalScrollBar(*this, kMarkup);
}

bool CInsertHtmlDlg::OnOK() {
    markup_ = Text(kMarkup);
    return true;
}
