// The module's four exports: its classes, their registration (the type
// library and the four registration scripts, in one registry transaction)
// and the unload check.
#include "control/Curator.h"
#include "control/EditorFrame.h"
#include "host/DesignSurface.h"
#include "host/Grid.h"
#include "host/NEditor.h"
#include "host/Snap.h"
#include "platform/base/Paths.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/Registrar.h"

extern const char kCuratorScript[];
extern const char kNEditorScript[];
extern const char kGridScript[];
extern const char kSnapScript[];

namespace {

const com::ClassEntry kClasses[] = {
    com::ClassOf<control::Curator>(CLSID_Curator),
    com::ClassOf<host::NEditor>(CLSID_NEditor),
    com::ClassOf<host::Grid>(CLSID_Grid),
    com::ClassOf<host::Snap>(CLSID_Snap),
};

const char* const kScripts[] = {kCuratorScript, kNEditorScript, kGridScript, kSnapScript};

HRESULT UpdateRegistration(bool registering) {
    const void* self = reinterpret_cast<const void*>(&UpdateRegistration);
    registry::Transaction transaction;
    if (transaction.status() != ERROR_SUCCESS) return HRESULT_FROM_WIN32(transaction.status());
    HRESULT hr = registering ? com::RegisterTypeLibrary(CuratTypeLibrary(), base::ModulePath(self))
                             : com::UnregisterTypeLibrary(CuratTypeLibrary());
    for (const char* script : kScripts) {
        if (FAILED(hr)) break;
        hr = com::UpdateRegistryFromScript(self, script, registering);
    }
    if (FAILED(hr)) return hr;  // the transaction rolls back
    const LONG committed = transaction.Commit();
    return committed == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(committed);
}

}  // namespace

COM_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    // Every object of the module is made through here, so the control finds
    // its editor frame, and the frame its design surface, before the first
    // one exists.
    control::SetFrameFactory(&control::EditorFrame::Create);
    host::InstallDesignSurface();
    return com::GetClassObject(kClasses, clsid, riid, ppv);
}

COM_EXPORT HRESULT DllCanUnloadNow() {
    return com::module::CanUnloadNow();
}

COM_EXPORT HRESULT DllRegisterServer() {
    return UpdateRegistration(true);
}

COM_EXPORT HRESULT DllUnregisterServer() {
    return UpdateRegistration(false);
}
