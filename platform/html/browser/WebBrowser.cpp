/*
 * Drives navigation, the current document and OLE embedding for the browser control. A navigation
 * goes from Begin to a posted Start, through a NavigationJob on a worker, and back by a posted
 * Finish, which installs the document and fires the completion events. Its generation number lets
 * each step notice that it has been superseded, and a shared Link lets queued work notice that the
 * browser is gone. Events run sink code that may navigate, stop or release the browser, so state
 * is settled before firing and checked again afterwards. Commands are forwarded to the document
 * object.
 */
#include "platform/html/browser/WebBrowser.h"

#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"
#include "platform/com/OleServiceProvider.h"
#include "platform/com/OleViewObject.h"
#include "platform/html/behaviors/EditHost.h"
#include "platform/html/browser/Fetcher.h"
#include "platform/html/browser/NavigationJob.h"
#include "platform/html/browser/PageBuilder.h"
#include "platform/html/browser/WorkerThreads.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/html/docscript/DocumentScript.h"
#include "platform/html/services/EventLoop.h"

namespace html {
namespace {

// A by-reference argument of an event: the callee sees (and may change)
// the VARIANT the browser keeps for the length of the call.
Variant ByRef(VARIANT* target) {
    Variant v;
    v.vt = VT_BYREF | VT_VARIANT;
    v.pvarVal = target;
    return v;
}

Variant ByRef(VARIANT_BOOL* target) {
    Variant v;
    v.vt = VT_BYREF | VT_BOOL;
    v.pboolVal = target;
    return v;
}

// The address inside a VARIANT Navigate2 was given, by value or reference.
bool AddressText(const VARIANT* v, std::u16string* out) {
    if (!v) return false;
    // One level of indirection is unwrapped, the form script callers commonly use; the pointer
    // inside may itself be null, hence the second check.
    if (v->vt == (VT_BYREF | VT_VARIANT)) v = v->pvarVal;
    if (!v) return false;
    BSTR text;
    if (v->vt == (VT_BYREF | VT_BSTR))
        text = v->pbstrVal ? *v->pbstrVal : nullptr;
    else if (v->vt == VT_BSTR)
        text = v->bstrVal;
    else
        return false;
    // A null BSTR is a valid empty string, for which SysStringLen returns 0.
    out->assign(text ? text : u"", SysStringLen(text));
    return true;
}

}  // namespace

// Posted steps and worker closures hold the Link rather than the browser, so they neither keep it
// alive nor touch it after destruction.
WebBrowser::WebBrowser() : link_(std::make_shared<Link>(Link{this})) {
    AddConnectionPoint(DWebBrowserEvents2::iid);
    Fetcher::Initialize();
}

WebBrowser::~WebBrowser() {
    // Cleared first, so steps already queued, and a result a worker posts later, find no browser.
    // The view goes before the document it displays.
    link_->browser = nullptr;
    CancelPending();
    view_.reset();
    ReleaseDocument();
}

// --- Navigation -------------------------------------------------------------

HRESULT WebBrowser::Navigate(BSTR url, VARIANT* flags, VARIANT* target, VARIANT* post,
                             VARIANT* headers) {
    Variant v(std::u16string_view(url ? url : u"", SysStringLen(url)));
    return Navigate2(&v, flags, target, post, headers);
}

// Only the address is used; the other arguments are ignored. A bad address is refused before Begin
// is called, so it leaves a running navigation and the current document alone.
HRESULT WebBrowser::Navigate2(VARIANT* url, VARIANT*, VARIANT*, VARIANT*, VARIANT*) {
    std::u16string text;
    if (!AddressText(url, &text)) {
        com::SetErrorDescription("Navigate2 takes the address as a string");
        return E_INVALIDARG;
    }
    std::string why;
    std::optional<Address> address = Address::Parse(text, &why);
    if (!address) {
        com::SetErrorDescription("cannot navigate to \"" + base::Utf16ToUtf8(text) + "\": " + why);
        return E_INVALIDARG;
    }
    return Begin(std::move(*address));
}

// The address is taken by value because Refresh passes the one inside pending_, which
// CancelPending destroys. Start is posted, so no event fires while the caller is still inside
// Navigate; a second call before then simply makes the first id stale.
HRESULT WebBrowser::Begin(Address address) {
    CancelPending();
    const uint64_t id = ++generation_;
    pending_ = Pending{id, std::move(address), DLCTL_DEFAULT, nullptr};
    busy_ = true;
    Post([id](WebBrowser& b) { b.Start(id); });
    return S_OK;
}

void WebBrowser::Post(std::function<void(WebBrowser&)> step) {
    std::shared_ptr<Link> link = link_;
    EventLoop::Current().Post([link, step = std::move(step)] {
        // The Link is read when the step runs, not when it is queued, since the browser may be
        // destroyed in between.
        if (!link->browser) return;
        ComPtr<WebBrowser> keep(link->browser);  // a sink may let the browser go
        step(*keep);
    });
}

void WebBrowser::CancelPending() {
    // This only raises the flag and does not wait for the worker. downloadOwed_ is left as it is,
    // for Start or Stop to settle.
    if (pending_ && pending_->job) *pending_->job->cancelled = true;
    pending_.reset();
}

// Asks the container through its ambient property. No site, a site without IDispatch, a failed
// call or a value that won't convert to an integer gives the default flags.
LONG WebBrowser::ReadDownloadControl() const {
    ComPtr<IDispatch> ambient;
    if (!site_ || FAILED(site_.As(&ambient))) return DLCTL_DEFAULT;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    Variant result;
    if (FAILED(ambient->Invoke(DISPID_AMBIENT_DLCONTROL, IID_NULL, LOCALE_USER_DEFAULT,
                               DISPATCH_PROPERTYGET, &none, result.put(), nullptr, nullptr)) ||
        FAILED(result.ChangeType(VT_I4)))
        return DLCTL_DEFAULT;
    return result.lVal;
}

// Each Fire may run a sink that navigates or stops, which replaces or clears pending_. That is why
// Current(id) is asked again after each one, before pending_ is used.
void WebBrowser::Start(uint64_t id) {
    if (!Current(id)) return;
    // Keeps begin and complete events paired: if A fired its begin and B replaced it, A's complete
    // is fired here, ahead of B's own events.
    if (downloadOwed_) {  // the navigation this one replaced had begun its download
        downloadOwed_ = false;
        Fire(DISPID_DOWNLOADCOMPLETE);
        if (!Current(id)) return;
    }
    Variant url(pending_->address.url), flags(0), frame(u""), post, headers(u"");
    VARIANT_BOOL cancel = VARIANT_FALSE;
    Fire(DISPID_BEFORENAVIGATE2, {Variant(Self()), ByRef(&url), ByRef(&flags), ByRef(&frame),
                                  ByRef(&post), ByRef(&headers), ByRef(&cancel)});
    if (!Current(id)) return;
    if (cancel) {
        pending_.reset();
        busy_ = false;
        return;
    }
    // Read once and kept with the navigation, so the image decision below and the script setting
    // in Finish rest on the same value.
    pending_->flags = ReadDownloadControl();
    downloadOwed_ = true;
    Fire(DISPID_DOWNLOADBEGIN);
    if (!Current(id)) return;
    // A blank page needs no worker; Finish runs within this same step, with a null job standing
    // for an empty document.
    if (pending_->address.kind == Address::Kind::Blank) return Finish(id, nullptr);

    auto job = std::make_shared<NavigationJob>();
    job->address = pending_->address;
    job->fetchImages = (pending_->flags & DLCTL_DLIMAGES) != 0;
    pending_->job = job;
    EventLoop* loop = &EventLoop::Current();
    std::shared_ptr<Link> link = link_;
    // The worker touches only the job. It captures the loop here because EventLoop::Current() on
    // its own thread would not be this one, and link->browser is read only in the closure posted
    // back to the UI thread.
    const bool started = WorkerThreads::Start(
        [job, loop, link, id] {
            job->Run();
            // Spares the loop a useless step. A cancel that arrives after this check is still
            // caught, by the id test in Finish.
            if (*job->cancelled) return;
            loop->Post([job, link, id] {
                if (!link->browser) return;
                ComPtr<WebBrowser> keep(link->browser);
                keep->Finish(id, job);
            });
        },
        job->cancelled);
    if (!started) {  // no thread for the fetch: complete at once, with the reason
        job->finalAddress = job->address;
        job->document =
            PageBuilder::ErrorPage(job->address.url, u"The engine could not start the download.");
        job->document->set_url(job->address.url);
        job->failed = true;
        Finish(id, job);
    }
}

void WebBrowser::Finish(uint64_t id, const std::shared_ptr<NavigationJob>& job) {
    // A result of a stopped or replaced navigation is dropped here, without events or any change
    // to the document.
    if (!Current(id)) return;
    Ref<Document> document;
    if (job) {
        // Moved out of the job, so the document is released with this local if the navigation is
        // superseded below.
        document = std::move(job->document);
        if (job->failed) {
            Variant url(job->address.url), frame(u""), status(static_cast<int32_t>(job->status));
            VARIANT_BOOL cancel = VARIANT_FALSE;
            Fire(DISPID_NAVIGATEERROR,
                 {Variant(Self()), ByRef(&url), ByRef(&frame), ByRef(&status), ByRef(&cancel)});
            if (!Current(id)) return;
            if (cancel) {  // the sink shows its own error: keep the current document
                // State is settled before the event, so a sink that navigates from it finds the
                // browser idle. No navigate-complete or document-complete event follows.
                pending_.reset();
                busy_ = false;
                downloadOwed_ = false;
                Fire(DISPID_DOWNLOADCOMPLETE);
                return;
            }
        }
    } else {
        document = Document::CreateBlank();
    }
    // Cleared before firing: otherwise a sink that navigates from this event would leave the flag
    // set, and the next Start would fire a second complete.
    downloadOwed_ = false;
    Fire(DISPID_DOWNLOADCOMPLETE);
    if (!Current(id)) return;
    // Refresh reuses this address, so after a redirect it goes to where the redirects ended rather
    // than to the address first asked for.
    address_ = job ? job->finalAddress : pending_->address;
    SetDocument(std::move(document), pending_->flags);
    // Reset before the next event, so a sink asking for the ready state sees complete, and a
    // navigation it starts gets a pending_ of its own that nothing here wipes. The flags had to be
    // read first, in the line above.
    pending_.reset();
    FireDocumentEvent(DISPID_NAVIGATECOMPLETE2);
    // A sink may have started another navigation, which keeps the browser busy.
    if (!pending_) busy_ = false;
    FireDocumentEvent(DISPID_DOCUMENTCOMPLETE);
}

void WebBrowser::FireDocumentEvent(DISPID id) {
    Variant url(document_ ? std::u16string_view(document_->url()) : std::u16string_view());
    Fire(id, {Variant(Self()), ByRef(&url)});
}

// With nothing pending this does nothing and fires nothing. Otherwise the state changes at once,
// while the events wait for a posted step, as in Begin.
HRESULT WebBrowser::Stop() {
    if (!pending_) return S_OK;
    CancelPending();
    busy_ = false;
    // Captured by value because the member is cleared now, and a navigation started before the
    // posted step runs may use it again.
    const bool owed = downloadOwed_;
    downloadOwed_ = false;
    Post([owed](WebBrowser& b) { b.CompleteStop(owed); });
    return S_OK;
}

void WebBrowser::CompleteStop(bool downloadOwed) {
    if (downloadOwed) Fire(DISPID_DOWNLOADCOMPLETE);
    if (!document_) {
        // Stopped before the first document: a blank one, so there is one to edit.
        address_ = Address{};
        address_->url = u"about:blank";
        SetDocument(Document::CreateBlank(), DLCTL_DEFAULT);
        FireDocumentEvent(DISPID_NAVIGATECOMPLETE2);
    }
    FireDocumentEvent(DISPID_DOCUMENTCOMPLETE);
}

HRESULT WebBrowser::Refresh() {
    // An unfinished navigation is restarted from its original address, not from that of the page
    // still showing.
    if (pending_) return Begin(pending_->address);
    if (!address_) return S_OK;  // nothing loaded yet
    return Begin(*address_);
}

HRESULT WebBrowser::Refresh2(VARIANT*) {
    return Refresh();
}

HRESULT WebBrowser::OnAmbientPropertyChange(DISPID dispID) {
    // DISPID_UNKNOWN is how a container says that several properties may have changed, so it must
    // be handled too. Only scripting follows the new flags at once; image fetching reads them at
    // the next navigation.
    if (dispID != DISPID_AMBIENT_DLCONTROL && dispID != DISPID_UNKNOWN) return S_OK;
    if (documentObject_)
        documentObject_->scripts().SetEnabled((ReadDownloadControl() & DLCTL_NO_SCRIPTS) == 0);
    return S_OK;
}

// --- The current document ------------------------------------------------------

void WebBrowser::SetDocument(Ref<Document> document, LONG flags) {
    // The old document is detached first, while the members still describe it. The view comes
    // last, so by the time it gets the new document, scripting, services and the edit context are
    // in place.
    ReleaseDocument();
    document_ = std::move(document);
    loadedFlags_ = flags;
    documentObject_ = DocumentObject::Wrap(document_.get());
    documentObject_->scripts().SetEnabled((flags & DLCTL_NO_SCRIPTS) == 0);
    ComPtr<IServiceProvider> provider;
    // Without a site, or with one that offers no services, the provider stays null and the
    // document is given none.
    if (site_) site_.As(&provider);
    EditHost::SetServiceProvider(document_.get(), provider.get());
    edit_ = EditContext::For(document_.get());
    edit_->AddCommandStateObserver(this);
    if (view_) view_->SetDocument(document_.get());
}

void WebBrowser::ReleaseDocument() {
    if (!document_) return;
    // Whatever refers to the document is let go before the document itself. The observer in
    // particular must be removed while edit_ is still held, or the context could call back a
    // browser that no longer follows it.
    if (view_) view_->SetDocument(nullptr);
    if (edit_) edit_->RemoveCommandStateObserver(this);
    edit_.reset();
    EditHost::SetServiceProvider(document_.get(), nullptr);
    if (documentObject_) documentObject_->scripts().Close();
    documentObject_ = nullptr;
    document_ = nullptr;
}

void WebBrowser::CommandStateMayHaveChanged(EditContext&) {
    // Merges a burst of changes into one event: ten changes before the posted step runs fire it
    // once.
    if (commandStatePosted_) return;
    commandStatePosted_ = true;
    Post([](WebBrowser& b) {
        // Lowered before firing, so a change the sink itself causes posts another event instead of
        // being lost.
        b.commandStatePosted_ = false;
        b.Fire(DISPID_COMMANDSTATECHANGE, {Variant(CSC_UPDATECOMMANDS), Variant(true)});
    });
}

HRESULT WebBrowser::get_Document(IDispatch** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    // Before the first document the call succeeds with a null pointer, so callers must test the
    // result as well as the HRESULT.
    if (!documentObject_) return S_OK;
    return documentObject_->QueryInterface(IID_PPV_ARGS(out));
}

HRESULT WebBrowser::get_LocationName(BSTR* out) {
    if (!out) return E_INVALIDARG;
    if (!document_) return Bstr().CopyTo(out);
    std::u16string title = document_->title();
    // An untitled page is named by its address.
    return Bstr(title.empty() ? document_->url() : title).CopyTo(out);
}

HRESULT WebBrowser::get_LocationURL(BSTR* out) {
    if (!out) return E_INVALIDARG;
    return Bstr(document_ ? std::u16string_view(document_->url()) : std::u16string_view())
        .CopyTo(out);
}

HRESULT WebBrowser::get_Busy(VARIANT_BOOL* out) {
    if (!out) return E_INVALIDARG;
    *out = busy_ ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT WebBrowser::get_ReadyState(READYSTATE* out) {
    // A pending navigation outranks the document: during a reload the old page is still available
    // from get_Document, yet the state reads loading.
    if (!out) return E_INVALIDARG;
    *out = pending_    ? READYSTATE_LOADING
           : document_ ? READYSTATE_COMPLETE
                       : READYSTATE_UNINITIALIZED;
    return S_OK;
}

// --- Embedding -------------------------------------------------------------------

HRESULT WebBrowser::SetClientSite(IOleClientSite* site) {
    site_ = site;
    // The current document follows the site: its service provider is replaced, or removed when the
    // new site is null.
    if (document_) {
        ComPtr<IServiceProvider> provider;
        if (site_) site_.As(&provider);
        EditHost::SetServiceProvider(document_.get(), provider.get());
    }
    return S_OK;
}

HRESULT WebBrowser::GetClientSite(IOleClientSite** out) {
    if (!out) return E_INVALIDARG;
    return site_.CopyTo(out);
}

HRESULT WebBrowser::Close(DWORD) {
    // Deactivation comes first because it notifies the site, which is dropped at the end. The
    // event step Stop may post still runs later if the browser is alive by then.
    InPlaceDeactivate();
    Stop();
    // The site holds its container, which holds this browser: let it go.
    SetClientSite(nullptr);
    return S_OK;
}

HRESULT WebBrowser::GetMoniker(DWORD, DWORD, IMoniker** out) {
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

HRESULT WebBrowser::GetClipboardData(DWORD, IDataObject** out) {
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

HRESULT WebBrowser::DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite, LONG, HWND parent,
                           LPCRECT rect) {
    // The site passed for this call takes precedence over the stored one; with neither, activation
    // fails with E_UNEXPECTED.
    IOleClientSite* site = activeSite ? activeSite : site_.get();
    switch (verb) {
        case OLEIVERB_PRIMARY:
        case OLEIVERB_SHOW:
        case OLEIVERB_INPLACEACTIVATE:
            return InPlaceActivate(site, parent, rect, false);
        case OLEIVERB_UIACTIVATE:
            return InPlaceActivate(site, parent, rect, true);
        case OLEIVERB_HIDE:
            return InPlaceDeactivate();
        case OLEIVERB_OPEN:
        case OLEIVERB_DISCARDUNDOSTATE:
            return E_NOTIMPL;
        default:
            // The standard verbs other than primary are negative, so an unhandled negative one is
            // refused. A positive one, say 5, activates the browser and returns
            // OLEOBJ_S_INVALIDVERB, a success code telling the caller that the number was not
            // known.
            if (verb < 0) return E_NOTIMPL;
            // An unknown verb of the object's own: the primary one, as the rules say.
            HRESULT hr = InPlaceActivate(site, parent, rect, false);
            return FAILED(hr) ? hr : OLEOBJ_S_INVALIDVERB;
    }
}

HRESULT WebBrowser::InPlaceActivate(IOleClientSite* site, HWND parent, LPCRECT rect, bool ui) {
    if (!site) return E_UNEXPECTED;
    ComPtr<IOleInPlaceSite> inPlace;
    HRESULT hr = site->QueryInterface(IID_PPV_ARGS(inPlace.put()));
    if (FAILED(hr)) return hr;
    // The site is asked and notified only on the first activation. A later call still refreshes
    // the rectangles and may add UI activation.
    if (!inPlace_) {
        if (inPlace->CanInPlaceActivate() != S_OK) return E_FAIL;
        hr = inPlace->OnInPlaceActivate();
        if (FAILED(hr)) return hr;
        inPlace_ = true;
    }
    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> window;
    OLEINPLACEFRAMEINFO info{sizeof(OLEINPLACEFRAMEINFO), FALSE, nullptr, nullptr, 0};
    RECT position{}, clip{};
    // The site's own rectangles win; the caller's rect is the fallback for both position and clip,
    // and with neither the previous values stay.
    if (SUCCEEDED(inPlace->GetWindowContext(frame.put(), window.put(), &position, &clip, &info))) {
        position_ = position;
        clip_ = clip;
    } else if (rect) {
        position_ = clip_ = *rect;
    }
    if (!parent) inPlace->GetWindow(&parent);
    parent_ = parent;
    if (ui) inPlace->OnUIActivate();
    // Without a parent window or an installed factory there is no view, yet activation succeeds
    // and the browser works windowless. A later activation tries again, since view_ is still null.
    if (!view_ && parent_)
        if (BrowserViewFactory* factory = BrowserViewFactory::Installed()) {
            view_ = factory->CreateView(parent_, position_, clip_);
            // The document may have been loaded before activation, so a new view is given whatever
            // is current, possibly null.
            if (view_) view_->SetDocument(document_.get());
        }
    if (view_) view_->SetRects(position_, clip_);
    return S_OK;
}

HRESULT WebBrowser::EnumVerbs(IEnumOLEVERB** out) {
    if (out) *out = nullptr;
    return OLEOBJ_E_NOVERBS;
}

HRESULT WebBrowser::GetUserClassID(CLSID* out) {
    if (!out) return E_INVALIDARG;
    *out = CLSID_WebBrowser;
    return S_OK;
}

HRESULT WebBrowser::GetUserType(DWORD, LPOLESTR* out) {
    if (out) *out = nullptr;
    return OLE_E_USEREG;
}

HRESULT WebBrowser::SetExtent(DWORD aspect, SIZEL* size) {
    if (!size) return E_INVALIDARG;
    // Only the content aspect has a size here; icon and thumbnail requests fail.
    if (aspect != DVASPECT_CONTENT) return E_FAIL;
    extent_ = *size;
    return S_OK;
}

HRESULT WebBrowser::GetExtent(DWORD aspect, SIZEL* size) {
    if (!size) return E_INVALIDARG;
    if (aspect != DVASPECT_CONTENT) return E_FAIL;
    *size = extent_;
    return S_OK;
}

HRESULT WebBrowser::Advise(IAdviseSink*, DWORD* connection) {
    if (connection) *connection = 0;
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT WebBrowser::EnumAdvise(IEnumSTATDATA** out) {
    if (out) *out = nullptr;
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT WebBrowser::GetMiscStatus(DWORD, DWORD* status) {
    if (!status) return E_INVALIDARG;
    *status = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
              OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE;
    return S_OK;
}

HRESULT WebBrowser::GetWindow(HWND* out) {
    if (!out) return E_INVALIDARG;
    *out = view_ ? view_->Window() : nullptr;
    // Being in-place active is not enough: without a view there is no window to report.
    return *out ? S_OK : E_FAIL;
}

HRESULT WebBrowser::InPlaceDeactivate() {
    if (!inPlace_) return S_OK;
    view_.reset();
    // Cleared before the site is told, so a site that calls back into deactivation returns early
    // instead of being notified twice.
    inPlace_ = false;
    ComPtr<IOleInPlaceSite> inPlace;
    if (site_ && SUCCEEDED(site_.As(&inPlace))) inPlace->OnInPlaceDeactivate();
    return S_OK;
}

HRESULT WebBrowser::SetObjectRects(LPCRECT position, LPCRECT clip) {
    if (!position) return E_INVALIDARG;
    position_ = *position;
    // A null clip means the position is not clipped further.
    clip_ = clip ? *clip : *position;
    if (view_) view_->SetRects(position_, clip_);
    return S_OK;
}

// --- Commands --------------------------------------------------------------------

HRESULT WebBrowser::QueryStatus(const GUID* group, ULONG count, OLECMD commands[],
                                OLECMDTEXT* text) {
    ComPtr<IOleCommandTarget> target;
    if (documentObject_ && SUCCEEDED(documentObject_->QueryInterface(IID_PPV_ARGS(target.put()))))
        return target->QueryStatus(group, count, commands, text);
    // Reached only without a document to forward to. A null group means the standard OLE commands
    // and is accepted alongside CGID_MSHTML.
    if (group && *group != CGID_MSHTML) return OLECMDERR_E_UNKNOWNGROUP;
    if (!commands && count) return E_INVALIDARG;
    // No document yet: nothing can run.
    for (ULONG i = 0; i < count; ++i) commands[i].cmdf = 0;
    return S_OK;
}

HRESULT WebBrowser::Exec(const GUID* group, DWORD command, DWORD option, VARIANT* in,
                         VARIANT* out) {
    ComPtr<IOleCommandTarget> target;
    if (documentObject_ && SUCCEEDED(documentObject_->QueryInterface(IID_PPV_ARGS(target.put()))))
        return target->Exec(group, command, option, in, out);
    if (group && *group != CGID_MSHTML) return OLECMDERR_E_UNKNOWNGROUP;
    // The group is known, but there is no document to run the command on, so it is reported as
    // disabled rather than unsupported.
    return OLECMDERR_E_DISABLED;
}

HRESULT CreateWebBrowser(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    // The temporary's reference ends with this statement. On success the caller's interface keeps
    // the object alive; an unsupported riid destroys it and leaves the null set above.
    return com::MakeCom<WebBrowser>()->QueryInterface(riid, ppv);
}

}  // namespace html
