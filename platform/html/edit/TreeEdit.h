#pragma once
// Structural edits that ranges and the markup services are made of, built
// only from the tree primitives (so the undo history sees every step), and
// keeping live pointers where the content they are in went: a split moves
// the pointers of the moved half along, a wrap or unwrap keeps pointers in
// the moved children.
#include <cstddef>
#include <vector>

#include "platform/html/dom/Ref.h"
#include "platform/html/edit/Position.h"

namespace html {

class Element;
class PointerRegistry;
class Text;

class TreeEdit {
  public:
    explicit TreeEdit(PointerRegistry* registry) : registry_(registry) {}

    // Splits the text at `offset`; the result lies between the two halves
    // (before or after the node when the offset is at an end).
    Position SplitText(Text* text, size_t offset);
    // Splits the element before child `offset` into itself and a shallow
    // copy holding the rest; the result lies between them.
    Position SplitElement(Element* element, size_t offset);
    // Splits every node from p's container up to (not including)
    // `ancestor`, which must hold it; the result is in `ancestor`.
    Position SplitUpTo(Position p, Node* ancestor);
    // The children [begin, end) of `parent` go into `wrapper`, which takes
    // their place.
    void Wrap(Node* parent, size_t begin, size_t end, Element* wrapper);
    // The element's children take its place; the element leaves the tree.
    void Unwrap(Element* element);
    // The nodes wholly between a and b (a <= b), outermost only, in document
    // order: what DeleteContents takes out whole.
    static std::vector<Node*> ContainedNodes(Position a, Position b);
    // Removes what lies between a and b (a <= b), as a DOM range deletes its
    // contents: partly covered elements stay, with their covered part gone.
    void DeleteContents(Position a, Position b);
    // Inserts the nodes at p (splitting text there); returns the position
    // after the last one.
    Position InsertNodes(Position p, const std::vector<Ref<Node>>& nodes);

    // A detached copy (with or without the descendants). Attributes are
    // copied as they are; the copy belongs to the same document.
    static Ref<Node> Clone(const Node* node, bool deep);
    // A detached copy of what lies between a and b, partly covered
    // ancestors included as shallow copies, as children of `into`.
    static void CloneContents(Position a, Position b, Node* into);

  private:
    PointerRegistry* registry_;
};

}  // namespace html
