/*
 * Builds the dialog from a fixed layout, fills its controls from a private copy of the values and
 * writes them back into that copy when OK is accepted. The base class gets the layout at
 * construction, OnInitDialog() loads the controls and OnOK() reads them. The caller's own values
 * are never written, so the result has to be fetched through values() after the dialog closes.
 */
#include "host/CPropertiesDlg.h"

#include <QLineEdit>
#include <charconv>

#include "host/EditorMessageBox.h"

namespace {

ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    using D = CPropertiesDlg;
    // Positions are absolute: the arrows start at x 55 because the edit spans 15 to 15 + 40. A new
    // row means moving everything below it by hand; the buttons end at 196 + 14 = 210 of the
    // height of 220.
    return {D::kTitle,
            206,
            220,
            {
                {K::GroupBox, ui::IDC_STATIC, "UI Activation", 7, 7, 192, 56},
                {K::CheckBox, D::kDtcs, "Active &DTCs", 15, 19, 176, 10},
                {K::CheckBox, D::kActiveX, "Acitvate ActiveX &Controls", 15, 33, 176, 10},
                {K::CheckBox, D::kJavaApplets, "Activate Java &Applets", 15, 47, 176, 10},
                {K::GroupBox, ui::IDC_STATIC, "Glyph Display ", 7, 67, 192, 26},
                {K::CheckBox, D::kViewTags, "&View Tags", 15, 78, 176, 10},
                {K::GroupBox, ui::IDC_STATIC, "Grid step", 7, 97, 192, 28},
                {K::Edit, D::kGridStep, "", 15, 108, 40, 12, ui::kNumber},
                {K::UpDown, D::kGridStepArrows, "", 55, 108, 10, 12},
                {K::Static, ui::IDC_STATIC, "pixels", 70, 110, 40, 8},
                {K::GroupBox, ui::IDC_STATIC, "Misc", 7, 129, 192, 26},
                {K::CheckBox, D::kZeroBorders, "Show &Borders Around Elements with Zero Borders",
                 15, 140, 180, 10},
                {K::GroupBox, ui::IDC_STATIC, "TIDY Activation", 7, 159, 192, 26},
                {K::CheckBox, D::kUseTidy, "Use TIDY", 15, 170, 176, 10},
                {K::DefPushButton, IDOK, "OK", 95, 196, 50, 14},
                {K::PushButton, IDCANCEL, "Cancel", 149, 196, 50, 14},
            }};
}

// The arrows' reach, the common controls' largest position.
constexpr int kMaxGridStep = 32767;

}  // namespace

CPropertiesDlg::CPropertiesDlg(const Values& values, QWidget* parent)
    : Dialog(Layout(), parent), values_(values) {}

void CPropertiesDlg::OnInitDialog() {
    SetChecked(kDtcs, values_.dtcs);
    SetChecked(kActiveX, values_.activeXControls);
    SetChecked(kJavaApplets, values_.javaApplets);
    SetChecked(kViewTags, values_.showTags);
    SetChecked(kZeroBorders, values_.showZeroBorders);
    SetChecked(kUseTidy, values_.useTidy);
    SetText(kGridStep, std::to_string(values_.gridStep));
    if (auto* edit = qobject_cast<QLineEdit*>(Control(kGridStep)))
        edit->setAlignment(Qt::AlignRight);
    SetRange(kGridStepArrows, 0, kMaxGridStep);
}

bool CPropertiesDlg::OnOK() {
    const std::string text = Text(kGridStep);
    int32_t step = 0;
    // The whole text must be consumed, since from_chars stops at the first character that is no
    // digit: "12px" reads 12 but leaves end at the p and is refused. A number too large for
    // int32_t is refused through error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), step);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        host::EditorMessageBox("Please enter an integer.", MB_OK | MB_ICONEXCLAMATION, this);
        return false;  // the dialog stays open, nothing taken
    }
    // Reached only with a valid step, so a refused OK leaves the copy untouched.
    values_.gridStep = step;
    values_.dtcs = IsChecked(kDtcs);
    values_.activeXControls = IsChecked(kActiveX);
    values_.javaApplets = IsChecked(kJavaApplets);
    values_.showTags = IsChecked(kViewTags);
    values_.showZeroBorders = IsChecked(kZeroBorders);
    values_.useTidy = IsChecked(kUseTidy);
    return true;
}
