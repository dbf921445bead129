/*
 * Walks the tree in document order and compares the links between each node and its children,
 * returning a message for the first mismatch. Live pointers are examined only after the whole tree
 * has passed, so their positions are judged against links already found to agree.
 */
#include "platform/html/edit/TreeCheck.h"

#include "platform/html/dom/Document.h"
#include "platform/html/edit/MarkupPointer.h"
#include "platform/html/edit/PointerRegistry.h"

namespace html {

std::string TreeCheck::Check(const Document* document, const PointerRegistry* pointers) {
    for (const Node* n = document; n; n = n->NextInOrder()) {
        if (!n->connected()) return "a node in the tree is not connected";
        if (n->document() != document) return "a node of another document";
        if ((n->IsCharacterData() || n->type() == NodeType::DocumentType) && n->HasChildren())
            return "character data with children";
        if (const Element* e = AsElement(n); e && IsVoidTag(e->tagId()) && e->HasChildren())
            return "a void element with children";
        size_t i = 0;
        const Node* prev = nullptr;
        // The children are walked by sibling links while `i` counts them, so the links are
        // compared with the answers by number: for the third child, index() must be 2 and
        // childAt(2) must be that same node.
        for (const Node* c = n->firstChild(); c; c = c->nextSibling(), ++i) {
            if (c->parent() != n) return "a child whose parent is another node";
            if (c->previousSibling() != prev) return "sibling links disagree";
            if (c->index() != i || n->childAt(i) != c) return "a child index is wrong";
            if (c->IsDocument()) return "a document inside the tree";
            prev = c;
        }
        if (i != n->childCount() || n->lastChild() != prev) return "child count is wrong";
    }
    if (pointers) {
        for (const MarkupPointer* p : pointers->pointers()) {
            // An unpositioned pointer has no place to verify.
            if (!p->IsPositioned()) continue;
            if (p->document() != document) return "a pointer of another document";
            if (!p->position().IsValid()) return "a pointer outside the tree or past its node";
        }
    }
    return {};
}

}  // namespace html
