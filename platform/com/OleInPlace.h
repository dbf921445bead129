/*
 * Declares abstract interfaces and plain structs for in-place activation; nothing here has a body.
 * The window interfaces all derive from IOleWindow, so whichever side holds one can ask for its
 * HWND the same way. The object receives its frame, document window and both rectangles through
 * IOleInPlaceSite::GetWindowContext, and later changes reach it through
 * IOleInPlaceObject::SetObjectRects. The order of the virtual methods fixes the vtable layout, so
 * inserting or reordering one breaks separately built modules that call through these interfaces.
 */
#pragma once
// In-place activation: the object's window (IOleWindow), the object while it
// is active inside its container (IOleInPlaceObject, its windowless form and
// IOleInPlaceActiveObject), and the container's site, frame and document
// window that the object talks back to. The container places the object by
// two rectangles in its window's client coordinates: the object's position
// and the visible (clip) part of it.
#include "platform/com/OleTypes.h"
#include "platform/com/Unknown.h"

struct IDropTarget;
// Declared early because IOleInPlaceUIWindow takes a pointer to it, while its own definition
// further down takes a pointer to IOleInPlaceUIWindow.
struct IOleInPlaceActiveObject;

// Each member is a thickness measured in from that edge, not a coordinate: left 10 and right 10
// reserve twenty units of width, whereas a RECT with those values would be empty.
struct BORDERWIDTHS {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPBORDERWIDTHS = BORDERWIDTHS*;
using LPCBORDERWIDTHS = const BORDERWIDTHS*;

// The six counts alternate between the two owners of a shared menu: elements 0, 2 and 4 belong to
// the container, 1, 3 and 5 to the object.
struct OLEMENUGROUPWIDTHS {
    LONG width[6];
};
using LPOLEMENUGROUPWIDTHS = OLEMENUGROUPWIDTHS*;

// The caller sets cb to the size of the struct before passing it. haccel is the container's
// accelerator table and cAccelEntries the number of entries in it.
struct OLEINPLACEFRAMEINFO {
    UINT cb;
    BOOL fMDIApp;
    HWND hwndFrame;
    HACCEL haccel;
    UINT cAccelEntries;
};
using LPOLEINPLACEFRAMEINFO = OLEINPLACEFRAMEINFO*;

// The cast keeps the top bit, which makes the signed HRESULT negative, so FAILED() is true for
// both codes.
constexpr HRESULT INPLACE_E_NOTUNDOABLE = static_cast<HRESULT>(0x800401A0u);
constexpr HRESULT INPLACE_E_NOTOOLSPACE = static_cast<HRESULT>(0x800401A1u);

struct IOleWindow : IUnknown {
    COM_INTERFACE(IOleWindow, IUnknown, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0210");
    virtual HRESULT GetWindow(HWND* phwnd) = 0;
    virtual HRESULT ContextSensitiveHelp(BOOL fEnterMode) = 0;
};

// This and IOleInPlaceActiveObject derive from IOleWindow separately. A class that inherits both
// has two IOleWindow bases, so a conversion to IOleWindow or IUnknown must name the path it takes.
struct IOleInPlaceObject : IOleWindow {
    COM_INTERFACE(IOleInPlaceObject, IOleWindow, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0211");
    virtual HRESULT InPlaceDeactivate() = 0;
    virtual HRESULT UIDeactivate() = 0;
    virtual HRESULT SetObjectRects(LPCRECT lprcPosRect, LPCRECT lprcClipRect) = 0;
    virtual HRESULT ReactivateAndUndo() = 0;
};

// An object that draws into its container's window instead of owning one:
// the container hands it the messages meant for its area.
struct IOleInPlaceObjectWindowless : IOleInPlaceObject {
    COM_INTERFACE(IOleInPlaceObjectWindowless, IOleInPlaceObject,
                  "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0212");
    // Two results come back: the HRESULT tells whether the object handled the message, and
    // *plResult carries the window procedure's answer.
    virtual HRESULT OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* plResult) = 0;
    virtual HRESULT GetDropTarget(IDropTarget** ppDropTarget) = 0;
};

struct IOleInPlaceUIWindow : IOleWindow {
    COM_INTERFACE(IOleInPlaceUIWindow, IOleWindow, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0213");
    virtual HRESULT GetBorder(LPRECT lprectBorder) = 0;
    virtual HRESULT RequestBorderSpace(LPCBORDERWIDTHS pborderwidths) = 0;
    virtual HRESULT SetBorderSpace(LPCBORDERWIDTHS pborderwidths) = 0;
    virtual HRESULT SetActiveObject(IOleInPlaceActiveObject* pActiveObject,
                                    LPCOLESTR pszObjName) = 0;
};

struct IOleInPlaceFrame : IOleInPlaceUIWindow {
    COM_INTERFACE(IOleInPlaceFrame, IOleInPlaceUIWindow, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0214");
    // The shared menu is built in steps: the container adds its groups here, the object adds its
    // own, SetMenu installs the result, and RemoveMenus later takes the container's groups out
    // again.
    virtual HRESULT InsertMenus(HMENU hmenuShared, LPOLEMENUGROUPWIDTHS lpMenuWidths) = 0;
    virtual HRESULT SetMenu(HMENU hmenuShared, HOLEMENU holemenu, HWND hwndActiveObject) = 0;
    virtual HRESULT RemoveMenus(HMENU hmenuShared) = 0;
    virtual HRESULT SetStatusText(LPCOLESTR pszStatusText) = 0;
    virtual HRESULT EnableModeless(BOOL fEnable) = 0;
    virtual HRESULT TranslateAccelerator(LPMSG lpmsg, WORD wID) = 0;
};

struct IOleInPlaceActiveObject : IOleWindow {
    COM_INTERFACE(IOleInPlaceActiveObject, IOleWindow, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0215");
    virtual HRESULT TranslateAccelerator(LPMSG lpmsg) = 0;
    virtual HRESULT OnFrameWindowActivate(BOOL fActivate) = 0;
    virtual HRESULT OnDocWindowActivate(BOOL fActivate) = 0;
    virtual HRESULT ResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow,
                                 BOOL fFrameWindow) = 0;
    virtual HRESULT EnableModeless(BOOL fEnable) = 0;
};

struct IOleInPlaceSite : IOleWindow {
    COM_INTERFACE(IOleInPlaceSite, IOleWindow, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0216");
    virtual HRESULT CanInPlaceActivate() = 0;
    virtual HRESULT OnInPlaceActivate() = 0;
    virtual HRESULT OnUIActivate() = 0;
    // The interface pointers returned in ppFrame and ppDoc carry references that the caller must
    // release.
    virtual HRESULT GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                     LPRECT lprcPosRect, LPRECT lprcClipRect,
                                     LPOLEINPLACEFRAMEINFO lpFrameInfo) = 0;
    virtual HRESULT Scroll(SIZE scrollExtant) = 0;
    virtual HRESULT OnUIDeactivate(BOOL fUndoable) = 0;
    virtual HRESULT OnInPlaceDeactivate() = 0;
    virtual HRESULT DiscardUndoState() = 0;
    virtual HRESULT DeactivateAndUndo() = 0;
    virtual HRESULT OnPosRectChange(LPCRECT lprcPosRect) = 0;
};
