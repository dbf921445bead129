#pragma once
// IServiceProvider: how an embedded object asks its site for a service the
// site may hand out (the editor's edit host, for one), by service identifier
// and interface.
#include "platform/com/Unknown.h"

struct IServiceProvider : IUnknown {
    COM_INTERFACE(IServiceProvider, IUnknown, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0230");
    virtual HRESULT QueryService(REFGUID guidService, REFIID riid, void** ppvObject) = 0;
};
