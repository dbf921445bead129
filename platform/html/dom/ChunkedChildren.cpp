/*
 * Keeps a long child list as half-filled to full chunks, and turns an index into a chunk and
 * position, or a child back into its index, without walking the list. A lookup by index descends
 * the sums tree; a lookup by child goes through the slot in its cached index, then adds the sizes
 * of the chunks before it. Edits shift items inside one chunk, lower that chunk's stale mark and
 * adjust the sums. Splits and merges change the chunk order, so the sums must be rebuilt before
 * the next search.
 */
#include "platform/html/dom/ChunkedChildren.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/html/dom/Node.h"

namespace html {

namespace {
constexpr uint32_t kPositionMask = ChunkedChildren::kChunkMax - 1;
// A chunk split leaves two halves; a chunk shrunk below an eighth is merged
// into a neighbour with room, so chunks stay at least a little full.
constexpr uint32_t kHalf = ChunkedChildren::kChunkMax / 2;
constexpr uint32_t kSparse = std::max(ChunkedChildren::kChunkMax / 8, 2u);
}  // namespace

// Chunks start half full, which leaves room for inserts before the first split: 600 children
// become chunks of 256, 256 and 88.
ChunkedChildren::ChunkedChildren(Node* const* items, size_t count) : size_(count) {
    for (size_t done = 0; done < count;) {
        Chunk* c = NewChunk(static_cast<uint32_t>(order_.size()));
        c->count = static_cast<uint32_t>(std::min<size_t>(kHalf, count - done));
        std::memcpy(c->items, items + done, c->count * sizeof(Node*));
        SetCached(*c, 0);
        done += c->count;
    }
    RebuildSums();
}

ChunkedChildren::~ChunkedChildren() = default;

// Slots are reused and never move, while ranks after the new chunk shift by one. The sums are left
// as they were, so the caller rebuilds them once the counts are final.
ChunkedChildren::Chunk* ChunkedChildren::NewChunk(uint32_t rank) {
    auto owned = std::make_unique<Chunk>();
    Chunk* c = owned.get();
    if (freeSlots_.empty()) {
        c->slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back(c);
    } else {
        c->slot = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[c->slot] = c;
    }
    order_.insert(order_.begin() + rank, std::move(owned));
    for (uint32_t r = rank; r < order_.size(); ++r) order_[r]->rank = r;
    return c;
}

void ChunkedChildren::DropChunk(Chunk* c) {
    const uint32_t rank = c->rank;
    slots_[c->slot] = nullptr;
    freeSlots_.push_back(c->slot);
    // This frees the chunk, so its rank and slot have to be read before. The children themselves
    // are not touched.
    order_.erase(order_.begin() + rank);
    for (uint32_t r = rank; r < order_.size(); ++r) order_[r]->rank = r;
    RebuildSums();
}

// Rewrites the cached slot and position of every item from `position` on.
void ChunkedChildren::SetCached(Chunk& c, uint32_t position) {
    for (uint32_t i = position; i < c.count; ++i) c.items[i]->index_ = c.slot << kPositionBits | i;
    c.stale = c.count;
}

// The moved items need the new slot at once, because ChunkOf trusts it without a check; only
// positions may lag.
void ChunkedChildren::MoveItems(Chunk& c, uint32_t from, Chunk& into) {
    const uint32_t moved = c.count - from;
    const uint32_t at = into.count;
    std::memcpy(into.items + at, c.items + from, moved * sizeof(Node*));
    into.count += moved;
    c.count = from;
    c.stale = std::min(c.stale, from);
    const uint32_t keep = std::min(into.stale, at);
    SetCached(into, at);
    // SetCached marks the whole chunk as current. That holds only if the items before the moved
    // ones were current too; otherwise the old mark is put back.
    into.stale = keep == at ? into.count : keep;
}

// Builds the tree in one pass, each entry handing its sum to its parent. Counts 3, 1, 4, 2 give
// sums 3, 4, 4, 10.
void ChunkedChildren::RebuildSums() {
    const size_t n = order_.size();
    sums_.assign(n + 1, 0);
    for (size_t i = 1; i <= n; ++i) {
        sums_[i] += order_[i - 1]->count;
        size_t up = i + (i & (~i + 1));
        if (up <= n) sums_[up] += sums_[i];
    }
}

size_t ChunkedChildren::Prefix(uint32_t rank) const {
    size_t sum = 0;
    for (size_t i = rank; i > 0; i &= i - 1) sum += sums_[i];
    return sum;
}

void ChunkedChildren::Add(uint32_t rank, int delta) {
    for (size_t i = size_t{rank} + 1; i < sums_.size(); i += i & (~i + 1))
        sums_[i] = static_cast<uint32_t>(static_cast<int64_t>(sums_[i]) + delta);
}

// Takes steps of falling powers of two and subtracts the chunks passed. With counts 3, 1, 4, 2 and
// index 5, the step to 2 passes 4 items and the rest is 1: third chunk, position 1. An index equal
// to a sum belongs to the next chunk, hence the `<=`.
ChunkedChildren::Chunk* ChunkedChildren::Find(size_t at, uint32_t* position) const {
    const size_t n = order_.size();
    size_t rank = 0, rest = at;
    for (size_t step = std::bit_floor(n); step; step >>= 1) {
        if (rank + step <= n && sums_[rank + step] <= rest) {
            rank += step;
            rest -= sums_[rank];
        }
    }
    *position = static_cast<uint32_t>(rest);
    return order_[rank].get();
}

ChunkedChildren::Chunk* ChunkedChildren::ChunkOf(const Node* child) const {
    return slots_[child->index_ >> kPositionBits];
}

uint32_t ChunkedChildren::PositionOf(const Chunk& cc, const Node* child) const {
    Chunk& c = const_cast<Chunk&>(cc);  // renumbering is a cache refresh
    const uint32_t cached = child->index_ & kPositionMask;
    // A mark or count check alone would not do: the slot must really hold this child.
    if (cached < c.stale && cached < c.count && c.items[cached] == child) return cached;
    // Positions below the mark are right, so a child that failed the test lies at or after it.
    // Renumbering stops there and moves the mark, so the next lookup starts further on.
    for (uint32_t i = c.stale; i < c.count; ++i) {
        c.items[i]->index_ = c.slot << kPositionBits | i;
        if (c.items[i] == child) {
            c.stale = i + 1;
            return i;
        }
    }
    return cached;  // not reached: a child's slot always names its chunk
}

Node* ChunkedChildren::At(size_t i) const {
    uint32_t p;
    Chunk* c = Find(i, &p);
    return c->items[p];
}

size_t ChunkedChildren::IndexOf(const Node* child) const {
    const Chunk* c = ChunkOf(child);
    return Prefix(c->rank) + PositionOf(*c, child);
}

Node* ChunkedChildren::After(const Node* child) const {
    const Chunk* c = ChunkOf(child);
    const uint32_t p = PositionOf(*c, child);
    if (p + 1 < c->count) return c->items[p + 1];
    return c->rank + 1 < order_.size() ? order_[c->rank + 1]->items[0] : nullptr;
}

Node* ChunkedChildren::Before(const Node* child) const {
    const Chunk* c = ChunkOf(child);
    const uint32_t p = PositionOf(*c, child);
    if (p > 0) return c->items[p - 1];
    if (c->rank == 0) return nullptr;
    const Chunk& prev = *order_[c->rank - 1];
    return prev.items[prev.count - 1];
}

void ChunkedChildren::Insert(size_t at, Node* child) {
    uint32_t p;
    Chunk* c;
    // Find needs an index below the size, so the end is handled apart.
    if (at == size_) {
        c = order_.back().get();
        p = c->count;
    } else {
        c = Find(at, &p);
    }
    if (c->count == kChunkMax) {
        Chunk* next = NewChunk(c->rank + 1);
        MoveItems(*c, kHalf, *next);
        RebuildSums();
        // Position 300 becomes 44 in the new chunk; position 256 stays behind as an append to the
        // left half.
        if (p > kHalf) {
            c = next;
            p -= kHalf;
        }
    }
    std::memmove(c->items + p + 1, c->items + p, (c->count - p) * sizeof(Node*));
    c->items[p] = child;
    child->index_ = c->slot << kPositionBits | p;
    const bool appended = p == c->count;
    ++c->count;
    // An append to a current chunk keeps it current. Anywhere else the shifted items now cache a
    // position one too low.
    c->stale = appended && c->stale >= p ? p + 1 : std::min(c->stale, p);
    ++size_;
    Add(c->rank, 1);
}

void ChunkedChildren::Erase(size_t at) {
    uint32_t p;
    Chunk* c = Find(at, &p);
    std::memmove(c->items + p, c->items + p + 1, (c->count - p - 1) * sizeof(Node*));
    --c->count;
    c->stale = std::min(c->stale, p);
    --size_;
    Add(c->rank, -1);
    if (c->count == 0) {
        DropChunk(c);
        return;
    }
    if (c->count >= kSparse) return;
    // Merging stops at half full, so the result does not split again soon. A chunk of 63 joins a
    // neighbour of 193 but stays alone beside one of 200.
    if (c->rank + 1 < order_.size() && order_[c->rank + 1]->count + c->count <= kHalf) {
        Chunk* next = order_[c->rank + 1].get();
        MoveItems(*next, 0, *c);
        DropChunk(next);
    } else if (c->rank > 0 && order_[c->rank - 1]->count + c->count <= kHalf) {
        MoveItems(*c, 0, *order_[c->rank - 1]);
        DropChunk(c);
    }
}

}  // namespace html
