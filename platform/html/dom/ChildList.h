#pragma once
// A node's children in 12 bytes, as every node of a large document carries
// one: no child or a single child (a B around its text) is kept in place;
// two or more live in a heap block whose header also holds the capacity and
// the position from which the children's cached indexes may be stale; a
// list that grows to thousands becomes chunked (ChunkedChildren), so edits
// in the BODY of a large document cost the same as in a small one.
//
// The list keeps its children's cached indexes (Node::index_): their
// meaning depends on the list's form, so only the list reads them.
#include <cstdint>
#include <cstdlib>

#include "platform/html/dom/ChunkedChildren.h"

namespace html {

class Node;

#pragma pack(push, 4)
class ChildList {
  public:
    ChildList() { u_.one = nullptr; }
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList() { clear(); }

    size_t size() const { return size_ & kSizeMask; }
    bool empty() const { return size_ == 0; }
    // i < size().
    Node* operator[](size_t i) const {
        if (chunked()) return u_.big->At(i);
        return size_ >= 2 ? u_.block[1 + i] : u_.one;
    }
    Node* front() const { return chunked() ? u_.big->front() : (*this)[0]; }
    Node* back() const { return chunked() ? u_.big->back() : (*this)[size() - 1]; }

    // `child` must be one of ours.
    size_t IndexOf(const Node* child) const;
    Node* After(const Node* child) const;
    Node* Before(const Node* child) const;

    // at <= size(); sets the child's cached index.
    void Insert(size_t at, Node* child);
    void Erase(size_t at);
    // Hands the children over to `out` (which must be empty) and leaves this empty.
    void MoveTo(ChildList& out) {
        out.u_ = u_;
        out.size_ = size_;
        u_.one = nullptr;
        size_ = 0;
    }
    void clear();

    template <class F>
    void ForEach(F&& f) const {
        if (chunked()) {
            u_.big->ForEach(f);
            return;
        }
        for (size_t i = 0, n = size(); i < n; ++i) f((*this)[i]);
    }

  private:
    static constexpr uint32_t kChunkedBit = 0x80000000u;
    static constexpr uint32_t kSizeMask = ~kChunkedBit;
    // A flat list this long becomes chunked; a chunked one this short flat
    // again (far apart, so a list near one limit does not flip back and forth).
#ifdef CURAT_HTML_SMALL_CHUNKS
    static constexpr size_t kToChunked = 12;
    static constexpr size_t kToFlat = 6;
#else
    static constexpr size_t kToChunked = 4096;
    static constexpr size_t kToFlat = 1024;
#endif

    struct Header {
        uint32_t capacity;
        uint32_t stale;  // children at positions >= stale may cache a wrong index
    };
    static_assert(sizeof(Header) <= sizeof(Node*));

    bool chunked() const {
        return size_ & kChunkedBit;
    }
    Header GetHeader() const;
    void SetHeader(Header h);
    void SetStale(uint32_t stale);
    uint32_t Stale() const {
        return size_ >= 2 ? GetHeader().stale : static_cast<uint32_t>(size_);
    }
    void MakeChunked();
    void MakeFlat();
    void FlatInsert(size_t at, Node* child);
    void FlatErase(size_t at);

    union {
        Node** block;          // flat, two or more children: header slot, then the children
        Node* one;             // no child (null) or the only child
        ChunkedChildren* big;  // chunked (size_ has kChunkedBit)
    } u_;
    uint32_t size_ = 0;
};
#pragma pack(pop)

static_assert(sizeof(ChildList) == 12);

}  // namespace html
