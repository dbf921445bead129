/*
 * Keeps a node's children in one of three shapes: a lone pointer, a flat block with a header in
 * its first slot, or a ChunkedChildren for long lists. Insert and Erase switch shape as the count
 * changes, and a bit in size_ marks the chunked one. In the flat block, children cache their index
 * and the header's `stale` mark says that those below it are right; an edit in the middle lowers
 * the mark and IndexOf renumbers on demand.
 */
#include "platform/html/dom/ChildList.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "platform/html/dom/Node.h"

namespace html {

namespace {
// A block for `capacity` children after the header slot.
Node** Allocate(Node** old, uint32_t capacity) {
    // With a null `old` this acts as malloc. If it fails, the old block is still valid and
    // u_.block still points at it, since the throw comes before the assignment.
    void* p = std::realloc(old, (size_t{capacity} + 1) * sizeof(Node*));
    if (!p) throw std::bad_alloc();
    return static_cast<Node**>(p);
}
}  // namespace

ChildList::Header ChildList::GetHeader() const {
    Header h;
    // The header lives in a slot typed Node*, so it is copied as bytes to respect aliasing rules.
    std::memcpy(&h, u_.block, sizeof h);
    return h;
}

void ChildList::SetHeader(Header h) {
    std::memcpy(u_.block, &h, sizeof h);
}

void ChildList::SetStale(uint32_t stale) {
    if (size_ < 2) return;  // one child: its index is always 0
    Header h = GetHeader();
    h.stale = stale;
    SetHeader(h);
}

size_t ChildList::IndexOf(const Node* child) const {
    if (chunked()) return u_.big->IndexOf(child);
    const uint32_t stale = Stale();
    const uint32_t cached = child->index_;
    if (cached < stale && cached < size_ && (*this)[cached] == child) return cached;
    // Positions below `stale` are right, so the child lies at or after it;
    // renumber only up to it, so asking for the node an edit just touched
    // stays cheap.
    auto* self = const_cast<ChildList*>(this);
    for (uint32_t i = stale; i < size_; ++i) {
        Node* c = (*this)[i];
        c->index_ = i;
        if (c == child) {
            self->SetStale(i + 1);
            return i;
        }
    }
    return cached;  // not reached: a child is always in its parent's list
}

Node* ChildList::After(const Node* child) const {
    if (chunked()) return u_.big->After(child);
    size_t i = IndexOf(child) + 1;
    return i < size_ ? (*this)[i] : nullptr;
}

Node* ChildList::Before(const Node* child) const {
    if (chunked()) return u_.big->Before(child);
    size_t i = IndexOf(child);
    return i > 0 ? (*this)[i - 1] : nullptr;
}

void ChildList::Insert(size_t at, Node* child) {
    if (chunked()) {
        u_.big->Insert(at, child);
        ++size_;
        return;
    }
    FlatInsert(at, child);
    if (size_ >= kToChunked) MakeChunked();
}

void ChildList::Erase(size_t at) {
    if (!chunked()) {
        FlatErase(at);
        return;
    }
    u_.big->Erase(at);
    --size_;
    // Uses size(), as size_ still contains the chunked bit.
    if (size() < kToFlat) MakeFlat();
}

void ChildList::FlatInsert(size_t at, Node* child) {
    child->index_ = static_cast<uint32_t>(at);
    if (size_ == 0) {
        u_.one = child;
        size_ = 1;
        return;
    }
    if (size_ == 1) {
        Node** b = Allocate(nullptr, 4);
        b[1] = u_.one;
        u_.block = b;
        SetHeader({4, 1});
    } else if (size_ == GetHeader().capacity) {
        Header h = GetHeader();
        h.capacity *= 2;
        u_.block = Allocate(u_.block, h.capacity);
        SetHeader(h);
    }
    // With 5 children and stale 3, an insert at 1 lowers the mark to 1. With stale 5, an append at
    // 5 raises it to 6, as the new child's index was set on entry.
    const uint32_t stale = Stale();
    Node** items = u_.block + 1;
    std::memmove(items + at + 1, items + at, (size_ - at) * sizeof(Node*));
    items[at] = child;
    ++size_;
    // Appending keeps every index right; anything else makes those after it stale.
    SetStale(at + 1 == size_ && stale >= at ? static_cast<uint32_t>(size_)
                                            : std::min(stale, static_cast<uint32_t>(at)));
}

void ChildList::FlatErase(size_t at) {
    if (size_ == 1) {
        u_.one = nullptr;
        size_ = 0;
        return;
    }
    const uint32_t stale = Stale();
    Node** items = u_.block + 1;
    std::memmove(items + at, items + at + 1, (size_ - at - 1) * sizeof(Node*));
    // The last child moves back into the object. Its index is reset by hand because SetStale does
    // nothing for a single child.
    if (--size_ == 1) {
        Node* only = items[0];
        std::free(u_.block);
        u_.one = only;
        only->index_ = 0;
        return;
    }
    SetStale(std::min(stale, static_cast<uint32_t>(at)));
}

void ChildList::MakeChunked() {
    // Built before the block is freed, so if this throws the flat list is still whole.
    auto* big = new ChunkedChildren(u_.block + 1, size_);
    std::free(u_.block);
    u_.big = big;
    size_ |= kChunkedBit;
}

void ChildList::MakeFlat() {
    std::unique_ptr<ChunkedChildren> big(u_.big);
    const uint32_t n = static_cast<uint32_t>(size());
    Node** b = Allocate(nullptr, n);
    uint32_t i = 0;
    big->ForEach([&](Node* c) {
        c->index_ = i;
        b[1 + i++] = c;
    });
    u_.block = b;
    size_ = n;
    // The block is exactly full, so the next insert doubles it, and stale n marks the indexes just
    // written as right.
    SetHeader({n, n});
}

void ChildList::clear() {
    if (chunked())
        delete u_.big;
    else if (size_ >= 2)
        std::free(u_.block);
    u_.one = nullptr;
    size_ = 0;
}

}  // namespace html
