#pragma once
// The editor's three process-wide engine references: the browser, its
// command target and the current document. One editor per process; only
// the browser host sets and clears them, everyone else reads them and
// treats a missing one as "engine not ready".
#include "platform/com/ComPtr.h"
#include "platform/com/OleCommandTarget.h"
#include "platform/html/browser/BrowserInterfaces.h"
#include "platform/html/com/Interfaces.h"

namespace host {

struct EngineReferences {
    ComPtr<IWebBrowser2> browser;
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
