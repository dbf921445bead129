#pragma once
// The document's events, the event object and the window, as COM
// interfaces. HTMLDocumentEvents2 is a dispatch interface: sinks get each
// event as Invoke(DISPATCH_METHOD) with its identifier and the event object
// as the one argument, and may answer a boolean false to cancel the engine's
// default action (as setting the event's returnValue to false does).
#include "platform/com/DispatchTable.h"
#include "platform/html/com/Interfaces.h"

// Event identifiers: the stock mouse and key events keep the platform's
// standard identifiers; the others are the engine's own.
enum : DISPID {
    DISPID_HTMLDOCUMENTEVENTS2_ONCLICK = -600,
    DISPID_HTMLDOCUMENTEVENTS2_ONDBLCLICK = -601,
    DISPID_HTMLDOCUMENTEVENTS2_ONKEYDOWN = -602,
    DISPID_HTMLDOCUMENTEVENTS2_ONKEYPRESS = -603,
    DISPID_HTMLDOCUMENTEVENTS2_ONKEYUP = -604,
    DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEDOWN = -605,
    DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEMOVE = -606,
    DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEUP = -607,
    DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU = 1023,
    DISPID_HTMLDOCUMENTEVENTS2_ONSELECTIONCHANGE = 1037,
};

struct HTMLDocumentEvents2 : IDispatch {
    COM_INTERFACE(HTMLDocumentEvents2, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0600");
    static const com::InterfaceInfo& Info();
};

struct IHTMLEventObj : IDispatch {
    COM_INTERFACE(IHTMLEventObj, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0601");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_srcElement(IHTMLElement** element) = 0;
    virtual HRESULT get_altKey(VARIANT_BOOL* v) = 0;
    virtual HRESULT get_ctrlKey(VARIANT_BOOL* v) = 0;
    virtual HRESULT get_shiftKey(VARIANT_BOOL* v) = 0;
    // Boolean false cancels the default action; empty until someone sets it.
    virtual HRESULT put_returnValue(VARIANT v) = 0;
    virtual HRESULT get_returnValue(VARIANT* v) = 0;
    virtual HRESULT put_cancelBubble(VARIANT_BOOL v) = 0;
    virtual HRESULT get_cancelBubble(VARIANT_BOOL* v) = 0;
    virtual HRESULT put_keyCode(LONG v) = 0;
    virtual HRESULT get_keyCode(LONG* v) = 0;
    // 0 none, 1 left, 2 right, 4 middle (or'ed while several are down).
    virtual HRESULT get_button(LONG* v) = 0;
    // The event's name without "on" ("mousemove").
    virtual HRESULT get_type(BSTR* v) = 0;
    // The point in the document window's client coordinates.
    virtual HRESULT get_x(LONG* v) = 0;
    virtual HRESULT get_y(LONG* v) = 0;
    virtual HRESULT get_clientX(LONG* v) = 0;
    virtual HRESULT get_clientY(LONG* v) = 0;
};

struct IHTMLWindow2 : IDispatch {
    COM_INTERFACE(IHTMLWindow2, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0602");
    static const com::InterfaceInfo& Info();
    // Null once the document's object has gone.
    virtual HRESULT get_document(IHTMLDocument2** document) = 0;
    // The event being fired, or null between events.
    virtual HRESULT get_event(IHTMLEventObj** event) = 0;
    // A message box through the prompt service (nothing without one).
    virtual HRESULT alert(BSTR message) = 0;
    virtual HRESULT get_window(IHTMLWindow2** self) = 0;
};
