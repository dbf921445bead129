/*
 * Declares how a container has an object paint itself and asks about its size, opacity and shape.
 * The three interfaces form one inheritance chain, so an IViewObjectEx pointer also serves for the
 * older calls. Most calls name an aspect, which selects the representation meant. A container can
 * read GetViewStatus first to learn which drawing aspects the object supports, then call Draw, and
 * use the hit tests to route the mouse over objects that are not rectangular.
 */
#pragma once
// Drawing an object for its container: IViewObject (draw into a device
// context, freeze, advise on view changes), IViewObject2 (the extent) and
// IViewObjectEx (flicker-free drawing, hit testing, natural extent).
// Bounds are in the device context's logical units.
#include "platform/com/OleTypes.h"
#include "platform/com/Unknown.h"

struct IAdviseSink;

// One bit per aspect, so SetAdvise can take several at once: content with icon is 1 | 4 = 5.
constexpr DWORD DVASPECT_CONTENT = 1;
constexpr DWORD DVASPECT_THUMBNAIL = 2;
constexpr DWORD DVASPECT_ICON = 4;
constexpr DWORD DVASPECT_DOCPRINT = 8;
constexpr DWORD DVASPECT_OPAQUE = 16;
constexpr DWORD DVASPECT_TRANSPARENT = 32;

constexpr DWORD VIEWSTATUS_OPAQUE = 1;
constexpr DWORD VIEWSTATUS_SOLIDBKGND = 2;
constexpr DWORD VIEWSTATUS_DVASPECTOPAQUE = 4;
constexpr DWORD VIEWSTATUS_DVASPECTTRANSPARENT = 8;

// Unlike the view status bits, these are exclusive values that rise with the strength of the hit;
// compare them with ==, since 3 is not a mix of 1 and 2.
constexpr DWORD HITRESULT_OUTSIDE = 0;
constexpr DWORD HITRESULT_TRANSPARENT = 1;
constexpr DWORD HITRESULT_CLOSE = 2;
constexpr DWORD HITRESULT_HIT = 3;

constexpr DWORD DVEXTENT_CONTENT = 0;
constexpr DWORD DVEXTENT_INTEGRAL = 1;

constexpr HRESULT VIEW_E_DRAW = static_cast<HRESULT>(0x80040140u);
constexpr HRESULT DV_E_DVASPECT = static_cast<HRESULT>(0x8004006Bu);
constexpr HRESULT DV_E_LINDEX = static_cast<HRESULT>(0x80040068u);

// Passed to Draw through pvAspect; the caller sets cb to the structure's size so that the receiver
// can tell which fields are present.
struct DVASPECTINFO {
    ULONG cb;
    DWORD dwFlags;
};

struct DVEXTENTINFO {
    ULONG cb;
    DWORD dwExtentMode;
    SIZEL sizelProposed;
};

// Called now and then during a long Draw; false stops the drawing.
using ContinueDrawing = BOOL (*)(ULONG_PTR dwContinue);

struct IViewObject : IUnknown {
    COM_INTERFACE(IViewObject, IUnknown, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0240");
    // lprcWBounds matters only when hdcDraw is a metafile context and is null otherwise.
    // pfnContinue may be null, and dwContinue is handed back to it untouched.
    virtual HRESULT Draw(DWORD dwDrawAspect, LONG lindex, void* pvAspect, DVTARGETDEVICE* ptd,
                         HDC hdcTargetDev, HDC hdcDraw, LPCRECTL lprcBounds, LPCRECTL lprcWBounds,
                         ContinueDrawing pfnContinue, ULONG_PTR dwContinue) = 0;
    virtual HRESULT GetColorSet(DWORD dwDrawAspect, LONG lindex, void* pvAspect,
                                DVTARGETDEVICE* ptd, HDC hicTargetDev, LOGPALETTE** ppColorSet) = 0;
    // The value stored in pdwFreeze is the key for the matching Unfreeze; losing it leaves the
    // view frozen.
    virtual HRESULT Freeze(DWORD dwDrawAspect, LONG lindex, void* pvAspect, DWORD* pdwFreeze) = 0;
    virtual HRESULT Unfreeze(DWORD dwFreeze) = 0;
    // There is one view connection per object: a new sink replaces the earlier one, and null ends
    // it.
    virtual HRESULT SetAdvise(DWORD aspects, DWORD advf, IAdviseSink* pAdvSink) = 0;
    virtual HRESULT GetAdvise(DWORD* pAspects, DWORD* pAdvf, IAdviseSink** ppAdvSink) = 0;
};

struct IViewObject2 : IViewObject {
    COM_INTERFACE(IViewObject2, IViewObject, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0241");
    // The size is in hundredths of a millimetre, not pixels: 2540 is one inch, or 96 pixels at 96
    // dpi.
    virtual HRESULT GetExtent(DWORD dwDrawAspect, LONG lindex, DVTARGETDEVICE* ptd,
                              LPSIZEL lpsizel) = 0;
};

struct IViewObjectEx : IViewObject2 {
    COM_INTERFACE(IViewObjectEx, IViewObject2, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0242");
    virtual HRESULT GetRect(DWORD dwAspect, LPRECTL pRect) = 0;
    virtual HRESULT GetViewStatus(DWORD* pdwStatus) = 0;
    // The return value tells only whether the test ran; a miss is still a success, with
    // HITRESULT_OUTSIDE in pHitResult.
    virtual HRESULT QueryHitPoint(DWORD dwAspect, LPCRECT pRectBounds, POINT ptlLoc,
                                  LONG lCloseHint, DWORD* pHitResult) = 0;
    virtual HRESULT QueryHitRect(DWORD dwAspect, LPCRECT pRectBounds, LPCRECT pRectLoc,
                                 LONG lCloseHint, DWORD* pHitResult) = 0;
    virtual HRESULT GetNaturalExtent(DWORD dwAspect, LONG lindex, DVTARGETDEVICE* ptd,
                                     HDC hicTargetDev, DVEXTENTINFO* pExtentInfo,
                                     LPSIZEL pSizel) = 0;
};
