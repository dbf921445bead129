#pragma once
// The editor's three process-wide engine references: the browser, its
// command target and the current document. One editor per process; only
// the browser host sets and clears them, everyone else reads them and
// treats a missing one as "engine not ready". The browser is held as
// IUnknown: tools without a browser (curat-tidy, tests of the editing
// code) stand the document in for it, and callers that need its
// IWebBrowser2 query for it.
#include "platform/com/ComPtr.h"
#include "platform/com/OleCommandTarget.h"
#include "platform/html/com/Interfaces.h"

namespace host {

struct EngineReferences {
    ComPtr<IUnknown> browser;
    ComPtr<IOleCommandTarget> commandTarget;
    ComPtr<IHTMLDocument2> document;
};

// The process-wide references (set by the browser host).
EngineReferences& Engine();

// All three present.
bool EngineReady();

// Drops all three, as the browser host does when it goes away.
void ClearEngine();

}  // namespace host
