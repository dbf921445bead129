#pragma once
// The design aids' commands: Show or hide tags (32864), Show or hide
// borders (32863), Show/hide grid (32778), Snap to grid (32867) and the
// Properties dialog (32780). Each toggles or edits the frame's settings and
// gives them to the engine; none does anything before the engine is ready.
class CNSDIMenuFrameWnd;

namespace host {

void MapDesignAidCommands(CNSDIMenuFrameWnd& frame);

// The Properties dialog, then the values it took applied.
void ShowPropertiesDialog(CNSDIMenuFrameWnd& frame);

}  // namespace host
