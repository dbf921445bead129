#pragma once
// The module's type library CURATLib 1.0: its five interfaces in their
// member order, and the identifiers of the library and the four classes.
// The identifiers are fixed for good: registration, the class objects and
// the type library all use these.
#include "platform/com/DispatchTable.h"
#include "platform/com/TypeLibrary.h"

struct ICurator : IDispatch {
    COM_INTERFACE(ICurator, IDispatch, "DE65310E-FAE1-491D-888C-6C6D6E5E25FF");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_MainBar(LONG* value) = 0;
    virtual HRESULT put_MainBar(LONG value) = 0;
    virtual HRESULT get_FormatBar(LONG* value) = 0;
    virtual HRESULT put_FormatBar(LONG value) = 0;
    virtual HRESULT get_LookBar(LONG* value) = 0;
    virtual HRESULT put_LookBar(LONG value) = 0;
    virtual HRESULT get_ElementBar(LONG* value) = 0;
    virtual HRESULT put_ElementBar(LONG value) = 0;
    virtual HRESULT get_TableBar(LONG* value) = 0;
    virtual HRESULT put_TableBar(LONG value) = 0;
    virtual HRESULT get_PositionBar(LONG* value) = 0;
    virtual HRESULT put_PositionBar(LONG value) = 0;
    virtual HRESULT get_SpecialSymbolsBar(LONG* value) = 0;
    virtual HRESULT put_SpecialSymbolsBar(LONG value) = 0;
    virtual HRESULT get_FormsBar(LONG* value) = 0;
    virtual HRESULT put_FormsBar(LONG value) = 0;
    virtual HRESULT get_FileBar(LONG* value) = 0;
    virtual HRESULT put_FileBar(LONG value) = 0;
    virtual HRESULT get_ShowTabs(LONG* value) = 0;
    virtual HRESULT put_ShowTabs(LONG value) = 0;
    virtual HRESULT GetHTMLSource(LONG bBodyOnly, BSTR* source) = 0;
    virtual HRESULT SetHTMLSource(LONG bBodyOnly, BSTR source) = 0;
    virtual HRESULT InsertHTML(BSTR source) = 0;
    virtual HRESULT SetBaseURL(BSTR bsURL) = 0;
    virtual HRESULT InsertImage(BSTR bsURL, VARIANT bsAltText, VARIANT bsAlign, VARIANT vBorder,
                                VARIANT lHSpace, VARIANT lVSpace) = 0;
    virtual HRESULT AddCustomButton(BSTR bsIconPath, BSTR bsJSActionName) = 0;
    virtual HRESULT AddCustomCSS(BSTR bsFilePath) = 0;
};

// The control's events.
struct _DCuratEvents : IDispatch {
    COM_INTERFACE(_DCuratEvents, IDispatch, "A9508211-37E8-4C19-A7F4-FB1B0E9E3291");
    static const com::InterfaceInfo& Info();
};
inline constexpr DISPID DISPID_ONLOADCOMPLETE = 1;

// The grid painter's step (custom, not dual).
struct IGrid : IUnknown {
    COM_INTERFACE(IGrid, IUnknown, "BD8D670F-114C-4EED-8373-F1EC52235470");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_GridSize(LONG* value) = 0;
    virtual HRESULT put_GridSize(LONG value) = 0;
};

// The snapping edit host's settings.
struct ISnap : IDispatch {
    COM_INTERFACE(ISnap, IDispatch, "D16A7E1E-ED75-44DB-B58D-9D0CBD48162F");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_SnapIncrement(LONG* value) = 0;
    virtual HRESULT put_SnapIncrement(LONG value) = 0;
    virtual HRESULT get_SnapOn(LONG* value) = 0;
    virtual HRESULT put_SnapOn(LONG value) = 0;
};

// The browser host control; no members of its own.
struct INEditor : IDispatch {
    COM_INTERFACE(INEditor, IDispatch, "FEB36368-B2BC-4C08-A06C-3A379640D0F6");
    static const com::InterfaceInfo& Info();
};

inline constexpr GUID LIBID_CURATLib = com::MakeGuid("3436D256-6887-4C5F-BAFA-3F485FE8ECE2");
inline constexpr CLSID CLSID_Curator = com::MakeGuid("2AE9AE02-FB78-4AE8-8FD5-7CB271556B3C");
inline constexpr CLSID CLSID_NEditor = com::MakeGuid("CA22E554-A30F-4693-A1EA-1965CF9A1198");
inline constexpr CLSID CLSID_Grid = com::MakeGuid("A563E025-4DF1-4EA9-B48C-9821A2F8F53E");
inline constexpr CLSID CLSID_Snap = com::MakeGuid("87A86303-4C79-4603-81FF-BDE8BE2F8B4D");

// The whole library, as FormatTypeLibrary prints it and registration records it.
const com::TypeLibraryInfo& CuratTypeLibrary();
