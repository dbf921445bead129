#include "editing/FileCommands.h"

#include "editing/COpenUrlDlg.h"
#include "frame/CNSDIMenuFrameWnd.h"
#include "frame/CViewTabs.h"
#include "host/EditorMessageBox.h"
#include "host/EngineReferences.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/ui/UiDriver.h"

namespace editing {
namespace {

constexpr const char* kBlank = "about:blank";

void Navigate(const std::string& address) {
    if (!host::EngineReady()) return;
    ComPtr<IWebBrowser2> browser = host::Engine().browser;
    Variant url(address), flags, frameName, postData, headers;
    browser->Navigate2(&url, &flags, &frameName, &postData, &headers);
}

std::string DocumentAddress() {
    Bstr url;
    if (FAILED(host::Engine().document->get_URL(url.put()))) return {};
    return url.Utf8();
}

std::string BodyText() {
    ComPtr<IHTMLElement> body;
    Bstr text;
    if (FAILED(host::Engine().document->get_body(body.put())) || !body ||
        FAILED(body->get_innerText(text.put())))
        return {};
    return text.Utf8();
}

// With Use TIDY on, offers to clean the document first; false when the
// user cancels the save.
bool OfferTidy(CNSDIMenuFrameWnd& frame) {
    if (!frame.Settings().useTidy) return true;
    switch (host::EditorMessageBox(kApplyTidyText, MB_YESNOCANCEL)) {
        case IDYES:
            if (CViewTabs* tabs = frame.ViewTabs()) tabs->TidyDocument();
            return true;
        case IDNO:
            return true;
        default:
            return false;
    }
}

void SaveAs(CNSDIMenuFrameWnd& frame) {
    if (!host::EngineReady() || !OfferTidy(frame)) return;
    ComPtr<IOleCommandTarget> target = host::Engine().commandTarget;
    Variant none("");
    target->Exec(&CGID_MSHTML, html::IDM_SAVEAS, OLECMDEXECOPT_PROMPTUSER, &none, nullptr);
}

void Save(CNSDIMenuFrameWnd& frame) {
    if (!host::EngineReady()) return;
    const std::string address = DocumentAddress();
    if (!IsLocalFileAddress(address)) {
        SaveAs(frame);
        return;
    }
    if (!OfferTidy(frame)) return;
    ComPtr<IOleCommandTarget> target = host::Engine().commandTarget;
    Variant path(address);
    target->Exec(&CGID_MSHTML, html::IDM_SAVE, OLECMDEXECOPT_DONTPROMPTUSER, &path, nullptr);
}

void OpenFile(CNSDIMenuFrameWnd& frame) {
    if (!host::EngineReady()) return;
    // Asked whenever the page shows any text, changed or not.
    if (!BodyText().empty()) {
        switch (host::EditorMessageBox(kSaveChangesText, MB_YESNOCANCEL)) {
            case IDYES:
                SaveAs(frame);
                break;
            case IDNO:
                break;
            default:
                return;
        }
    }
    ui::FileRequest request;
    request.filters = {{"HTML files (*.htm)", "*.HTM"}, {"All Files (*.*)", "*.*"}};
    request.defaultExtension = ".HTM";
    if (std::optional<std::string> path = ui::GetOpenFileName(&frame, request)) Navigate(*path);
}

void OpenUrl(CNSDIMenuFrameWnd& frame) {
    if (!host::EngineReady()) return;
    COpenUrlDlg dialog(&frame);
    if (dialog.DoModal() == IDOK) Navigate(OpenUrlAddress(dialog.address()));
}

}  // namespace

std::string OpenUrlAddress(const std::string& typed) {
    if (typed.empty()) return kBlank;
    if (typed.find("http://") != std::string::npos || typed.find("https://") != std::string::npos)
        return typed;
    return "http://" + typed;
}

bool IsLocalFileAddress(const std::string& address) {
    for (const char* web : {"http://", "https://", "www"})
        if (address.find(web) != std::string::npos) return false;
    return !address.empty() && address != kBlank;
}

void MapFileCommands(CNSDIMenuFrameWnd& frame) {
    CommandMap& map = frame.Commands();
    map.On(32886, [] { Navigate(kBlank); });
    map.On(32887, [&frame] { OpenFile(frame); });
    map.On(32888, [&frame] { OpenUrl(frame); });
    map.On(32889, [&frame] { Save(frame); });
    map.On(32841, [&frame] { SaveAs(frame); });
}

}  // namespace editing
