#pragma once
// Element behaviours and painters, and the edit host: the interfaces
// through which an outside object attaches to an element, draws with it,
// and adjusts positioned elements while they are dragged. All are plain
// (not scriptable) interfaces, as on the original platform.
#include "platform/com/OleTypes.h"
#include "platform/html/com/Interfaces.h"

enum BEHAVIOR_EVENT : LONG {
    BEHAVIOREVENT_CONTENTREADY = 0,
    BEHAVIOREVENT_DOCUMENTREADY = 1,
};

// Painter flags and z-orders (HTML_PAINTER_INFO).
enum : LONG {
    HTMLPAINTER_OPAQUE = 0x1,
    HTMLPAINTER_TRANSPARENT = 0x2,
    HTMLPAINTER_ALPHA = 0x4,
    HTMLPAINTER_COMPLEX = 0x8,
    HTMLPAINTER_OVERLAY = 0x10,
    HTMLPAINTER_HITTEST = 0x20,
    HTMLPAINTER_NODC = 0x1000,
    HTMLPAINTER_EXPAND = 0x10000,
};
enum HTML_PAINT_ZORDER : LONG {
    HTMLPAINT_ZORDER_NONE = 0,
    HTMLPAINT_ZORDER_REPLACE_ALL = 1,
    HTMLPAINT_ZORDER_REPLACE_CONTENT = 2,
    HTMLPAINT_ZORDER_REPLACE_BACKGROUND = 3,
    HTMLPAINT_ZORDER_BELOW_CONTENT = 4,
    HTMLPAINT_ZORDER_BELOW_FLOW = 5,
    HTMLPAINT_ZORDER_ABOVE_FLOW = 6,
    HTMLPAINT_ZORDER_ABOVE_CONTENT = 7,
    HTMLPAINT_ZORDER_WINDOW_TOP = 8,
};
enum : LONG { HTMLPAINT_DRAW_UPDATEREGION = 0x1, HTMLPAINT_DRAW_USE_XFORM = 0x2 };

struct HTML_PAINTER_INFO {
    LONG lFlags = 0;
    LONG lZOrder = HTMLPAINT_ZORDER_NONE;
    IID iidDrawObject{};  // IID_NULL: drawn on the device context
    RECT rcExpand{};      // how far beyond the element's box it draws
};

// The engine's element corners (what part of a positioned element a drag
// moves).
enum ELEMENT_CORNER : LONG {
    ELEMENT_CORNER_NONE = 0,
    ELEMENT_CORNER_TOP = 1,
    ELEMENT_CORNER_LEFT = 2,
    ELEMENT_CORNER_BOTTOM = 3,
    ELEMENT_CORNER_RIGHT = 4,
    ELEMENT_CORNER_TOPLEFT = 5,
    ELEMENT_CORNER_TOPRIGHT = 6,
    ELEMENT_CORNER_BOTTOMLEFT = 7,
    ELEMENT_CORNER_BOTTOMRIGHT = 8,
};

struct IElementBehaviorSite : IUnknown {
    COM_INTERFACE(IElementBehaviorSite, IUnknown, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0620");
    virtual HRESULT GetElement(IHTMLElement** element) = 0;
    // Asks for Notify(event) once the element's content or the document is
    // ready (both are when a behaviour attaches to a loaded document).
    virtual HRESULT RegisterNotification(LONG event) = 0;
};

struct IElementBehavior : IUnknown {
    COM_INTERFACE(IElementBehavior, IUnknown, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0621");
    virtual HRESULT Init(IElementBehaviorSite* site) = 0;
    virtual HRESULT Notify(LONG event, VARIANT* var) = 0;
    virtual HRESULT Detach() = 0;
};

struct IElementBehaviorFactory : IUnknown {
    COM_INTERFACE(IElementBehaviorFactory, IUnknown, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0622");
    virtual HRESULT FindBehavior(BSTR name, BSTR url, IElementBehaviorSite* site,
                                 IElementBehavior** behavior) = 0;
};

struct IHTMLPainter : IUnknown {
    COM_INTERFACE(IHTMLPainter, IUnknown, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0623");
    // bounds: the element's box in the device context's coordinates.
    virtual HRESULT Draw(RECT bounds, RECT update, LONG drawFlags, HDC hdc, void* drawObject) = 0;
    virtual HRESULT OnResize(SIZE size) = 0;
    virtual HRESULT GetPainterInfo(HTML_PAINTER_INFO* info) = 0;
    virtual HRESULT HitTestPoint(POINT point, BOOL* hit, LONG* partId) = 0;
};

struct IHTMLPaintSite : IUnknown {
    COM_INTERFACE(IHTMLPaintSite, IUnknown, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0624");
    // Read GetPainterInfo again (and redraw).
    virtual HRESULT InvalidatePainterInfo() = 0;
    // A rectangle in the element's coordinates; null: the whole element.
    virtual HRESULT InvalidateRect(RECT* rect) = 0;
};

struct IHTMLEditHost : IUnknown {
    COM_INTERFACE(IHTMLEditHost, IUnknown, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0625");
    // rect: the element's new box in pixels while it is moved (corner none)
    // or resized by `corner`; the host may change it in place.
    virtual HRESULT SnapRect(IHTMLElement* element, RECT* rect, ELEMENT_CORNER corner) = 0;
};

// The service the engine asks its client site for to get the edit host.
inline constexpr GUID SID_SHTMLEditHost = com::MakeGuid("6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0626");
