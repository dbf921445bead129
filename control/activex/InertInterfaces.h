#pragma once
// Interfaces of the standard control set that have no work on this
// platform: the controls have no property pages (an empty list) and offer
// no data formats (IDataObject answers E_NOTIMPL throughout). They answer
// QueryInterface so containers that ask find what they expect.
#include "control/activex/Implements.h"
#include "platform/com/OleDataObject.h"
#include "platform/com/OleSpecifyPropertyPages.h"

namespace activex {

class SpecifyPropertyPagesImpl : public ISpecifyPropertyPages {
  public:
    ACTIVEX_IMPLEMENTS(ISpecifyPropertyPages);

    HRESULT GetPages(CAUUID* pages) override {
        if (!pages) return E_POINTER;
        pages->cElems = 0, pages->pElems = nullptr;
        return S_OK;
    }
};

class DataObjectImpl : public IDataObject {
  public:
    ACTIVEX_IMPLEMENTS(IDataObject);

    HRESULT GetData(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
    HRESULT GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT EnumFormatEtc(DWORD, IEnumFORMATETC** formats) override {
        if (formats) *formats = nullptr;
        return E_NOTIMPL;
    }
    HRESULT DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD* connection) override {
        if (connection) *connection = 0;
        return E_NOTIMPL;
    }
    HRESULT DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT EnumDAdvise(IEnumSTATDATA** advise) override {
        if (advise) *advise = nullptr;
        return E_NOTIMPL;
    }
};

}  // namespace activex
