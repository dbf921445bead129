#pragma once
// A node's children in 12 bytes, as every node of a large document carries
// one: no child or a single child (a B around its text) is kept in place;
// two or more live in a heap block whose header also holds the capacity and
// the position from which the children's cached indexes may be stale.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace html {

class Node;

#pragma pack(push, 4)
class ChildList {
  public:
    ChildList() { u_.one = nullptr; }
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList() { clear(); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // i < size().
    Node* operator[](size_t i) const { return size_ >= 2 ? u_.block[1 + i] : u_.one; }
    Node* front() const { return (*this)[0]; }
    Node* back() const { return (*this)[size_ - 1]; }

    // Children at positions >= stale() may have a stale cached index.
    uint32_t stale() const { return size_ >= 2 ? GetHeader().stale : size_; }
    void set_stale(uint32_t s) {
        if (size_ < 2) return;  // one child: its index is always 0
        Header h = GetHeader();
        h.stale = s;
        SetHeader(u_.block, h);
    }

    void insert(size_t at, Node* n) {
        if (size_ == 0) {
            u_.one = n;
            size_ = 1;
            return;
        }
        if (size_ == 1) {
            Node** b = Allocate(nullptr, 4);
            b[1] = u_.one;
            SetHeader(b, {4, 1});
            u_.block = b;
        } else if (size_ == GetHeader().capacity) {
            Header h = GetHeader();
            h.capacity *= 2;
            u_.block = Allocate(u_.block, h.capacity);
            SetHeader(u_.block, h);
        }
        Node** items = u_.block + 1;
        std::memmove(items + at + 1, items + at, (size_ - at) * sizeof(Node*));
        items[at] = n;
        ++size_;
    }
    void push_back(Node* n) { insert(size_, n); }
    void erase(size_t at) {
        if (size_ == 1) {
            u_.one = nullptr;
            size_ = 0;
            return;
        }
        Node** items = u_.block + 1;
        std::memmove(items + at, items + at + 1, (size_ - at - 1) * sizeof(Node*));
        if (--size_ == 1) {
            Node* only = items[0];
            std::free(u_.block);
            u_.one = only;
        }
    }
    // Hands the children over to `out` (which must be empty) and leaves this empty.
    void MoveTo(ChildList& out) {
        out.u_ = u_;
        out.size_ = size_;
        u_.one = nullptr;
        size_ = 0;
    }
    void clear() {
        if (size_ >= 2) std::free(u_.block);
        u_.one = nullptr;
        size_ = 0;
    }

  private:
    struct Header {
        uint32_t capacity;
        uint32_t stale;
    };
    static_assert(sizeof(Header) <= sizeof(Node*));
    Header GetHeader() const {
        Header h;
        std::memcpy(&h, u_.block, sizeof h);
        return h;
    }
    static void SetHeader(Node** block, Header h) { std::memcpy(block, &h, sizeof h); }
    // A block for `capacity` children after the header slot.
    static Node** Allocate(Node** old, uint32_t capacity) {
        void* p = std::realloc(old, (size_t{capacity} + 1) * sizeof(Node*));
        if (!p) throw std::bad_alloc();
        return static_cast<Node**>(p);
    }

    union {
        Node** block;  // two or more children: header slot, then the children
        Node* one;     // no child (null) or the only child
    } u_;
    uint32_t size_ = 0;
};
#pragma pack(pop)

static_assert(sizeof(ChildList) == 12);

}  // namespace html
