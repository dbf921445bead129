// A control's stream form read from random bytes, as a container hands a
// stored control back: it is refused whole or loaded whole, and a refused
// stream leaves the control as it was.
#include <cstdlib>
#include <map>

#include "control/activex/PropertyPersistence.h"
#include "platform/com/ComObject.h"
#include "platform/com/OleMemoryStream.h"
#include "platform/com/Variant.h"

namespace {

// Ten LONG properties reached by identifier, as a control's IDispatch has.
class Properties : public com::ComObject<Properties, IDispatch> {
  public:
    std::map<DISPID, LONG> values;
    HRESULT GetTypeInfoCount(UINT* n) override { return *n = 0, S_OK; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* p, VARIANT* result, EXCEPINFO*,
                   UINT*) override {
        if (id < 1 || id > 10) return DISP_E_MEMBERNOTFOUND;
        if (flags & DISPATCH_PROPERTYPUT) {
            Variant v;
            if (!p || p->cArgs != 1 || FAILED(VariantChangeType(&v, &p->rgvarg[0], 0, VT_I4)))
                return DISP_E_TYPEMISMATCH;
            values[id] = v.lVal;
            return S_OK;
        }
        *static_cast<Variant*>(result) = Variant(int32_t(values[id]));
        return S_OK;
    }
};

const activex::PersistedProperty kList[] = {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5},
                                            {"F", 6}, {"G", 7}, {"H", 8}, {"I", 9}, {"J", 10}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto control = com::MakeCom<Properties>();
    auto stream = com::MakeCom<com::MemoryStream>(
        std::string_view(reinterpret_cast<const char*>(data), size));
    SIZEL extent{7, 7};
    HRESULT hr = activex::LoadFromStream(control.get(), kList, &extent, stream.get());
    if (FAILED(hr) && (!control->values.empty() || extent.cx != 7 || extent.cy != 7))
        std::abort();  // a refused stream changed the control
    if (SUCCEEDED(hr)) {
        // What was loaded saves back to the same bytes it came from.
        auto again = com::MakeCom<com::MemoryStream>();
        if (FAILED(activex::SaveToStream(control.get(), kList, extent, again.get()))) std::abort();
        const auto& bytes = again->bytes();
        if (bytes.size() > size || !std::equal(bytes.begin(), bytes.end(), data)) std::abort();
    }
    return 0;
}
