#pragma once
#include "IconCanvas.h"

// Draws the button image of `command` on a canvas of the toolbar's image
// size; false for a command that has no image, which stops the build.
bool DrawButton(unsigned command, IconCanvas& c);

// The module's other pictures: the control's toolbox image (resource 102,
// 16 x 15) and the browse-button icon (resource 124, 16 x 16).
void DrawToolboxImage(IconCanvas& c);
void DrawBrowseIcon(IconCanvas& c);

// A tag glyph: `name` is the image's file name (pbgn.gif ...), the canvas its size.
bool DrawGlyph(std::string_view name, IconCanvas& c);

// The spell marks' wavy underline tile (bwave.png).
void DrawWave(IconCanvas& c);
