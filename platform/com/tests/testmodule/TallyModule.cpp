// The test component module: one class, its registration script and the
// four exports, as a real component module has them.
#include "platform/com/ClassFactory.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/Registrar.h"
#include "platform/com/tests/testmodule/Tally.h"

// The extern is needed because a const array at namespace scope otherwise has internal linkage and
// could not refer to a definition in another source file.
extern const char kTallyScript[];

namespace {

class Tally
    : public com::ComObject<Tally, com::DispatchImpl<ITally>, com::ConnectionPointContainerImpl> {
  public:
    Tally() { AddConnectionPoint(_DTallyEvents::iid); }

    HRESULT get_Count(LONG* count) override {
        if (!count) return E_POINTER;
        *count = count_;
        return S_OK;
    }
    HRESULT put_Count(LONG count) override {
        count_ = count;
        // Stored first, then announced: a handler that reads Count back during the event gets the
        // new total.
        FireEvent(_DTallyEvents::iid, DISPID_TALLY_CHANGED, {Variant(count_)});
        return S_OK;
    }
    HRESULT Add(VARIANT amount, LONG* count) override {
        LONG add = 1;
        if (!com::IsMissing(amount)) {
            Variant n;
            // Converts before count_ is touched, so an amount that cannot become a long returns
            // its error with the total unchanged and no event; the string "5" adds 5.
            HRESULT hr = VariantChangeType(&n, &amount, 0, VT_I4);
            if (FAILED(hr)) return hr;
            add = n.lVal;
        }
        // Goes through put_Count so that adding fires the same event; from 3, a missing amount
        // gives 4.
        HRESULT hr = put_Count(count_ + add);
        // A null count is accepted here, unlike in get_Count; the addition has already happened.
        if (SUCCEEDED(hr) && count) *count = count_;
        return hr;
    }

  private:
    LONG count_ = 0;
};

const com::ClassEntry kClasses[] = {com::ClassOf<Tally>(CLSID_Tally)};

}  // namespace

COM_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    return com::GetClassObject(kClasses, clsid, riid, ppv);
}

COM_EXPORT HRESULT DllCanUnloadNow() {
    return com::module::CanUnloadNow();
}

COM_EXPORT HRESULT DllRegisterServer() {
    return com::UpdateRegistryFromScript(reinterpret_cast<const void*>(&DllRegisterServer),
                                         kTallyScript, true);
}

// Runs the same script as DllRegisterServer; only the last argument differs.
COM_EXPORT HRESULT DllUnregisterServer() {
    return com::UpdateRegistryFromScript(reinterpret_cast<const void*>(&DllRegisterServer),
                                         kTallyScript, false);
}
