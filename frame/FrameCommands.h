#pragma once
// The commands the frame handles itself, and the enabling rule of every
// command, put into a new frame's command map: the toolbar toggles; the
// user buttons (500 to 600); the drop-down menus of 32851 and 32789; and
// those commands of later parts that are nothing but one engine command
// (the clipboard, undo and redo, select all and delete; bold, italic,
// underline, alignment, indent and outdent, the two lists; the colour
// buttons' button parts; horizontal line, image, print) or one call of the
// browser (stop, refresh). A part built later maps its own handler over
// any of these.
class CNSDIMenuFrameWnd;

void MapFrameCommands(CNSDIMenuFrameWnd& frame);
