#include "platform/ui/services/UiServices.h"

#include "platform/ui/Application.h"
#include "platform/ui/services/QtClipboard.h"
#include "platform/ui/services/QtEventLoop.h"
#include "platform/ui/services/UiPromptService.h"

namespace ui {

void InstallEngineServices() {
    static bool installed = false;
    if (installed || !EnsureApplication()) return;
    installed = true;
    // Never destroyed: the engine and its worker threads may use them until
    // the process ends.
    html::EventLoop::Install(new QtEventLoop);
    html::ClipboardService::Install(new QtClipboard);
    html::PromptService::Install(new UiPromptService);
}

}  // namespace ui
