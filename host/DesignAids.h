#pragma once
// The design view's aids besides the tag glyphs (TagGlyphs.h): visible
// outlines for zero-width borders and the dotted grid over the body. Each
// does nothing when the engine is not ready or the body cannot be reached.
namespace host {

// The engine's show-zero-borders-at-design-time command with `on`.
void ShowZeroBorders(bool on);

// Attaches a new grid to the current document's body (its step the frame's
// snap increment) or removes the one attached, keeping the behaviour's
// cookie in the frame and the grid as CurrentGrid().
void ApplyGrid(bool on);

}  // namespace host
