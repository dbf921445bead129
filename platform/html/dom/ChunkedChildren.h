#pragma once
// The children of a node that has thousands of them (the BODY of a large
// document has hundreds of thousands): chunks of at most 512 in order, with
// a Fenwick tree over the chunks' sizes, so inserting or removing a child,
// finding a child's index and the child at an index cost O(chunk + log n)
// instead of moving and renumbering the whole list.
//
// Each child's cached index holds its chunk's slot (stable while the child
// stays in that chunk) and its position in the chunk; positions at or after
// a chunk's `stale` mark may be out of date and are renumbered on demand.
// No chunk is ever empty.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace html {

class Node;

class ChunkedChildren {
  public:
#ifdef CURAT_HTML_SMALL_CHUNKS
    static constexpr uint32_t kPositionBits = 3;
#else
    static constexpr uint32_t kPositionBits = 9;
#endif
    static constexpr uint32_t kChunkMax = 1u << kPositionBits;

    // Takes `count` (> 0) children in order and rewrites their cached indexes.
    ChunkedChildren(Node* const* items, size_t count);
    ChunkedChildren(const ChunkedChildren&) = delete;
    ChunkedChildren& operator=(const ChunkedChildren&) = delete;
    ~ChunkedChildren();

    size_t size() const {
        return size_;
    }
    // i < size().
    Node* At(size_t i) const;
    Node* front() const {
        return order_.front()->items[0];
    }
    Node* back() const {
        const Chunk& c = *order_.back();
        return c.items[c.count - 1];
    }
    // `child` must be one of ours.
    size_t IndexOf(const Node* child) const;
    Node* After(const Node* child) const;
    Node* Before(const Node* child) const;

    // at <= size().
    void Insert(size_t at, Node* child);
    // at < size(); the list must keep at least one child.
    void Erase(size_t at);

    template <class F>
    void ForEach(F&& f) const {
        for (const auto& c : order_)
            for (uint32_t i = 0; i < c->count; ++i) f(c->items[i]);
    }

  private:
    struct Chunk {
        uint32_t rank = 0;  // place in order_
        uint32_t slot = 0;  // place in slots_, kept in the children's indexes
        uint32_t count = 0;
        uint32_t stale = 0;  // items at positions >= stale may cache a wrong one
        Node* items[kChunkMax];
    };

    Chunk* ChunkOf(const Node* child) const;
    uint32_t PositionOf(const Chunk& c, const Node* child) const;
    // The chunk holding index `at` (< size()) and the position in it.
    Chunk* Find(size_t at, uint32_t* position) const;
    size_t Prefix(uint32_t rank) const;
    void Add(uint32_t rank, int delta);
    void RebuildSums();
    Chunk* NewChunk(uint32_t rank);
    void DropChunk(Chunk* c);
    // Moves c's items at and after `from` to the end of `into`.
    void MoveItems(Chunk& c, uint32_t from, Chunk& into);
    void SetCached(Chunk& c, uint32_t position);

    std::vector<std::unique_ptr<Chunk>> order_;
    std::vector<Chunk*> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> sums_;  // Fenwick tree over order_'s counts, 1-based
    size_t size_ = 0;
};

}  // namespace html
