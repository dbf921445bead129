#pragma once
// The "Position tools" commands: Make absolute (32866), Absolute mode
// (32779), Lock element (32875) and the six layering commands (32876 to
// 32881). Positioning itself is the engine's; the layers are the editor's
// own (Layering.h). The grid and snap buttons on the same toolbar are the
// design aids' (host/DesignAidCommands.h).
class CNSDIMenuFrameWnd;

namespace editing {

void MapPositionCommands(CNSDIMenuFrameWnd& frame);

}  // namespace editing
