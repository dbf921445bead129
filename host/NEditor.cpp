#include "host/NEditor.h"

#include <algorithm>
#include <vector>

#include "frame/CNSDIMenuFrameWnd.h"
#include "frame/FrameMessages.h"
#include "host/DesignAids.h"
#include "host/DesignSurface.h"
#include "host/EngineOperations.h"
#include "host/NEditorWindow.h"
#include "host/Snap.h"
#include "host/TagGlyphs.h"
#include "platform/com/EventSink.h"
#include "platform/html/browser/WebBrowser.h"
#include "platform/htmlview/ViewPrintService.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/Window.h"
#include "platform/ui/services/UiServices.h"

namespace host {
namespace {

NEditor* current = nullptr;

// Every editor with a browser, oldest first: the one that takes the engine
// back when its owner goes is the newest of them. Never destroyed, as the
// engine references are not.
std::vector<NEditor*>& Surfaces() {
    static auto* surfaces = new std::vector<NEditor*>;
    return *surfaces;
}

// Same as Curator's: recompose on resize, cannot link inside, inside-out,
// activate when visible, set client site first.
constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE |
                              OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                              OLEMISC_SETCLIENTSITEFIRST;

CNSDIMenuFrameWnd* Frame() {
    return CNSDIMenuFrameWnd::Current();
}

// The event the document's window is firing, and its client point.
bool CurrentEventPoint(IHTMLDocument2* document, LONG* x, LONG* y) {
    ComPtr<IHTMLWindow2> window;
    ComPtr<IHTMLEventObj> event;
    if (!document || FAILED(document->get_parentWindow(window.put())) || !window ||
        FAILED(window->get_event(event.put())) || !event)
        return false;
    return SUCCEEDED(event->get_clientX(x)) && SUCCEEDED(event->get_clientY(y));
}

}  // namespace

NEditor::NEditor()
    : ControlBase(CLSID_NEditor, kMiscStatus, SIZEL{2540, 2540}),
      printing_(std::make_unique<htmlview::ViewPrintService>()) {
    // The print dialog is the window layer's, so a scripted run answers it.
    printing_->set_prompt([this](QPrinter& printer) { return ui::PrintDialog(window_, printer); });
}

NEditor::~NEditor() {
    ControlBase::InPlaceDeactivate();
}

NEditor* NEditor::Current() {
    return current;
}

void* NEditor::FindInterface(REFIID riid) {
    // The browser's events come to the control's own IDispatch.
    if (riid == DWebBrowserEvents2::iid)
        return static_cast<IDispatch*>(static_cast<com::DispatchImpl<INEditor>*>(this));
    return ComObject::FindInterface(riid);
}

QWidget* NEditor::surface() const {
    return window_;
}

HWND NEditor::SiteWindow() const {
    return window_ ? ui::HwndOf(window_) : nullptr;
}

RECT NEditor::SiteRect() const {
    return window_ ? RECT{0, 0, window_->width(), window_->height()} : RECT{};
}

HWND NEditor::CreateControlWindow(HWND parent, const RECT& position) {
    QWidget* parentWidget = ui::WidgetOf(parent);
    if (!parentWidget) return nullptr;
    window_ = new NEditorWindow(*this, parentWidget);
    window_->setGeometry(position.left, position.top, position.right - position.left,
                         position.bottom - position.top);
    window_->show();
    if (!CreateBrowser()) {  // a missing interface: no design surface at all
        window_->Detach();
        delete std::exchange(window_, nullptr);
        return nullptr;
    }
    return ui::HwndOf(window_);
}

void NEditor::ShowControlWindow(bool show) {
    if (window_) window_->setVisible(show);
}

bool NEditor::CreateBrowser() {
    // The engine runs its steps on Qt's loop, and asks the window layer for
    // its clipboard and prompts; there is an application by now (this
    // control has a window).
    ui::InstallEngineServices();
    InstallDesignSurfaceView();
    // 1. The browser, in process.
    if (FAILED(html::CreateWebBrowser(IID_PPV_ARGS(browserObject_.put())))) return false;
    // 2. This control is its site; it comes in place in this window.
    const RECT client = SiteRect();
    if (FAILED(browserObject_->SetClientSite(static_cast<IOleClientSite*>(this))) ||
        FAILED(browserObject_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr,
                                      static_cast<IOleClientSite*>(this), 0, SiteWindow(),
                                      &client))) {
        ReleaseBrowser();
        return false;
    }
    // 3. The browser reference, and its events.
    if (FAILED(browserObject_.As(&browser_)) ||
        FAILED(com::Advise(browser_.get(), DWebBrowserEvents2::iid,
                           static_cast<IDispatch*>(static_cast<com::DispatchImpl<INEditor>*>(this)),
                           &browserCookie_))) {
        ReleaseBrowser();
        return false;
    }
    // 4. Its in-place object, placed over the client area.
    if (FAILED(browserObject_.As(&inPlaceObject_)) ||
        FAILED(inPlaceObject_->SetObjectRects(&client, &client))) {
        ReleaseBrowser();
        return false;
    }
    // 5. Its command target.
    if (FAILED(browserObject_.As(&commandTarget_))) {
        ReleaseBrowser();
        return false;
    }
    // This design surface takes the engine over (a second editor in the
    // process replaces the first).
    Surfaces().push_back(this);
    TakeEngine();
    // 6. The blank document.
    Variant blank("about:blank");
    if (FAILED(browser_->Navigate2(&blank, nullptr, nullptr, nullptr, nullptr))) {
        ReleaseBrowser();
        return false;
    }
    return true;
}

void NEditor::TakeEngine() {
    current = this;
    EngineReferences& engine = Engine();
    engine.browser = browser_;
    engine.commandTarget = commandTarget_;
    engine.document = document_;  // none until the first document completes
    if (snap_) CurrentSnap() = snap_;
    html::PrintService::Install(printing_.get());
}

void NEditor::LetEngineGo() {
    std::vector<NEditor*>& surfaces = Surfaces();
    surfaces.erase(std::remove(surfaces.begin(), surfaces.end(), this), surfaces.end());
    if (!Owns()) return;
    ClearEngine();
    current = nullptr;
    if (html::PrintService::Installed() == printing_.get()) html::PrintService::Install(nullptr);
    if (surfaces.empty()) return;
    // The newest editor left goes on with its own document, and its frame
    // hears that the commands' states have changed.
    NEditor* next = surfaces.back();
    next->TakeEngine();
    if (CNSDIMenuFrameWnd* frame = Frame()) PostMessage(frame->Hwnd(), WM_CURAT_COMMANDSTATE, 0, 0);
}

void NEditor::DisconnectDocument() {
    if (sink_) {
        sink_->Detach();  // late events of this document do nothing
        com::Unadvise(document_.get(), HTMLDocumentEvents2::iid, sinkCookie_);
        sinkCookie_ = kNoCookie;
        sink_ = nullptr;
    }
    document_ = nullptr;
}

void NEditor::ReleaseBrowser() {
    DisconnectDocument();
    if (browser_ && browserCookie_)
        com::Unadvise(browser_.get(), DWebBrowserEvents2::iid, browserCookie_);
    browserCookie_ = 0;
    inPlaceObject_ = nullptr;
    LetEngineGo();
    commandTarget_ = nullptr;
    browser_ = nullptr;
    if (ComPtr<IOleObject> browser = std::move(browserObject_)) {
        browser->Close(OLECLOSE_NOSAVE);  // its view goes before this window does
        browser->SetClientSite(nullptr);
    }
    browserInPlace_ = false;
}

void NEditor::DestroyControlWindow() {
    ReleaseBrowser();
    if (!window_) return;
    window_->Detach();
    delete std::exchange(window_, nullptr);
}

void NEditor::WindowGone() {
    ReleaseBrowser();
    if (window_) window_->Detach();
    window_ = nullptr;
    WindowDestroyed();
}

void NEditor::MoveControlWindow(const RECT& position) {
    if (window_)
        window_->setGeometry(position.left, position.top, position.right - position.left,
                             position.bottom - position.top);
    OnSize();
}

void NEditor::OnSize() {
    if (!browser_ || !inPlaceObject_) return;
    const RECT client = SiteRect();
    inPlaceObject_->SetObjectRects(&client, &client);
}

void NEditor::SetBusy(bool busy) {
    CNSDIMenuFrameWnd* frame = Frame();
    if (!frame) return;
    frame->Settings().busy = busy;
    if (window_) window_->ShowBusy(busy);
}

HRESULT NEditor::DynamicInvoke(DISPID id, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) {
    if (id == DISPID_AMBIENT_DLCONTROL) {
        if (!result) return E_POINTER;
        CNSDIMenuFrameWnd* frame = Frame();
        *static_cast<Variant*>(result) =
            Variant(static_cast<int32_t>(frame ? frame->Settings().downloadControl : 0x70));
        return S_OK;
    }
    switch (id) {
        case DISPID_BEFORENAVIGATE2:
        case DISPID_DOWNLOADBEGIN:
            if (Owns()) SetBusy(true);
            return S_OK;
        case DISPID_DOWNLOADCOMPLETE:
            if (Owns()) SetBusy(false);
            return S_OK;
        case DISPID_NAVIGATECOMPLETE2:
            return S_OK;
        case DISPID_COMMANDSTATECHANGE:
            if (Owns() && Frame()) PostMessage(Frame()->Hwnd(), WM_CURAT_COMMANDSTATE, 0, 0);
            return S_OK;
        case DISPID_DOCUMENTCOMPLETE:
            OnDocumentComplete();
            return S_OK;
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
}

void NEditor::OnDocumentComplete() {
    // 1, 2. The previous document goes, its sink first.
    DisconnectDocument();
    if (Owns()) Engine().document = nullptr;
    // 3. The browser's document.
    ComPtr<IDispatch> disp;
    ComPtr<IHTMLDocument2> document;
    if (!browser_ || FAILED(browser_->get_Document(disp.put())) || !disp ||
        FAILED(disp.As(&document)))
        return;
    document_ = document;
    if (Owns()) Engine().document = document;
    // 4. A sink of its own for the new document's events.
    sink_ = com::MakeCom<DocumentEventsSink>(this);
    if (FAILED(com::Advise(document.get(), HTMLDocumentEvents2::iid, sink_->GetUnknown(),
                           &sinkCookie_)))
        sink_ = nullptr, sinkCookie_ = kNoCookie;
    // 5. The frame's view of it.
    CNSDIMenuFrameWnd* frame = Frame();
    if (!frame || !Owns()) return;
    SetBusy(false);
    SetDesignMode(frame->Settings().designMode != 0);
    SendMessage(frame->Hwnd(), WM_CURAT_DOCUMENTCOMPLETE, 0, 0);
    // The frame may have gone in the meantime (a handler closing the editor).
    if (!(frame = Frame())) return;
    ShowTagGlyphs(frame->Settings().showTags != 0);
    // The zero borders and the grid belong to a document too: the new one
    // shows them as the buttons say, not as a fresh document would.
    ShowZeroBorders(frame->Settings().showZeroBorders != 0);
    frame->Settings().gridCookie = 0;  // it named a behaviour of the old body
    if (frame->Settings().grid) ApplyGrid(true);
}

HRESULT NEditor::OnDocumentEvent(DISPID id, VARIANT* result) {
    if (!Owns()) return S_OK;
    CNSDIMenuFrameWnd* frame = Frame();
    LONG x = 0, y = 0;
    switch (id) {
        case DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEMOVE:
            if (frame && CurrentEventPoint(document_.get(), &x, &y))
                SendMessage(frame->Hwnd(), WM_CURAT_MOUSEMOVE, static_cast<WPARAM>(x), y);
            return S_OK;
        case DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU:
            if (!EngineReady()) return E_FAIL;
            if (!IsDesignMode()) return S_OK;  // the engine shows its own menu
            if (result) *static_cast<Variant*>(result) = Variant(false);
            if (frame && CurrentEventPoint(document_.get(), &x, &y))
                SendMessage(frame->Hwnd(), WM_CURAT_CONTEXTMENU, static_cast<WPARAM>(x), y);
            return S_OK;
        default:
            return S_OK;
    }
}

HRESULT NEditor::NewEditHost(REFIID riid, void** object) {
    if (riid != IHTMLEditHost::iid) return E_NOINTERFACE;
    CNSDIMenuFrameWnd* frame = Frame();
    if (!frame) return E_NOTIMPL;
    ComPtr<Snap> snap = com::MakeCom<Snap>();
    HRESULT hr = snap->QueryInterface(riid, object);
    if (FAILED(hr)) return hr;
    snap_ = ComPtr<ISnap>(snap.get());
    if (Owns()) CurrentSnap() = snap_;
    return snap->put_SnapIncrement(frame->Settings().snapIncrement);
}

}  // namespace host
