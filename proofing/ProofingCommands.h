#pragma once
// The proofing commands of the editor: "Find" (32771) opens the
// "Find / Replace" window, "Check spelling" (32772) runs the spell check
// and its window, "Check spelling on the fly" (32773) switches spell marking
// on and off. MapProofingCommands gives a frame its proofing tools and maps
// the three commands with their update handlers.
//
// The view switches use spell marking through the two functions below: the
// Source view and the Quick View strip the marks, and entering the Design
// view marks the words again while FrameSettings::spellMarking is on.
class CNSDIMenuFrameWnd;

namespace proofing {

void MapProofingCommands(CNSDIMenuFrameWnd& frame);

// On the current frame's document; nothing without a frame or a document.
void MarkMisspelledWords();
void StripSpellMarks();

}  // namespace proofing
