#pragma once
// The WebBrowser object: loads documents and reports what it does, as a
// container hosting the platform's browser expects. A container gives it a
// client site and activates it in place (IOleObject, IOleInPlaceObject);
// scripts and the editor drive it through IWebBrowser2 and hear
// DWebBrowserEvents2 through its connection point; IOleCommandTarget goes
// to the current document's command target.
//
// A navigation is checked at once (a malformed address fails Navigate2 and
// changes nothing), then runs in steps on the UI thread, each posted
// through the event loop, so every event comes after the call that caused
// it has returned: BeforeNavigate2 (a sink may cancel), DownloadBegin, the
// fetch (on a worker), DownloadComplete, NavigateComplete2, DocumentComplete.
// A document that cannot be loaded completes the same way with an error
// page (NavigateError before it). A new navigation, Stop or the browser's
// end cancels the one under way; every step checks that its navigation is
// still the current one, so a sink may stop or navigate from any event.
// Stop completes with the current document (DownloadComplete,
// DocumentComplete). Busy is set from Navigate2 until its navigation
// completes or is stopped.
//
// The client site's download control (DISPID_AMBIENT_DLCONTROL) is read
// before each load: images are fetched only with DLCTL_DLIMAGES (into the
// document's ImageStore), and with DLCTL_NO_SCRIPTS the document's scripts
// never run; a site that changes its download control says so through
// IOleControl, and the current document's scripts follow at once (images
// and the rest at the next load). The site is also the document's edit
// host provider. Command
// state changes of the document (edits, selection moves) are reported as
// one CommandStateChange per burst.
#include <memory>
#include <optional>

#include "platform/com/ConnectionPoint.h"
#include "platform/com/OleCommandTarget.h"
#include "platform/com/OleControl.h"
#include "platform/com/OleInPlace.h"
#include "platform/com/OleObject.h"
#include "platform/html/browser/Address.h"
#include "platform/html/browser/BrowserInterfaces.h"
#include "platform/html/browser/BrowserView.h"
#include "platform/html/edit/EditContext.h"

namespace html {

class DocumentObject;
struct NavigationJob;

class WebBrowser final : public com::ComObject<WebBrowser, com::DispatchImpl<IWebBrowser2>,
                                               IOleObject, IOleInPlaceObject, IOleCommandTarget,
                                               IOleControl, com::ConnectionPointContainerImpl>,
                         public CommandStateObserver {
  public:
    WebBrowser();
    ~WebBrowser() override;

    // IWebBrowser2
    HRESULT Navigate(BSTR URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
                     VARIANT* Headers) override;
    HRESULT Refresh() override;
    HRESULT Refresh2(VARIANT* Level) override;
    HRESULT Stop() override;
    HRESULT get_Document(IDispatch** ppDisp) override;
    HRESULT get_LocationName(BSTR* LocationName) override;
    HRESULT get_LocationURL(BSTR* LocationURL) override;
    HRESULT get_Busy(VARIANT_BOOL* pBool) override;
    HRESULT Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
                      VARIANT* Headers) override;
    HRESULT get_ReadyState(READYSTATE* plReadyState) override;

    // IOleObject
    HRESULT SetClientSite(IOleClientSite* pClientSite) override;
    HRESULT GetClientSite(IOleClientSite** ppClientSite) override;
    HRESULT SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    HRESULT Close(DWORD dwSaveOption) override;
    HRESULT SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    HRESULT GetMoniker(DWORD, DWORD, IMoniker** ppmk) override;
    HRESULT InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    HRESULT GetClipboardData(DWORD, IDataObject** ppDataObject) override;
    HRESULT DoVerb(LONG iVerb, LPMSG lpmsg, IOleClientSite* pActiveSite, LONG lindex,
                   HWND hwndParent, LPCRECT lprcPosRect) override;
    HRESULT EnumVerbs(IEnumOLEVERB** ppEnumOleVerb) override;
    HRESULT Update() override { return S_OK; }
    HRESULT IsUpToDate() override { return S_OK; }
    HRESULT GetUserClassID(CLSID* pClsid) override;
    HRESULT GetUserType(DWORD, LPOLESTR* pszUserType) override;
    HRESULT SetExtent(DWORD dwDrawAspect, SIZEL* psizel) override;
    HRESULT GetExtent(DWORD dwDrawAspect, SIZEL* psizel) override;
    HRESULT Advise(IAdviseSink*, DWORD* pdwConnection) override;
    HRESULT Unadvise(DWORD) override { return OLE_E_NOCONNECTION; }
    HRESULT EnumAdvise(IEnumSTATDATA** ppenumAdvise) override;
    HRESULT GetMiscStatus(DWORD dwAspect, DWORD* pdwStatus) override;
    HRESULT SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleInPlaceObject
    HRESULT GetWindow(HWND* phwnd) override;
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT InPlaceDeactivate() override;
    HRESULT UIDeactivate() override { return S_OK; }
    HRESULT SetObjectRects(LPCRECT lprcPosRect, LPCRECT lprcClipRect) override;
    HRESULT ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }

    // IOleCommandTarget: the current document's.
    HRESULT QueryStatus(const GUID* group, ULONG count, OLECMD commands[],
                        OLECMDTEXT* text) override;
    HRESULT Exec(const GUID* group, DWORD command, DWORD option, VARIANT* in,
                 VARIANT* out) override;

    // IOleControl: only ambient-property changes mean anything to a browser.
    HRESULT GetControlInfo(CONTROLINFO*) override { return E_NOTIMPL; }
    HRESULT OnMnemonic(MSG*) override { return E_NOTIMPL; }
    HRESULT OnAmbientPropertyChange(DISPID dispID) override;
    HRESULT FreezeEvents(BOOL) override { return S_OK; }

    // For the view and for tests, in plain C++.
    Document* document() const { return document_.get(); }
    bool inPlaceActive() const { return inPlace_; }
    // The download control the current document was loaded with.
    LONG downloadControl() const { return loadedFlags_; }

  private:
    struct Pending {
        uint64_t id;
        Address address;
        LONG flags = DLCTL_DEFAULT;
        std::shared_ptr<NavigationJob> job;
    };
    struct Link {
        WebBrowser* browser;
    };

    void CommandStateMayHaveChanged(EditContext& context) override;

    HRESULT Begin(Address address);
    void Start(uint64_t id);
    void Finish(uint64_t id, const std::shared_ptr<NavigationJob>& job);
    void CompleteStop(bool downloadOwed);
    void Post(std::function<void(WebBrowser&)> step);
    bool Current(uint64_t id) const { return pending_ && pending_->id == id; }
    void CancelPending();
    LONG ReadDownloadControl() const;
    void SetDocument(Ref<Document> document, LONG flags);
    void ReleaseDocument();
    IDispatch* Self() { return static_cast<IWebBrowser2*>(this); }
    void Fire(DISPID id, std::initializer_list<Variant> args = {}) {
        FireEvent(DWebBrowserEvents2::iid, id, args);
    }
    void FireDocumentEvent(DISPID id);
    HRESULT InPlaceActivate(IOleClientSite* site, HWND parent, LPCRECT rect, bool ui);

    std::shared_ptr<Link> link_;
    ComPtr<IOleClientSite> site_;
    bool inPlace_ = false;
    HWND parent_ = nullptr;
    RECT position_{}, clip_{};
    SIZEL extent_{};
    std::unique_ptr<BrowserView> view_;

    Ref<Document> document_;
    ComPtr<DocumentObject> documentObject_;
    std::shared_ptr<EditContext> edit_;
    std::optional<Address> address_;  // what the current document was navigated from
    LONG loadedFlags_ = DLCTL_DEFAULT;

    std::optional<Pending> pending_;
    uint64_t generation_ = 0;
    bool busy_ = false;
    bool downloadOwed_ = false;  // DownloadBegin fired, DownloadComplete not yet
    bool commandStatePosted_ = false;
};

// A new browser, for hosts that create it in process.
HRESULT CreateWebBrowser(REFIID riid, void** ppv);

}  // namespace html
