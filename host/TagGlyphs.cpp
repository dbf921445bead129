/*
 * Switches the tag glyphs with a single command to the engine's command target, the glyph table
 * travelling as the input argument when they are turned on.
 */
#include "host/TagGlyphs.h"

#include "host/EngineReferences.h"
#include "platform/com/Variant.h"
#include "platform/html/commands/CommandIds.h"
#include "resources/GlyphTable.h"

namespace host {

void ShowTagGlyphs(bool on) {
    // Must come first: without the engine there may be no command target to call.
    if (!EngineReady()) return;
    IOleCommandTarget* target = Engine().commandTarget.get();
    if (!on) {
        target->Exec(&CGID_MSHTML, html::IDM_EMPTYGLYPHTABLE, OLECMDEXECOPT_DODEFAULT, nullptr,
                     nullptr);
        return;
    }
    Variant table(resources::GlyphTable());
    target->Exec(&CGID_MSHTML, html::IDM_ADDTOGLYPHTABLE, OLECMDEXECOPT_DODEFAULT, &table, nullptr);
}

}  // namespace host
