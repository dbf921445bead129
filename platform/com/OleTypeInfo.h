/*
 * Declares the interface and plain structures through which a container explores a type at run
 * time. The usual path starts at GetTypeAttr, whose counts bound the indexes for the other calls.
 * From there GetImplTypeFlags and GetRefTypeOfImplType describe one implemented interface, and
 * GetRefTypeInfo turns the resulting handle into another ITypeInfo. Structures obtained this way
 * go back through the matching Release member.
 */
#pragma once
// ITypeInfo, the description of one type of a type library, in the
// platform's member order, with the structures a container reads to find a
// class's interfaces (TYPEATTR, the implemented-type flags). Function and
// variable descriptions, type compilers and type libraries appear only as
// pointer types: our descriptions come from the dispatch tables, and the
// members that would hand those out answer E_NOTIMPL.
#include "platform/com/Dispatch.h"
#include "platform/com/OleTypes.h"

struct ITypeComp;
struct ITypeLib;
struct FUNCDESC;
struct VARDESC;
struct ARRAYDESC;

using HREFTYPE = DWORD;

enum TYPEKIND : INT {
    TKIND_ENUM = 0,
    TKIND_RECORD = 1,
    TKIND_MODULE = 2,
    TKIND_INTERFACE = 3,
    TKIND_DISPATCH = 4,
    TKIND_COCLASS = 5,
    TKIND_ALIAS = 6,
    TKIND_UNION = 7,
};

// The values are separate bits, so they can be tested against a wFlags word: 3 accepts both a
// method call and a property read, as late-bound callers often ask.
enum INVOKEKIND : INT {
    INVOKE_FUNC = 1,
    INVOKE_PROPERTYGET = 2,
    INVOKE_PROPERTYPUT = 4,
    INVOKE_PROPERTYPUTREF = 8,
};

constexpr WORD TYPEFLAG_FAPPOBJECT = 0x1;
constexpr WORD TYPEFLAG_FCANCREATE = 0x2;
constexpr WORD TYPEFLAG_FCONTROL = 0x20;
constexpr WORD TYPEFLAG_FDUAL = 0x40;
constexpr WORD TYPEFLAG_FNONEXTENSIBLE = 0x80;
constexpr WORD TYPEFLAG_FOLEAUTOMATION = 0x100;
constexpr WORD TYPEFLAG_FDISPATCHABLE = 0x1000;

// The default event interface carries both FDEFAULT and FSOURCE, 0x1 | 0x2 = 0x3. Testing FDEFAULT
// alone would also match the default incoming interface.
constexpr INT IMPLTYPEFLAG_FDEFAULT = 0x1;
constexpr INT IMPLTYPEFLAG_FSOURCE = 0x2;
constexpr INT IMPLTYPEFLAG_FRESTRICTED = 0x4;
constexpr INT IMPLTYPEFLAG_FDEFAULTVTABLE = 0x8;

// Passed to GetDocumentation in place of a member, it asks about the type itself.
constexpr MEMBERID MEMBERID_NIL = -1;

// vt tells which union member is valid: a pointer type uses lptdesc, a C array lpadesc and a
// user-defined type hreftype. Reading the union before checking vt can follow a handle as if it
// were a pointer.
struct TYPEDESC {
    union {
        TYPEDESC* lptdesc;
        ARRAYDESC* lpadesc;
        HREFTYPE hreftype;
    };
    VARTYPE vt;
};

struct IDLDESC {
    ULONG_PTR dwReserved;
    USHORT wIDLFlags;
};

struct TYPEATTR {
    GUID guid;
    LCID lcid;
    DWORD dwReserved;
    MEMBERID memidConstructor;
    MEMBERID memidDestructor;
    LPOLESTR lpstrSchema;
    ULONG cbSizeInstance;
    TYPEKIND typekind;
    WORD cFuncs;
    WORD cVars;
    // Bounds the index of GetRefTypeOfImplType and GetImplTypeFlags: with 3, the valid indexes are
    // 0 to 2.
    WORD cImplTypes;
    WORD cbSizeVft;
    WORD cbAlignment;
    WORD wTypeFlags;
    WORD wMajorVerNum;
    WORD wMinorVerNum;
    // Has meaning only when typekind is TKIND_ALIAS.
    TYPEDESC tdescAlias;
    IDLDESC idldescType;
};

struct ITypeInfo : IUnknown {
    COM_INTERFACE(ITypeInfo, IUnknown, "850B2641-2577-424D-B28F-EF56DEA9D110");
    // Released with ReleaseTypeAttr.
    virtual HRESULT GetTypeAttr(TYPEATTR** ppTypeAttr) = 0;
    virtual HRESULT GetTypeComp(ITypeComp** ppTComp) = 0;
    virtual HRESULT GetFuncDesc(UINT index, FUNCDESC** ppFuncDesc) = 0;
    virtual HRESULT GetVarDesc(UINT index, VARDESC** ppVarDesc) = 0;
    // The caller supplies room for cMaxNames strings, reads the number filled from pcNames and
    // frees those strings.
    virtual HRESULT GetNames(MEMBERID memid, BSTR* rgBstrNames, UINT cMaxNames, UINT* pcNames) = 0;
    // The handle means something only to the type info that gave it; resolve it with
    // GetRefTypeInfo on the same object.
    virtual HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* pRefType) = 0;
    virtual HRESULT GetImplTypeFlags(UINT index, INT* pImplTypeFlags) = 0;
    virtual HRESULT GetIDsOfNames(LPOLESTR* rgszNames, UINT cNames, MEMBERID* pMemId) = 0;
    virtual HRESULT Invoke(void* pvInstance, MEMBERID memid, WORD wFlags, DISPPARAMS* pDispParams,
                           VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) = 0;
    virtual HRESULT GetDocumentation(MEMBERID memid, BSTR* pBstrName, BSTR* pBstrDocString,
                                     DWORD* pdwHelpContext, BSTR* pBstrHelpFile) = 0;
    virtual HRESULT GetDllEntry(MEMBERID memid, INVOKEKIND invKind, BSTR* pBstrDllName,
                                BSTR* pBstrName, WORD* pwOrdinal) = 0;
    virtual HRESULT GetRefTypeInfo(HREFTYPE hRefType, ITypeInfo** ppTInfo) = 0;
    virtual HRESULT AddressOfMember(MEMBERID memid, INVOKEKIND invKind, void** ppv) = 0;
    virtual HRESULT CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppvObj) = 0;
    virtual HRESULT GetMops(MEMBERID memid, BSTR* pBstrMops) = 0;
    virtual HRESULT GetContainingTypeLib(ITypeLib** ppTLib, UINT* pIndex) = 0;
    // Returns nothing, so a failure cannot be reported; pass the pointer to the same object whose
    // GetTypeAttr produced it.
    virtual void ReleaseTypeAttr(TYPEATTR* pTypeAttr) = 0;
    virtual void ReleaseFuncDesc(FUNCDESC* pFuncDesc) = 0;
    virtual void ReleaseVarDesc(VARDESC* pVarDesc) = 0;
};
