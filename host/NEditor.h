#pragma once
// NEditor, the browser host control and the design surface. In its window
// it creates the engine's browser, activates it in place (the browser puts
// its view there), and keeps the process-wide engine references of
// EngineReferences.h: the browser and its command target from creation,
// the document from each DocumentComplete. It turns the browser's events
// and the document's events into the frame's settings and messages, and
// hands the engine a new snapping edit host whenever it asks.
//
// One design surface per process: the NEditor made last owns the engine
// references and the engine's print service, and only its events touch
// them or the frame. Its window going (closed, deactivated, or destroyed
// with its parent) disconnects every sink, lets the browser go and hands
// the engine back to the newest design surface still standing (or clears
// it when there is none), which also breaks the cycle of the browser
// holding its site.
#include <memory>

#include "control/CuratInterfaces.h"
#include "control/activex/InPlaceObjectImpl.h"
#include "control/activex/OleControlImpl.h"
#include "control/activex/OleObjectImpl.h"
#include "control/activex/PersistImpl.h"
#include "control/activex/ViewObjectImpl.h"
#include "host/BrowserSite.h"
#include "host/DocumentEventsSink.h"
#include "platform/com/ComObject.h"
#include "platform/html/browser/BrowserInterfaces.h"

class QWidget;

namespace htmlview {
class ViewPrintService;
}

namespace host {

class NEditorWindow;

class NEditor
    : public com::ComObject<NEditor, com::DispatchImpl<INEditor>, activex::ViewObjectImpl<NEditor>,
                            activex::InPlaceObjectImpl<NEditor>,
                            activex::InPlaceActiveObjectImpl<NEditor>,
                            activex::OleControlImpl<NEditor>, activex::OleObjectImpl<NEditor>,
                            activex::PersistStreamInitImpl<NEditor>, ClientSiteImpl,
                            InPlaceSiteImpl<NEditor>, EditHostProviderImpl<NEditor>>,
      public activex::ControlBase {
  public:
    NEditor();
    ~NEditor() override;

    static std::span<const activex::PersistedProperty> PersistedProperties() { return {}; }
    // The design surface that owns the engine references now, or null.
    static NEditor* Current();

    bool browserInPlace() const { return browserInPlace_; }
    // The window the browser's view lives in, while there is one.
    QWidget* surface() const;
    bool documentSinkConnected() const { return sink_ != nullptr; }
    // Prints the design surface's documents while this editor owns the engine.
    htmlview::ViewPrintService& printing() { return *printing_; }

    // The site side (BrowserSite.h).
    HWND SiteWindow() const;
    RECT SiteRect() const;
    void SetBrowserInPlace(bool on) { browserInPlace_ = on; }
    HRESULT NewEditHost(REFIID riid, void** object);

    // A document event, from the current document's sink.
    HRESULT OnDocumentEvent(DISPID id, VARIANT* result);
    // The window's new size reaches the browser.
    void OnSize();

    bool TranslateControlAccelerator(const MSG&) { return false; }

  protected:
    // DWebBrowserEvents2 and the ambient download control arrive here: the
    // browser calls its site's IDispatch, which is this control's.
    HRESULT DynamicInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                          EXCEPINFO* excep, UINT* argErr) override;
    void* FindInterface(REFIID riid) override;

    HWND CreateControlWindow(HWND parent, const RECT& position) override;
    void DestroyControlWindow() override;
    void MoveControlWindow(const RECT& position) override;
    void ShowControlWindow(bool show) override;
    IOleInPlaceActiveObject* ActiveObject() override { return this; }

  private:
    friend class NEditorWindow;

    // Creation steps 1 to 6; false (and nothing kept) when one fails.
    bool CreateBrowser();
    // Everything CreateBrowser made, in reverse.
    void ReleaseBrowser();
    void DisconnectDocument();
    void OnDocumentComplete();
    void SetBusy(bool busy);
    bool Owns() const { return Current() == this; }
    // The engine references, print service and snap become this editor's.
    void TakeEngine();
    // When this editor owns the engine: the newest other design surface
    // takes it, else it is cleared.
    void LetEngineGo();
    // The window was destroyed by other hands.
    void WindowGone();

    NEditorWindow* window_ = nullptr;
    ComPtr<IOleObject> browserObject_;
    ComPtr<IWebBrowser2> browser_;
    ComPtr<IOleInPlaceObject> inPlaceObject_;
    ComPtr<IOleCommandTarget> commandTarget_;
    DWORD browserCookie_ = 0;
    // The document of the last DocumentComplete; its events reach sink_
    // while that is set.
    ComPtr<IHTMLDocument2> document_;
    ComPtr<DocumentEventsSink> sink_;
    DWORD sinkCookie_ = kNoCookie;
    ComPtr<ISnap> snap_;  // the edit host last given to this editor's engine
    std::unique_ptr<htmlview::ViewPrintService> printing_;
    bool browserInPlace_ = false;

    static constexpr DWORD kNoCookie = static_cast<DWORD>(-1);
};

}  // namespace host
