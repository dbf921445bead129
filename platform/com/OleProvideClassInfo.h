#pragma once
// IProvideClassInfo and IProvideClassInfo2: how a container learns an
// object's class description and, without walking it, the identifier of
// its default event interface (to connect a sink to).
#include "platform/com/OleTypeInfo.h"

constexpr DWORD GUIDKIND_DEFAULT_SOURCE_DISP_IID = 1;

struct IProvideClassInfo : IUnknown {
    COM_INTERFACE(IProvideClassInfo, IUnknown, "850B2641-2577-424D-B28F-EF56DEA9D111");
    virtual HRESULT GetClassInfo(ITypeInfo** ppTI) = 0;
};

struct IProvideClassInfo2 : IProvideClassInfo {
    COM_INTERFACE(IProvideClassInfo2, IProvideClassInfo, "850B2641-2577-424D-B28F-EF56DEA9D112");
    virtual HRESULT GetGUID(DWORD dwGuidKind, GUID* pGUID) = 0;
};
