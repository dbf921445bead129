#pragma once
// The rest of the standard control set a container may ask for:
// ISpecifyPropertyPages (the control's property pages), IQuickActivate
// (site, sinks and ambient state handed over in one call) and IDataObject
// (the control's picture as data). Fonts, undo managers, bind hosts,
// palettes and format descriptions appear only as pointer types.
#include "platform/com/OleObject.h"
#include "platform/com/OleServiceProvider.h"

struct IPropertyNotifySink;
struct IFont;
struct IOleUndoManager;
struct IBindHost;
struct IOleControlSite;
struct IEnumFORMATETC;
struct FORMATETC;
struct STGMEDIUM;

using OLE_COLOR = DWORD;

struct CAUUID {
    ULONG cElems;
    GUID* pElems;
};

struct ISpecifyPropertyPages : IUnknown {
    COM_INTERFACE(ISpecifyPropertyPages, IUnknown, "850B2641-2577-424D-B28F-EF56DEA9D130");
    virtual HRESULT GetPages(CAUUID* pPages) = 0;
};

struct QACONTAINER {
    ULONG cbSize;
    IOleClientSite* pClientSite;
    IAdviseSink* pAdviseSink;
    IPropertyNotifySink* pPropertyNotifySink;
    IUnknown* pUnkEventSink;
    DWORD dwAmbientFlags;
    OLE_COLOR colorFore;
    OLE_COLOR colorBack;
    IFont* pFont;
    IOleUndoManager* pUndoMgr;
    DWORD dwAppearance;
    LONG lcid;
    void* hpal;
    IBindHost* pBindHost;
    IOleControlSite* pOleControlSite;
    IServiceProvider* pServiceProvider;
};

struct QACONTROL {
    ULONG cbSize;
    DWORD dwMiscStatus;
    DWORD dwViewStatus;
    DWORD dwEventCookie;
    DWORD dwPropNotifyCookie;
    DWORD dwPointerActivationPolicy;
};

struct IQuickActivate : IUnknown {
    COM_INTERFACE(IQuickActivate, IUnknown, "850B2641-2577-424D-B28F-EF56DEA9D131");
    virtual HRESULT QuickActivate(QACONTAINER* pQaContainer, QACONTROL* pQaControl) = 0;
    virtual HRESULT SetContentExtent(LPSIZEL pSizel) = 0;
    virtual HRESULT GetContentExtent(LPSIZEL pSizel) = 0;
};

struct IDataObject : IUnknown {
    COM_INTERFACE(IDataObject, IUnknown, "850B2641-2577-424D-B28F-EF56DEA9D132");
    virtual HRESULT GetData(FORMATETC* pformatetcIn, STGMEDIUM* pmedium) = 0;
    virtual HRESULT GetDataHere(FORMATETC* pformatetc, STGMEDIUM* pmedium) = 0;
    virtual HRESULT QueryGetData(FORMATETC* pformatetc) = 0;
    virtual HRESULT GetCanonicalFormatEtc(FORMATETC* pformatectIn, FORMATETC* pformatetcOut) = 0;
    virtual HRESULT SetData(FORMATETC* pformatetc, STGMEDIUM* pmedium, BOOL fRelease) = 0;
    virtual HRESULT EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppenumFormatEtc) = 0;
    virtual HRESULT DAdvise(FORMATETC* pformatetc, DWORD advf, IAdviseSink* pAdvSink,
                            DWORD* pdwConnection) = 0;
    virtual HRESULT DUnadvise(DWORD dwConnection) = 0;
    virtual HRESULT EnumDAdvise(IEnumSTATDATA** ppenumAdvise) = 0;
};
