/*
 * Keeps a container and an offset that a registry may change behind the pointer's back as the tree
 * changes. Construction enters the pointer in the registry and destruction takes it out, so its
 * address has to stay fixed in between. The various moves end in MoveTo, which tests the place
 * before storing it.
 */
#include "platform/html/edit/MarkupPointer.h"

#include "platform/html/dom/Document.h"
#include "platform/html/edit/PointerRegistry.h"

namespace html {

MarkupPointer::MarkupPointer(PointerRegistry* registry) : registry_(registry) {
    if (registry_) registry_->Add(this);
}

MarkupPointer::MarkupPointer(PointerRegistry* registry, Position at) : MarkupPointer(registry) {
    MoveTo(at);
}

MarkupPointer::~MarkupPointer() {
    if (registry_) registry_->Remove(this);
}

Document* MarkupPointer::document() const {
    return registry_ ? registry_->document() : nullptr;
}

// Both fields are written after the tests have passed, so a refused move leaves the old place
// intact. The Ref in container_ keeps the node alive while the pointer rests on it.
bool MarkupPointer::MoveTo(Position p) {
    if (!registry_ || !p.IsValid() || p.node->document() != registry_->document()) return false;
    container_ = p.node;
    offset_ = p.offset;
    return true;
}

bool MarkupPointer::MoveToPointer(const MarkupPointer& other) {
    if (!other.IsPositioned()) return false;
    return MoveTo(other.position());
}

bool MarkupPointer::MoveAdjacentToElement(Element* element, Adjacency where) {
    if (!element || !registry_ || element->document() != registry_->document() ||
        !element->connected())
        return false;
    switch (where) {
        case Adjacency::AfterBegin:
            return MoveTo(Position::StartOf(element));
        case Adjacency::BeforeEnd:
            return MoveTo(Position::EndOf(element));
        case Adjacency::BeforeBegin:
            // Without a parent there is no node whose child offsets could name the place beside
            // the element, so the move fails.
            return element->parent() && MoveTo(Position::Before(element));
        case Adjacency::AfterEnd:
            return element->parent() && MoveTo(Position::After(element));
    }
    return false;
}

void MarkupPointer::Unposition() {
    container_ = nullptr;
    offset_ = 0;
}

Element* MarkupPointer::CurrentScope() const {
    return position().ScopeElement();
}

bool MarkupPointer::SameDocument(const MarkupPointer& other) const {
    return IsPositioned() && other.IsPositioned() && document() == other.document();
}

int MarkupPointer::Compare(const MarkupPointer& other) const {
    return Position::Compare(position(), other.position());
}

}  // namespace html
