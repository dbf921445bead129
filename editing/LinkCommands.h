#pragma once
// "Bookmark" (32843) and "Hyperlink" (32860), from the Element tools and the
// context menu: each opens its dialog and then makes or removes the anchors
// (Links.h). Nothing before the engine is ready.
class CNSDIMenuFrameWnd;

namespace editing {

void ShowBookmarkDialog(CNSDIMenuFrameWnd& frame);
void ShowHyperlinkDialog(CNSDIMenuFrameWnd& frame);

void MapLinkCommands(CNSDIMenuFrameWnd& frame);

}  // namespace editing
