#pragma once
// The `host` object a curat-host script sees. It makes controls by ProgID
// and places them in the host window, hears their events, runs the event
// loop, and drives the editor the way a person does (commands, dialogs
// answered, clicks and typing on the design surface) through the editor's
// probe, so a script tests the control as a host application uses it.
#include <string>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/com/DispatchTable.h"
#include "platform/script/EventSinkAdapter.h"

class ControlSite;
class HostWindow;

namespace ui {
class ScriptedUiDriver;
}

namespace script {
class ScriptContext;
}

struct ICuratHost : IDispatch {
    COM_INTERFACE(ICuratHost, IDispatch, "0C5E8B27-4D61-4A93-B2F8-7E1A9D3C6B40");
    static const com::InterfaceInfo& Info();
    // Made, not placed: without a window its puts only store values.
    virtual HRESULT create(BSTR progId, IDispatch** object) = 0;
    // Placed in the host window (its window and frame are made).
    virtual HRESULT activate(IDispatch* object) = 0;
    // Its window closed (destroyed with its frame); the object lives on.
    virtual HRESULT close(IDispatch* object) = 0;
    virtual HRESULT sink(IDispatch* source, IDispatch* handlers) = 0;
    virtual HRESULT pump(LONG ms) = 0;
    virtual HRESULT until(IDispatch* condition, LONG ms, VARIANT* last) = 0;
    // The editor, as a person drives it (CuratHostEditor.cpp).
    virtual HRESULT command(LONG id) = 0;
    virtual HRESULT state(LONG id, IDispatch** state) = 0;
    virtual HRESULT toolbarVisible(BSTR title, VARIANT_BOOL* visible) = 0;
    virtual HRESULT currentTab(LONG* tab) = 0;
    virtual HRESULT document(IDispatch** document) = 0;
    virtual HRESULT click(LONG x, LONG y, LONG button) = 0;
    virtual HRESULT doubleClick(LONG x, LONG y) = 0;
    virtual HRESULT drag(LONG x1, LONG y1, LONG x2, LONG y2) = 0;
    virtual HRESULT type(BSTR text) = 0;
    virtual HRESULT key(BSTR name, VARIANT_BOOL* known) = 0;
    virtual HRESULT pointOf(BSTR text, VARIANT* point) = 0;
    // The view tabs and the Source view's text windows (557, 559).
    virtual HRESULT selectTab(LONG index) = 0;
    virtual HRESULT windowText(LONG id, BSTR* text) = 0;
    virtual HRESULT typeInto(LONG id, BSTR text) = 0;
    // Dialogs and message boxes (CuratHostDialogs.cpp).
    virtual HRESULT answer(BSTR title, VARIANT fields, LONG button) = 0;
    virtual HRESULT boxes(VARIANT* shown) = 0;
    // The titles of the dialogs shown so far (message boxes aside), in order.
    virtual HRESULT dialogs(VARIANT* titles) = 0;
    // The next popup menu (context, drop-down, view tools) picks `id`.
    virtual HRESULT pick(LONG id) = 0;
    // The popup menus shown so far, each as one line of its items.
    virtual HRESULT menus(VARIANT* shown) = 0;
    virtual HRESULT screenshot(BSTR path) = 0;
    // Up to `limit` bytes of a file, one character each (what the editor
    // wrote: a saved page, a printed PDF), or null when it cannot be read.
    virtual HRESULT readFile(BSTR path, LONG limit, VARIANT* bytes) = 0;
    virtual HRESULT exit(LONG code) = 0;
    // The toolbars' drop-down arrows and lists (CuratHostEditor.cpp).
    virtual HRESULT dropDown(LONG id) = 0;
    virtual HRESULT choose(LONG id, BSTR item) = 0;
    virtual HRESULT listText(LONG id, BSTR* text) = 0;
};

class CuratHost : public com::ComObject<CuratHost, com::DispatchImpl<ICuratHost>> {
  public:
    // `answers` answers the editor's dialogs and records its message boxes;
    // null when a person answers them.
    CuratHost(script::ScriptContext& context, HostWindow& window, ui::ScriptedUiDriver* answers);

    // Script helpers the calls above use, evaluated in the context first.
    static const char* Prelude();

    HRESULT create(BSTR progId, IDispatch** object) override;
    HRESULT activate(IDispatch* object) override;
    HRESULT close(IDispatch* object) override;
    HRESULT sink(IDispatch* source, IDispatch* handlers) override;
    HRESULT pump(LONG ms) override;
    HRESULT until(IDispatch* condition, LONG ms, VARIANT* last) override;
    HRESULT command(LONG id) override;
    HRESULT state(LONG id, IDispatch** state) override;
    HRESULT toolbarVisible(BSTR title, VARIANT_BOOL* visible) override;
    HRESULT currentTab(LONG* tab) override;
    HRESULT document(IDispatch** document) override;
    HRESULT dropDown(LONG id) override;
    HRESULT choose(LONG id, BSTR item) override;
    HRESULT listText(LONG id, BSTR* text) override;
    HRESULT click(LONG x, LONG y, LONG button) override;
    HRESULT doubleClick(LONG x, LONG y) override;
    HRESULT drag(LONG x1, LONG y1, LONG x2, LONG y2) override;
    HRESULT type(BSTR text) override;
    HRESULT key(BSTR name, VARIANT_BOOL* known) override;
    HRESULT pointOf(BSTR text, VARIANT* point) override;
    HRESULT selectTab(LONG index) override;
    HRESULT windowText(LONG id, BSTR* text) override;
    HRESULT typeInto(LONG id, BSTR text) override;
    HRESULT answer(BSTR title, VARIANT fields, LONG button) override;
    HRESULT boxes(VARIANT* shown) override;
    HRESULT dialogs(VARIANT* titles) override;
    HRESULT pick(LONG id) override;
    HRESULT menus(VARIANT* shown) override;
    HRESULT screenshot(BSTR path) override;
    HRESULT readFile(BSTR path, LONG limit, VARIANT* bytes) override;
    HRESULT exit(LONG code) override;

    bool exited() const { return exited_; }
    int exitCode() const { return exitCode_; }
    // Lets the sinks and controls go before the script context does.
    void Close();

  private:
    // Runs the event loop until `done` or `ms` pass; true when done.
    bool Pump(LONG ms, const std::function<bool()>& done);
    HRESULT HandlerFailure();
    // Calls the editor's probe by name with `args` in order: the newest
    // control still placed, else the last one placed.
    HRESULT CallProbe(const char16_t* name, std::vector<Variant> args, VARIANT* result);
    IUnknown* Target() const;

    script::ScriptContext& context_;
    HostWindow& window_;
    ui::ScriptedUiDriver* answers_;
    struct Placed {
        ComPtr<IUnknown> control;
        ComPtr<ControlSite> site;
    };
    std::vector<Placed> placed_;  // oldest first
    std::vector<ComPtr<script::EventSinkAdapter>> sinks_;
    std::string handlerError_;
    bool exited_ = false;
    int exitCode_ = 0;
};
