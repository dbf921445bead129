#pragma once
// A boundary point in the tree: a container node and an offset in it (a
// code unit for text and comments, a child index otherwise), as DOM ranges
// use. A plain value: it does not follow changes; MarkupPointer does.
#include <cstddef>

#include "platform/html/dom/Node.h"

namespace html {

class Element;

struct Position {
    Node* node = nullptr;
    size_t offset = 0;

    bool IsNull() const { return node == nullptr; }
    friend bool operator==(const Position& a, const Position& b) {
        return a.node == b.node && a.offset == b.offset;
    }

    static Position Before(const Node* n);
    static Position After(const Node* n);
    static Position StartOf(const Node* n) { return {const_cast<Node*>(n), 0}; }
    static Position EndOf(const Node* n);

    // The largest valid offset in `n`.
    static size_t MaxOffset(const Node* n);
    // Set, connected, and the offset within its node.
    bool IsValid() const;
    // -1, 0 or 1 as a lies before, at or after b (same tree assumed).
    static int Compare(const Position& a, const Position& b);
    // The innermost element holding the position.
    Element* ScopeElement() const;
    // The node right after the position (null at the end of the container
    // or inside character data).
    Node* NodeAfter() const;
};

// The deepest node holding both a and b.
Node* CommonAncestor(const Node* a, const Node* b);

// Blocks as the editor sees them: the engine's block tags and table cells.
bool IsFlowBlock(const Element* e);
// Elements that hold only certain children (rows, cells, items, options),
// never text or inline content of their own.
bool HoldsOnlyStructure(const Element* e);
// Blocks that hold a paragraph's text (P, a heading, PRE, ADDRESS, DT...),
// as opposed to the blocks that hold paragraphs.
bool IsParagraphLike(const Element* e);
// Subtrees whose text nobody sees (scripts, styles, the head).
bool IsHiddenContainer(const Element* e);

}  // namespace html
