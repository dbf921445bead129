#pragma once
// Persistence of an object's state: IPersist (its class), IPersistStreamInit
// (to and from a stream) and IPersistPropertyBag (as named values in a
// property bag the container keeps, with IErrorLog for what could not be
// read).
#include "platform/com/Dispatch.h"
#include "platform/com/OleStream.h"

struct IPersist : IUnknown {
    COM_INTERFACE(IPersist, IUnknown, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0260");
    virtual HRESULT GetClassID(CLSID* pClassID) = 0;
};

struct IPersistStreamInit : IPersist {
    COM_INTERFACE(IPersistStreamInit, IPersist, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0261");
    // S_OK when changed since the last save, S_FALSE otherwise.
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(LPSTREAM pStm) = 0;
    virtual HRESULT Save(LPSTREAM pStm, BOOL fClearDirty) = 0;
    virtual HRESULT GetSizeMax(ULARGE_INTEGER* pCbSize) = 0;
    virtual HRESULT InitNew() = 0;
};

struct IErrorLog : IUnknown {
    COM_INTERFACE(IErrorLog, IUnknown, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0262");
    virtual HRESULT AddError(LPCOLESTR pszPropName, EXCEPINFO* pExcepInfo) = 0;
};

struct IPropertyBag : IUnknown {
    COM_INTERFACE(IPropertyBag, IUnknown, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0263");
    // *pVar's type on entry is the type wanted (VT_EMPTY: any); E_INVALIDARG
    // when the bag has no such property.
    virtual HRESULT Read(LPCOLESTR pszPropName, VARIANT* pVar, IErrorLog* pErrorLog) = 0;
    virtual HRESULT Write(LPCOLESTR pszPropName, VARIANT* pVar) = 0;
};

struct IPersistPropertyBag : IPersist {
    COM_INTERFACE(IPersistPropertyBag, IPersist, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0264");
    virtual HRESULT InitNew() = 0;
    virtual HRESULT Load(IPropertyBag* pPropBag, IErrorLog* pErrorLog) = 0;
    virtual HRESULT Save(IPropertyBag* pPropBag, BOOL fClearDirty, BOOL fSaveAllProperties) = 0;
};
