/*
 * Presets the script field, the language and the check box, then gathers the answers at two
 * different times. The language follows each click on a radio button, while the script and the
 * check box are read in OnOK.
 */
#include "editing/CInsertScriptDlg.h"

#include "editing/CInsertHtmlDlg.h"

namespace {

ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    using D = CInsertScriptDlg;
    return {D::kTitle,
            291,
            196,
            {
                {K::Edit, D::kScript, "", 7, 7, 277, 130, ui::kMultiLine},
                {K::GroupBox, ui::IDC_STATIC, "Select language", 7, 142, 150, 28},
                {K::RadioButton, D::kVBScript, "V&BScript", 15, 155, 60, 10, ui::kGroup},
                {K::RadioButton, D::kJavaScript, "&Java Script", 80, 155, 70, 10},
                {K::CheckBox, D::kToBody, "Insert to Body", 167, 156, 80, 10},
                {K::DefPushButton, IDOK, "OK", 180, 175, 50, 14},
                {K::PushButton, IDCANCEL, "Cancel", 234, 175, 50, 14},
            }};
}

}  // namespace

CInsertScriptDlg::CInsertScriptDlg(bool toBody, QWidget* parent)
    : Dialog(Layout(), parent), toBody_(toBody) {}

void CInsertScriptDlg::OnInitDialog() {
    SetText(kScript, kPrompt);
    ShowVerticalScrollBar(*this, kScript);
    SetChecked(kJavaScript, true);
    // Set together with the radio button, so the two agree even if the user never clicks one.
    language_ = kJScript;
    SetChecked(kToBody, toBody_);
}

void CInsertScriptDlg::OnCommand(int id, ui::Notify code) {
    if (code != ui::Notify::Clicked) return;
    if (id == kVBScript) language_ = kVBScriptLanguage;
    if (id == kJavaScript) language_ = kJScript;
}

bool CInsertScriptDlg::OnOK() {
    script_ = Text(kScript);
    // toBody_ holds the opening choice until here, so Cancel leaves it unchanged; language_ may
    // already have changed by then.
    toBody_ = IsChecked(kToBody);
    return true;
}
