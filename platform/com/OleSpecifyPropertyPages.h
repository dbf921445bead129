#pragma once
// ISpecifyPropertyPages: the property pages a control offers its container
// (the identifiers of their classes).
#include "platform/com/Unknown.h"

struct CAUUID {
    ULONG cElems;
    GUID* pElems;
};

struct ISpecifyPropertyPages : IUnknown {
    COM_INTERFACE(ISpecifyPropertyPages, IUnknown, "850B2641-2577-424D-B28F-EF56DEA9D130");
    virtual HRESULT GetPages(CAUUID* pPages) = 0;
};
