/*
 * Declares the two halves of an embedding conversation as abstract interfaces, together with the
 * constants and result codes they exchange. The container gives the object its site with
 * SetClientSite and drives it with DoVerb and Close; the object calls back through IOleClientSite
 * to be saved, shown or laid out again. As with other COM interfaces, the order of the virtual
 * methods is a binary contract and must not change.
 */
#pragma once
// Embedding: IOleObject, the object a container creates and activates, and
// IOleClientSite, the container's side of one embedded object. Monikers,
// data objects, verb lists and advise sinks appear only as pointer types;
// the editor neither offers nor asks for them (members taking them answer
// E_NOTIMPL).
#include "platform/com/OleTypes.h"
#include "platform/com/Unknown.h"

struct IMoniker;
// Left as a declaration because OleDataObject.h, which defines it, includes this header; including
// that one here would make a cycle. It also relies on the IAdviseSink and IEnumSTATDATA
// declarations below.
struct IDataObject;
struct IEnumOLEVERB;
struct IEnumSTATDATA;
struct IAdviseSink;
struct IOleContainer;
struct IOleClientSite;

// DoVerb's standard verbs.
constexpr LONG OLEIVERB_PRIMARY = 0;
// The standard verbs are zero and negative, which leaves positive numbers for verbs an object
// defines itself. A verb must therefore stay a signed LONG.
constexpr LONG OLEIVERB_SHOW = -1;
constexpr LONG OLEIVERB_OPEN = -2;
constexpr LONG OLEIVERB_HIDE = -3;
constexpr LONG OLEIVERB_UIACTIVATE = -4;
constexpr LONG OLEIVERB_INPLACEACTIVATE = -5;
constexpr LONG OLEIVERB_DISCARDUNDOSTATE = -6;

// Close's options.
constexpr DWORD OLECLOSE_SAVEIFDIRTY = 0;
constexpr DWORD OLECLOSE_NOSAVE = 1;
constexpr DWORD OLECLOSE_PROMPTSAVE = 2;

// GetUserType's forms.
constexpr DWORD USERCLASSTYPE_FULL = 1;
constexpr DWORD USERCLASSTYPE_SHORT = 2;
constexpr DWORD USERCLASSTYPE_APPNAME = 3;

// GetMoniker's arguments.
constexpr DWORD OLEGETMONIKER_ONLYIFTHERE = 1;
constexpr DWORD OLEGETMONIKER_FORCEASSIGN = 2;
constexpr DWORD OLEWHICHMK_CONTAINER = 1;
constexpr DWORD OLEWHICHMK_OBJREL = 2;
constexpr DWORD OLEWHICHMK_OBJFULL = 3;

// GetMiscStatus flags.
constexpr DWORD OLEMISC_RECOMPOSEONRESIZE = 0x1;
// These are bits of one DWORD, to be tested with a mask rather than compared: 0x20180 means
// INSIDEOUT, ACTIVATEWHENVISIBLE and SETCLIENTSITEFIRST together.
constexpr DWORD OLEMISC_CANTLINKINSIDE = 0x10;
constexpr DWORD OLEMISC_INSIDEOUT = 0x80;
constexpr DWORD OLEMISC_ACTIVATEWHENVISIBLE = 0x100;
// Asks the container to call SetClientSite before it loads or initializes the object's state, so
// that the object can already consult its site while loading.
constexpr DWORD OLEMISC_SETCLIENTSITEFIRST = 0x20000;

// Result codes of this family.
constexpr HRESULT OLE_E_ADVISENOTSUPPORTED = static_cast<HRESULT>(0x80040003u);
constexpr HRESULT OLE_E_NOCONNECTION = static_cast<HRESULT>(0x80040004u);
constexpr HRESULT OLE_E_NOT_INPLACEACTIVE = static_cast<HRESULT>(0x80040010u);
constexpr HRESULT OLE_E_USEREG = static_cast<HRESULT>(0x80040001u);
constexpr HRESULT OLE_E_BLANK = static_cast<HRESULT>(0x80040007u);
// A success code, unlike its neighbours: SUCCEEDED() is true for it, so a caller that cares must
// compare for it explicitly. Its low digits match OLEOBJ_E_NOVERBS (0x80040180), not
// OLEOBJ_E_INVALIDVERB (0x80040181).
constexpr HRESULT OLEOBJ_S_INVALIDVERB = 0x00040180;
constexpr HRESULT OLEOBJ_E_NOVERBS = static_cast<HRESULT>(0x80040180u);
constexpr HRESULT OLEOBJ_E_INVALIDVERB = static_cast<HRESULT>(0x80040181u);

struct IOleClientSite : IUnknown {
    COM_INTERFACE(IOleClientSite, IUnknown, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0201");
    virtual HRESULT SaveObject() = 0;
    virtual HRESULT GetMoniker(DWORD dwAssign, DWORD dwWhichMoniker, IMoniker** ppmk) = 0;
    // The container comes back with a reference that the caller must release.
    virtual HRESULT GetContainer(IOleContainer** ppContainer) = 0;
    virtual HRESULT ShowObject() = 0;
    virtual HRESULT OnShowWindow(BOOL fShow) = 0;
    virtual HRESULT RequestNewObjectLayout() = 0;
};

struct IOleObject : IUnknown {
    COM_INTERFACE(IOleObject, IUnknown, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0202");
    // An object that keeps the site holds a reference to it while the container holds the object.
    // Passing null at the end makes the object let go, which breaks that cycle.
    virtual HRESULT SetClientSite(IOleClientSite* pClientSite) = 0;
    virtual HRESULT GetClientSite(IOleClientSite** ppClientSite) = 0;
    virtual HRESULT SetHostNames(LPCOLESTR szContainerApp, LPCOLESTR szContainerObj) = 0;
    virtual HRESULT Close(DWORD dwSaveOption) = 0;
    virtual HRESULT SetMoniker(DWORD dwWhichMoniker, IMoniker* pmk) = 0;
    virtual HRESULT GetMoniker(DWORD dwAssign, DWORD dwWhichMoniker, IMoniker** ppmk) = 0;
    virtual HRESULT InitFromData(IDataObject* pDataObject, BOOL fCreation, DWORD dwReserved) = 0;
    virtual HRESULT GetClipboardData(DWORD dwReserved, IDataObject** ppDataObject) = 0;
    // pActiveSite is the site for this call, while hwndParent and lprcPosRect tell an object that
    // activates in place which window to use and where in its client area to appear.
    virtual HRESULT DoVerb(LONG iVerb, LPMSG lpmsg, IOleClientSite* pActiveSite, LONG lindex,
                           HWND hwndParent, LPCRECT lprcPosRect) = 0;
    virtual HRESULT EnumVerbs(IEnumOLEVERB** ppEnumOleVerb) = 0;
    virtual HRESULT Update() = 0;
    virtual HRESULT IsUpToDate() = 0;
    virtual HRESULT GetUserClassID(CLSID* pClsid) = 0;
    // The string is allocated by the object with the COM task allocator, and the caller frees it.
    virtual HRESULT GetUserType(DWORD dwFormOfType, LPOLESTR* pszUserType) = 0;
    virtual HRESULT SetExtent(DWORD dwDrawAspect, SIZEL* psizel) = 0;
    virtual HRESULT GetExtent(DWORD dwDrawAspect, SIZEL* psizel) = 0;
    // The number stored in *pdwConnection identifies this registration and is what Unadvise takes
    // to end it.
    virtual HRESULT Advise(IAdviseSink* pAdvSink, DWORD* pdwConnection) = 0;
    virtual HRESULT Unadvise(DWORD dwConnection) = 0;
    virtual HRESULT EnumAdvise(IEnumSTATDATA** ppenumAdvise) = 0;
    virtual HRESULT GetMiscStatus(DWORD dwAspect, DWORD* pdwStatus) = 0;
    virtual HRESULT SetColorScheme(LOGPALETTE* pLogpal) = 0;
};
