#pragma once
// What one application object and everything it handed out share: the
// spelling engine, the open documents, and whether the application has
// quit (after which every object of it refuses calls, as a server that
// has gone away does).
#include <memory>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/speller/SpellEngine.h"
#include "platform/speller/WordInterfaces.h"

namespace speller {

class WordDocument;

struct WordSession {
    explicit WordSession(std::shared_ptr<SpellEngine> e) : engine(std::move(e)) {}
    // S_OK while the application runs.
    HRESULT Check() const { return quit ? RPC_E_DISCONNECTED : S_OK; }

    std::shared_ptr<SpellEngine> engine;
    // Open documents, owned here until closed; the application object
    // empties the list when it quits or goes, so documents holding the
    // session make no lasting cycle.
    std::vector<ComPtr<WordDocument>> documents;
    bool quit = false;
};

}  // namespace speller
