// The speller's component module: the application class, whose creation
// fails as a word processor that cannot start when no dictionary is found,
// and the four exports.
#include "platform/com/ClassFactory.h"
#include "platform/com/Registrar.h"
#include "platform/speller/WordObjects.h"

extern const char kSpellerScript[];

namespace {

using speller::SpellEngine;

class ApplicationFactory : public com::ComObject<ApplicationFactory, IClassFactory> {
  public:
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        std::shared_ptr<SpellEngine> engine = SpellEngine::ForProcess(nullptr);
        if (!engine) return CO_E_SERVER_EXEC_FAILURE;
        auto session = std::make_shared<speller::WordSession>(std::move(engine));
        return com::MakeCom<speller::WordApplication>(std::move(session))
            ->QueryInterface(riid, ppv);
    }
    HRESULT LockServer(BOOL lock) override {
        lock ? com::module::Lock() : com::module::Unlock();
        return S_OK;
    }
};

HRESULT CreateApplicationFactory(REFIID riid, void** ppv) {
    return com::MakeCom<ApplicationFactory>()->QueryInterface(riid, ppv);
}

const com::ClassEntry kClasses[] = {{&CLSID_WordApplication, &CreateApplicationFactory}};

}  // namespace

COM_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    return com::GetClassObject(kClasses, clsid, riid, ppv);
}

// The loaded dictionary and the suggestions found stay for the process, as
// a word processor stays running: once an application has been made, the
// module is not unloaded.
COM_EXPORT HRESULT DllCanUnloadNow() {
    if (SpellEngine::Loaded()) return S_FALSE;
    return com::module::CanUnloadNow();
}

COM_EXPORT HRESULT DllRegisterServer() {
    return com::UpdateRegistryFromScript(reinterpret_cast<const void*>(&DllRegisterServer),
                                         kSpellerScript, true);
}

COM_EXPORT HRESULT DllUnregisterServer() {
    return com::UpdateRegistryFromScript(reinterpret_cast<const void*>(&DllRegisterServer),
                                         kSpellerScript, false);
}
