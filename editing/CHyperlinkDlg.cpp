/*
 * Collects a link's type, URL and text, and builds the address from them in OnOK. The two helper
 * buttons run a nested dialog and pass what it gives to SetUrl, which writes the same fields the
 * user can edit. Nothing reaches address_ or text_ before OnOK, so both stay empty after Cancel.
 */
#include "editing/CHyperlinkDlg.h"

#include "editing/CBookmarksDlg.h"
#include "platform/ui/UiDriver.h"

namespace {

// "(other)" has to stay first, since SetUrl selects it by index 0. The other entries are literal
// prefixes that OnOK puts before the URL field.
constexpr const char* kTypes[] = {CHyperlinkDlg::kOther,
                                  "file://",
                                  "ftp://",
                                  "gopher://",
                                  "http://",
                                  "https://",
                                  "mailto:",
                                  "news:",
                                  "telnet:",
                                  "wais:"};

ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    using D = CHyperlinkDlg;
    return {D::kTitle,
            266,
            113,
            {
                {K::Static, ui::IDC_STATIC, "Type:", 7, 9, 30, 8},
                {K::DropDownList, D::kType, "", 40, 7, 70, 120},
                {K::Static, ui::IDC_STATIC, "URL:", 7, 27, 30, 8},
                {K::Edit, D::kUrl, "", 40, 25, 163, 12},
                {K::PushButton, D::kBrowse, "Browse...", 209, 24, 50, 14},
                {K::Static, ui::IDC_STATIC, "Text:", 7, 45, 30, 8},
                {K::Edit, D::kText, "", 40, 43, 163, 12},
                {K::PushButton, D::kBookmark, "Bookmark", 209, 42, 50, 14},
                {K::DefPushButton, IDOK, "OK", 155, 92, 50, 14},
                {K::PushButton, IDCANCEL, "Cancel", 209, 92, 50, 14},
            }};
}

}  // namespace

CHyperlinkDlg::CHyperlinkDlg(std::string text, std::function<std::vector<std::string>()> bookmarks,
                             QWidget* parent)
    : Dialog(Layout(), parent), initialText_(std::move(text)), bookmarks_(std::move(bookmarks)) {}

void CHyperlinkDlg::OnInitDialog() {
    for (const char* type : kTypes) AddString(kType, type);
    SetCurSel(kType, -1);  // no type until one is chosen
    SetText(kText, initialText_);
}

void CHyperlinkDlg::SetUrl(const std::string& url) {
    SetText(kUrl, url);
    // Any other type would add its prefix to an address that is already complete, such as "#" and
    // a bookmark name.
    SetCurSel(kType, 0);  // "(other)": the field holds the whole address
}

void CHyperlinkDlg::OnCommand(int id, ui::Notify code) {
    if (code != ui::Notify::Clicked) return;
    if (id == kBrowse) {
        ui::FileRequest request;  // no filter; there is no read-only box here
        // A cancelled file dialog leaves the URL and the type as they were.
        if (std::optional<std::string> path = ui::GetOpenFileName(this, request))
            SetUrl("file://" + *path);
    } else if (id == kBookmark) {
        // The names are asked for at each press. Without a function the list is empty, and OK in
        // that dialog stays disabled.
        CBookmarksDlg choose(bookmarks_ ? bookmarks_() : std::vector<std::string>{}, this);
        if (choose.DoModal() == IDOK) SetUrl("#" + choose.chosen());
    }
}

bool CHyperlinkDlg::OnOK() {
    const int type = CurSel(kType);
    const std::string url = Text(kUrl);
    // With no type chosen the URL field is ignored, even when filled in. Otherwise "news:" with
    // "abc" gives "news:abc", and "(other)" with "#top" gives "#top".
    if (type < 0)
        address_.clear();
    else if (ItemText(kType, type) == kOther)
        address_ = url;
    else
        address_ = ItemText(kType, type) + url;
    text_ = Text(kText);
    return true;
}
