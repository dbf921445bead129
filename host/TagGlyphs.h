#pragma once
// The tag glyphs of the design view: small images the engine draws at tags
// that are otherwise invisible, from the module's glyph table.
namespace host {

// With on, gives the engine the whole glyph table (add-to-glyph-table);
// without, empties it. Nothing when the engine is not ready.
void ShowTagGlyphs(bool on);

}  // namespace host
