#pragma once
// The word processor's automation object model, as far as the editor's
// spell checking drives it: the application, its documents, a document's
// content range and spelling errors, and the suggestions for a word. Every
// interface is dual, and callers reach it by name through IDispatch; the
// identifiers are our own.
#include "platform/com/DispatchTable.h"

struct IWordApplication : IDispatch {
    COM_INTERFACE(IWordApplication, IDispatch, "3F1A1571-71FC-40FE-9DE9-3694F6EE17AE");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_Visible(VARIANT_BOOL* visible) = 0;
    virtual HRESULT put_Visible(VARIANT_BOOL visible) = 0;
    // 0 normal, 1 maximised, 2 minimised.
    virtual HRESULT get_WindowState(LONG* state) = 0;
    virtual HRESULT put_WindowState(LONG state) = 0;
    virtual HRESULT get_Documents(IDispatch** documents) = 0;
    // The dictionaries and modes of the optional arguments are not offered:
    // suggestions always come from the main dictionary.
    virtual HRESULT GetSpellingSuggestions(BSTR word, VARIANT customDictionary,
                                           VARIANT ignoreUppercase, VARIANT mainDictionary,
                                           VARIANT suggestionMode, IDispatch** suggestions) = 0;
    virtual HRESULT Quit(VARIANT saveChanges, VARIANT originalFormat, VARIANT routeDocument) = 0;
};

struct IWordDocuments : IDispatch {
    COM_INTERFACE(IWordDocuments, IDispatch, "5C4EC97C-7BA6-410C-AE1E-451DEB3BCBD5");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_Count(LONG* count) = 0;
    virtual HRESULT Item(LONG index, IDispatch** document) = 0;  // from 1
    virtual HRESULT Add(VARIANT templateName, VARIANT newTemplate, VARIANT documentType,
                        VARIANT visible, IDispatch** document) = 0;
};

struct IWordDocument : IDispatch {
    COM_INTERFACE(IWordDocument, IDispatch, "64A932A1-4193-4D75-AB2C-2CC53753E2A7");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_Content(IDispatch** range) = 0;
    virtual HRESULT Activate() = 0;
    virtual HRESULT get_SpellingErrors(IDispatch** errors) = 0;
    virtual HRESULT get_Saved(VARIANT_BOOL* saved) = 0;
    virtual HRESULT put_Saved(VARIANT_BOOL saved) = 0;
    virtual HRESULT Close(VARIANT saveChanges, VARIANT originalFormat, VARIANT routeDocument) = 0;
};

struct IWordRange : IDispatch {
    COM_INTERFACE(IWordRange, IDispatch, "6773C131-9705-4C80-B548-28F41148BDA2");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_Text(BSTR* text) = 0;
    virtual HRESULT put_Text(BSTR text) = 0;
};

// A read-only collection: the spelling errors (ranges) or the suggestions.
struct IWordList : IDispatch {
    COM_INTERFACE(IWordList, IDispatch, "C81A28ED-DFC5-4AB8-87FE-DB08B8009705");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_Count(LONG* count) = 0;
    virtual HRESULT Item(LONG index, IDispatch** item) = 0;  // from 1
};

struct IWordSuggestion : IDispatch {
    COM_INTERFACE(IWordSuggestion, IDispatch, "857B6964-854E-4ED4-B1AA-742C476B9CB3");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_Name(BSTR* name) = 0;
};

inline constexpr CLSID CLSID_WordApplication =
    com::MakeGuid("CFB579ED-E3D1-415E-BF71-B0A00626C525");

// The server could not start (no dictionary), as the platform reports it.
inline constexpr HRESULT CO_E_SERVER_EXEC_FAILURE = static_cast<HRESULT>(0x80080005u);
// A call on an object of an application that has quit.
inline constexpr HRESULT RPC_E_DISCONNECTED = static_cast<HRESULT>(0x80010108u);
