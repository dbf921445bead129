#pragma once
// The stretch of the document a formatting command works on: two live
// pointers that keep their place through the command's splits and wraps
// (the start stays before the content, the end after it), made from the
// selection. When the command is done it selects them again, so a second
// command (a toggle taken back) works on the same text; a caret that stood
// for its word stays a caret, so what is typed next goes in beside it
// rather than over the word.
#include <memory>
#include <vector>

#include "platform/html/edit/EditContext.h"

namespace html {

class FormatRange {
  public:
    // The selection (a control selection: its elements). With `wordAtCaret`
    // a caret inside a word stands for the word. Null without a body.
    static std::unique_ptr<FormatRange> FromSelection(EditContext& context, bool wordAtCaret);
    FormatRange(EditContext& context, Position a, Position b);

    EditContext& context() const { return context_; }
    Position start() const { return start_.position(); }
    Position end() const { return end_.position(); }
    bool collapsed() const { return start() == end(); }
    void Set(Position a, Position b);
    void SetStart(Position p) { start_.MoveTo(p); }
    void SetEnd(Position p) { end_.MoveTo(p); }

    // Splits the text at both ends, so every text node lies wholly inside
    // or wholly outside.
    void SplitEnds();
    // Moves each end out of inline elements it stands at the edge of, so an
    // element whose whole content is covered is covered itself.
    void Lift();
    // The nodes wholly inside, outermost only, in document order.
    std::vector<Node*> Contained() const;
    // Every text node inside that a reader sees (not in a script or style),
    // white space alone included only when `withBlank`; text the ends cut
    // through counts as inside. Changes nothing.
    std::vector<Text*> Texts(bool withBlank) const;
    // The text (white space alone left out) and the replaced elements
    // inside, in document order. Changes nothing.
    std::vector<Node*> Anchors() const;
    // Makes the range the selection (a text selection, even over an image),
    // or puts the caret back where it stood for its word.
    void Select();

  private:
    EditContext& context_;
    MarkupPointer start_, end_;
    MarkupPointer caret_;  // positioned when a caret stands for its word
};

// Text a reader sees, as opposed to the white space between blocks.
bool IsBlank(const Text* text);
// Elements a reader sees that hold no text (an image, a form control).
bool IsReplaced(const Element* e);

}  // namespace html
