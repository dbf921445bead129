/*
 * Chooses anew on each call; the fallback keeps its contents while another clipboard is installed.
 */
#include "platform/html/services/ClipboardService.h"

#include "platform/html/services/InProcessClipboard.h"

namespace html {

ClipboardService& ClipboardService::Get() {
    static InProcessClipboard* local = new InProcessClipboard;
    if (ClipboardService* s = Installed()) return *s;
    return *local;
}

}  // namespace html
