// host.create(progId): a script makes an object of any registered class, as
// a scripting host's object creation does: the ProgID is looked up in the
// registry (following CurVer), the class's module loaded, and the object
// handed to the script through IDispatch. A failure is the creation's own
// code, which the script sees as an exception.
#include "platform/com/Activation.h"
#include "platform/com/Bstr.h"
#include "tools/curat-engine/EngineHost.h"

HRESULT EngineHost::create(BSTR progId, IDispatch** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    const std::string name =
        Bstr(std::u16string_view(progId ? progId : u"", SysStringLen(progId))).Utf8();
    if (name.empty()) return E_INVALIDARG;
    HRESULT hr = com::CreateInstanceByProgId(name, IID_IDispatch, reinterpret_cast<void**>(object));
    if (FAILED(hr)) com::SetErrorDescription("cannot create \"" + name + "\"");
    return hr;
}
