/*
 * Adjusts registered pointers as the document reports its mutations. Insertions are handled after
 * the node is in place, removals while it still has its parent and index, and text changes from
 * the old text and the new length. Code that moves nodes by removing and inserting them can take a
 * record of the pointers first and restore it afterwards. Pointers are kept as bare addresses:
 * they enter and leave the list themselves.
 */
#include "platform/html/edit/PointerRegistry.h"

#include <cstdint>

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Document.h"
#include "platform/html/edit/MarkupPointer.h"

namespace html {

PointerRegistry::PointerRegistry(Document* document) : document_(document) {
    document_->AddObserver(this);
}

// Pointers may outlive the registry. Clearing registry_ keeps their destructors from calling back
// into it, and clearing container_ makes them read as unpositioned.
PointerRegistry::~PointerRegistry() {
    document_->RemoveObserver(this);
    for (MarkupPointer* p : pointers_) {
        p->registry_ = nullptr;
        p->container_ = nullptr;
    }
}

void PointerRegistry::Add(MarkupPointer* p) {
    p->slot_ = pointers_.size();
    pointers_.push_back(p);
}

// The last pointer fills the gap, so removal costs the same however long the list is. With slots 0
// to 4, removing slot 1 moves the pointer of slot 4 there and records its new slot. The order of
// the list therefore means nothing.
void PointerRegistry::Remove(MarkupPointer* p) {
    if (!Registered(p)) return;
    MarkupPointer* last = pointers_.back();
    pointers_[p->slot_] = last;
    last->slot_ = p->slot_;
    pointers_.pop_back();
}

bool PointerRegistry::Registered(const MarkupPointer* p) const {
    return p->slot_ < pointers_.size() && pointers_[p->slot_] == p;
}

std::vector<PointerRegistry::Held> PointerRegistry::HoldInside(const Node* n) const {
    std::vector<Held> out;
    // Each record holds a reference to the container, so the node survives being out of the tree
    // until Restore.
    for (MarkupPointer* p : pointers_)
        if (p->container_ && n->Contains(p->container_.get()))
            out.push_back({p, p->container_, p->offset_});
    return out;
}

std::vector<PointerRegistry::Held> PointerRegistry::HoldAt(const Node* container, size_t from,
                                                           size_t to) const {
    std::vector<Held> out;
    for (MarkupPointer* p : pointers_)
        if (p->container_.get() == container && p->offset_ >= from && p->offset_ <= to)
            out.push_back({p, p->container_, p->offset_});
    return out;
}

void PointerRegistry::Restore(const std::vector<Held>& held) {
    for (const Held& h : held)
        if (Registered(h.pointer)) h.pointer->MoveTo({h.node.get(), h.offset});
}

// The node's index is asked for only when a pointer needs it: after a
// change among many children it costs a renumbering.
void PointerRegistry::DidInsert(Node* node) {
    Node* parent = node->parent();
    size_t at = SIZE_MAX;
    for (MarkupPointer* p : pointers_) {
        if (p->container_.get() != parent) continue;
        if (at == SIZE_MAX) at = node->index();
        // For a node inserted at index 2, offset 3 becomes 4 and offset 1 stays. Offset 2 becomes
        // 3 with right gravity and stays 2 with left gravity.
        if (p->offset_ > at || (p->offset_ == at && p->gravity_ == Gravity::Right)) ++p->offset_;
    }
}

void PointerRegistry::WillRemove(Node* node) {
    Node* parent = node->parent();
    size_t at = SIZE_MAX;
    for (MarkupPointer* p : pointers_) {
        Node* c = p->container_.get();
        if (!c || (c != parent && !node->Contains(c))) continue;
        if (at == SIZE_MAX) at = node->index();
        if (c == parent) {
            // An offset equal to the index stays, since the next sibling slides into that place.
            if (p->offset_ > at) --p->offset_;
        } else {
            // A pointer anywhere in the removed subtree comes out to the gap the node leaves in
            // its parent.
            p->container_ = parent;
            p->offset_ = at;
        }
    }
}

void PointerRegistry::DidChangeText(CharacterData* node, size_t offset,
                                    const std::u16string& removedText, size_t insertedLength) {
    size_t removedEnd = offset + removedText.size();
    for (MarkupPointer* p : pointers_) {
        if (p->container_.get() != node) continue;
        size_t& o = p->offset_;
        bool right = p->gravity_ == Gravity::Right;
        if (o < offset) continue;
        // Take offset 2, three units removed and one inserted, so removedEnd is 5. A pointer at 7
        // goes to 5. One at 4, or at 5 itself, collapses to 2 with left gravity or 3 with right.
        // In a pure insertion a left pointer exactly at the offset stays put.
        if (o > removedEnd)
            o = o - removedText.size() + insertedLength;
        else if (o == offset && !right && removedText.empty())
            continue;
        else
            o = right ? offset + insertedLength : offset;
    }
}

}  // namespace html
