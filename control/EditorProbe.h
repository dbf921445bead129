#pragma once
// What a hosting tool (curat-host) may ask of a live editor besides
// ICurator, to drive and look at it as a person at the screen would:
// commands sent as a click sends them, a command's enabled and checked
// state, toolbars and the current tab, the document, and the view's
// input calls (clicks, typing, keys, where a text is). Reached through
// IEditorAccess, a private interface of Curator that is not scriptable
// and not in the type library: a page hosting the control cannot reach
// it, only native code that knows its identifier.
#include "platform/com/ComObject.h"
#include "platform/com/DispatchTable.h"

struct IEditorAccess : IUnknown {
    COM_INTERFACE(IEditorAccess, IUnknown, "5E0A3C71-9B24-4F18-8D6E-2A7C4B1F9E01");
    // A probe of the editor as it is now: the frame, the document and the
    // design surface of this moment (a new one each call).
    virtual HRESULT Probe(IDispatch** probe) = 0;
};

struct IEditorProbe : IDispatch {
    COM_INTERFACE(IEditorProbe, IDispatch, "5E0A3C71-9B24-4F18-8D6E-2A7C4B1F9E02");
    static const com::InterfaceInfo& Info();
    // The engine's current document, or null when the engine is not ready.
    virtual HRESULT document(IDispatch** document) = 0;
    // The command identifier sent to the frame as a button click sends it.
    virtual HRESULT command(LONG id) = 0;
    // {enabled, checked} after the frame's update of its buttons.
    virtual HRESULT state(LONG id, IDispatch** state) = 0;
    virtual HRESULT toolbarVisible(BSTR title, VARIANT_BOOL* visible) = 0;
    // 0 Design, 1 Source, 2 Quick View.
    virtual HRESULT currentTab(LONG* tab) = 0;
    // A click on view tab `index`, as the user makes it.
    virtual HRESULT selectTab(LONG index) = 0;
    // The text of the view container's window `id` (557 the source
    // editor, 559 the message list), line breaks as line feeds.
    virtual HRESULT windowText(LONG id, BSTR* text) = 0;
    // Keys typed into that window, a line feed as Enter.
    virtual HRESULT typeInto(LONG id, BSTR text) = 0;
    // The arrow of drop-down button `id` pressed.
    virtual HRESULT dropDown(LONG id) = 0;
    // The item of that text chosen in toolbar list `id`, as the user picks
    // it; E_INVALIDARG without such a list or item, E_ACCESSDENIED while the
    // list is disabled.
    virtual HRESULT choose(LONG id, BSTR item) = 0;
    // The text list `id` shows.
    virtual HRESULT listText(LONG id, BSTR* text) = 0;
};

namespace control {

// The probe; E_FAIL from every member while there is no frame. The view's
// input calls are added in front of it when a design surface exists.
class EditorProbe : public com::ComObject<EditorProbe, com::DispatchImpl<IEditorProbe>> {
  public:
    static ComPtr<IDispatch> Make();

    HRESULT document(IDispatch** document) override;
    HRESULT command(LONG id) override;
    HRESULT state(LONG id, IDispatch** state) override;
    HRESULT toolbarVisible(BSTR title, VARIANT_BOOL* visible) override;
    HRESULT currentTab(LONG* tab) override;
    HRESULT selectTab(LONG index) override;
    HRESULT windowText(LONG id, BSTR* text) override;
    HRESULT typeInto(LONG id, BSTR text) override;
    HRESULT dropDown(LONG id) override;
    HRESULT choose(LONG id, BSTR item) override;
    HRESULT listText(LONG id, BSTR* text) override;
};

}  // namespace control
