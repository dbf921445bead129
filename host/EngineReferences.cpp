#include "host/EngineReferences.h"

namespace host {

EngineReferences& Engine() {
    // Never destroyed: a module unloaded at exit must not release COM
    // objects whose own module may already be gone.
    static EngineReferences* refs = new EngineReferences;
    return *refs;
}

bool EngineReady() {
    const EngineReferences& e = Engine();
    return e.browser && e.commandTarget && e.document;
}

void ClearEngine() {
    EngineReferences& e = Engine();
    e.document = nullptr;
    e.commandTarget = nullptr;
    e.browser = nullptr;
}

}  // namespace host
