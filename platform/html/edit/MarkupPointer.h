#pragma once
// A live position in one document's tree. It follows every change the way a
// DOM range boundary does: when the content holding it is removed it moves
// to where that content stood, when text before it changes its offset
// shifts, and when something is inserted exactly at it the gravity decides
// whether it stays before (left) or ends up after (right) the new content.
// A pointer only ever rests on a connected node of its own document, or is
// unpositioned.
#include <cstddef>

#include "platform/html/dom/Ref.h"
#include "platform/html/edit/NodeRef.h"
#include "platform/html/edit/Position.h"

namespace html {

class Document;
class Element;
class PointerRegistry;

enum class Gravity { Left, Right };

enum class Adjacency { BeforeBegin, AfterBegin, BeforeEnd, AfterEnd };

class MarkupPointer {
  public:
    explicit MarkupPointer(PointerRegistry* registry);
    MarkupPointer(PointerRegistry* registry, Position at);
    ~MarkupPointer();
    MarkupPointer(const MarkupPointer&) = delete;
    MarkupPointer& operator=(const MarkupPointer&) = delete;

    bool IsPositioned() const { return container_.get() != nullptr; }
    Position position() const { return {container_.get(), offset_}; }
    Node* container() const { return container_.get(); }
    size_t offset() const { return offset_; }
    Document* document() const;

    // False (and nothing moves) for a position that is not valid in this
    // pointer's document.
    bool MoveTo(Position p);
    bool MoveToPointer(const MarkupPointer& other);
    // False for an element of another document, one outside the tree, or
    // (before-begin, after-end) one without a parent.
    bool MoveAdjacentToElement(Element* element, Adjacency where);
    void Unposition();

    // The element that holds the position; null when unpositioned.
    Element* CurrentScope() const;

    Gravity gravity() const { return gravity_; }
    void set_gravity(Gravity g) { gravity_ = g; }

    // -1, 0, 1; both must be positioned in the same document.
    int Compare(const MarkupPointer& other) const;
    bool SameDocument(const MarkupPointer& other) const;

    PointerRegistry* registry() const { return registry_; }

  private:
    friend class PointerRegistry;
    PointerRegistry* registry_;
    NodeRef container_;
    size_t offset_ = 0;
    Gravity gravity_ = Gravity::Left;
    size_t slot_ = 0;  // index in the registry's list
};

}  // namespace html
