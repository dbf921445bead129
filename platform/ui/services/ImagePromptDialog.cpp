/*
 * Lays out the image dialog and carries an html::ImageChoice into its controls and back.
 * OnInitDialog fills the fields, OnCommand lets a file picker replace the source, and OnOK reads
 * everything again. The caller's choice is written in a single assignment after all three numbers
 * have parsed, so a refused OK leaves it untouched. Text is UTF-16 in the choice and UTF-8 in the
 * controls.
 */
#include "platform/ui/services/ImagePromptDialog.h"

#include <charconv>

#include "platform/base/Utf.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiDriver.h"

namespace ui {
namespace {

// Both the first entry of the alignment list and the text OnOK compares with to leave the
// alignment empty, so the two uses must stay the same.
constexpr const char* kNotSet = "Not Set";
constexpr const char* kAlignments[] = {"left",     "right",     "top",       "middle", "bottom",
                                       "baseline", "absmiddle", "absbottom", "texttop"};

DialogTemplate Layout() {
    using K = ControlKind;
    return {ImagePromptDialog::kTitle,
            240,
            118,
            {
                {K::Static, IDC_STATIC, "Picture &Source:", 7, 9, 60, 8},
                {K::Edit, ImagePromptDialog::kSource, "", 70, 7, 109, 12},
                {K::PushButton, ImagePromptDialog::kBrowse, "&Browse...", 183, 6, 50, 14},
                {K::Static, IDC_STATIC, "&Alternate Text:", 7, 27, 60, 8},
                {K::Edit, ImagePromptDialog::kAltText, "", 70, 25, 163, 12},
                {K::GroupBox, IDC_STATIC, "Layout", 7, 44, 110, 48},
                {K::Static, IDC_STATIC, "Alignment:", 13, 58, 44, 8},
                {K::DropDownList, ImagePromptDialog::kAlign, "", 60, 56, 52, 90},
                {K::Static, IDC_STATIC, "Border:", 13, 75, 44, 8},
                {K::Edit, ImagePromptDialog::kBorder, "", 60, 73, 30, 12, kNumber},
                {K::GroupBox, IDC_STATIC, "Spacing", 123, 44, 110, 48},
                {K::Static, IDC_STATIC, "Horizontal:", 129, 58, 44, 8},
                {K::Edit, ImagePromptDialog::kHSpace, "", 176, 56, 30, 12, kNumber},
                {K::Static, IDC_STATIC, "Vertical:", 129, 75, 44, 8},
                {K::Edit, ImagePromptDialog::kVSpace, "", 176, 73, 30, 12, kNumber},
                {K::DefPushButton, IDOK, "OK", 129, 98, 50, 14},
                {K::PushButton, IDCANCEL, "Cancel", 183, 98, 50, 14},
            }};
}

// A missing number becomes an empty field while zero becomes "0", and ParseNumber keeps the two
// apart on the way back.
std::string Number(const std::optional<int32_t>& n) {
    return n ? std::to_string(*n) : std::string();
}

// Empty gives no value; digits within int32 give the number; false otherwise.
bool ParseNumber(const std::string& text, std::optional<int32_t>* value) {
    value->reset();
    if (text.empty()) return true;
    int32_t n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // "12px" stops before the end of the text, "2147483648" is out of range and "-5" parses but is
    // negative; each is refused with the value left reset.
    if (error != std::errc() || end != text.data() + text.size() || n < 0) return false;
    *value = n;
    return true;
}

}  // namespace

// Keeps the pointer and later dereferences it unchecked, so the choice must be non-null and
// outlive the dialog.
ImagePromptDialog::ImagePromptDialog(html::ImageChoice* choice, QWidget* parent)
    : Dialog(Layout(), parent), choice_(choice) {}

void ImagePromptDialog::OnInitDialog() {
    SetText(kSource, base::Utf16ToUtf8(choice_->src));
    SetText(kAltText, base::Utf16ToUtf8(choice_->alt));
    AddString(kAlign, kNotSet);
    for (const char* a : kAlignments) AddString(kAlign, a);
    // "Not Set" is entry 0, so "left" is found at 1. A name the list does not hold gives a
    // negative index and falls back to entry 0.
    int index =
        choice_->align.empty() ? 0 : FindStringExact(kAlign, base::Utf16ToUtf8(choice_->align));
    SetCurSel(kAlign, index < 0 ? 0 : index);
    SetText(kBorder, Number(choice_->border));
    SetText(kHSpace, Number(choice_->hspace));
    SetText(kVSpace, Number(choice_->vspace));
}

void ImagePromptDialog::OnCommand(int id, Notify code) {
    if (id != kBrowse || code != Notify::Clicked) return;
    FileRequest request;
    request.title = kBrowseTitle;
    request.filters = {
        {"Image Files (*.gif;*.jpg;*.jpeg;*.png;*.bmp)", "*.gif;*.jpg;*.jpeg;*.png;*.bmp"},
        {"All Files (*.*)", "*.*"}};
    // The picker starts from whatever the source field holds now; if it returns no path, the field
    // keeps its text.
    request.initialPath = Text(kSource);
    if (std::optional<std::string> path = GetOpenFileName(this, request)) SetText(kSource, *path);
}

bool ImagePromptDialog::OnOK() {
    html::ImageChoice out;
    // Pairing each control with a member pointer lets one loop and one message serve all three
    // number fields.
    const std::pair<int, std::optional<int32_t> html::ImageChoice::*> numbers[] = {
        {kBorder, &html::ImageChoice::border},
        {kHSpace, &html::ImageChoice::hspace},
        {kVSpace, &html::ImageChoice::vspace}};
    for (auto [id, field] : numbers)
        if (!ParseNumber(Text(id), &(out.*field))) {
            MessageBox(this, "Please enter a whole number from 0 to 2147483647.", kTitle,
                       MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    out.src = base::Utf8ToUtf16(Text(kSource));
    out.alt = base::Utf8ToUtf16(Text(kAltText));
    std::string align = Text(kAlign);
    // With "Not Set" chosen, the alignment in the new choice stays empty.
    if (align != kNotSet) out.align = base::Utf8ToUtf16(align);
    *choice_ = std::move(out);
    return true;
}

}  // namespace ui
