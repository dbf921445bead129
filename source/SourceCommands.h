#pragma once
// The Source view's part of the editor: the view switches and the Tidy
// windows put into a frame's view container, and the commands "View as
// HTML" (32857), "Browse mode" (32869), "Do TIDY" (32894) and "TIDY
// configuration" (32781), with the go-to-position message and the timer's
// pending refresh. Called once for each frame the control creates.
class CNSDIMenuFrameWnd;

void MapSourceCommands(CNSDIMenuFrameWnd& frame);
