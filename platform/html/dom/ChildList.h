#pragma once
// A node's children: a growable array of pointers in 16 bytes (a vector
// takes 24), as every node of a large document carries one. A single child
// is kept in place of the array pointer, so the many elements with one child
// (a B around its text) allocate nothing.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace html {

class Node;

class ChildList {
  public:
    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList() {
        if (capacity_) std::free(data_);
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Node* operator[](size_t i) const { return Data()[i]; }
    Node* front() const { return Data()[0]; }
    Node* back() const { return Data()[size_ - 1]; }
    Node* const* begin() const { return Data(); }
    Node* const* end() const { return Data() + size_; }

    void insert(size_t at, Node* n) {
        if (size_ == 0 && capacity_ == 0) {
            one_ = n;
            size_ = 1;
            return;
        }
        if (size_ == Capacity()) Grow();
        Node** d = Data();
        std::memmove(d + at + 1, d + at, (size_ - at) * sizeof(Node*));
        d[at] = n;
        ++size_;
    }
    void push_back(Node* n) { insert(size_, n); }
    void erase(size_t at) {
        Node** d = Data();
        std::memmove(d + at, d + at + 1, (size_ - at - 1) * sizeof(Node*));
        --size_;
    }
    // Hands the children over to `out` (which must be empty) and leaves this empty.
    void MoveTo(ChildList& out) {
        std::free(out.capacity_ ? out.data_ : nullptr);
        out.data_ = data_;
        out.size_ = size_;
        out.capacity_ = capacity_;
        data_ = nullptr;
        size_ = capacity_ = 0;
    }
    void clear() { size_ = 0; }

  private:
    Node** Data() { return capacity_ ? data_ : &one_; }
    Node* const* Data() const { return capacity_ ? data_ : &one_; }
    size_t Capacity() const { return capacity_ ? capacity_ : 1; }
    void Grow() {
        uint32_t cap = capacity_ ? capacity_ * 2 : 4;
        Node** heap =
            static_cast<Node**>(capacity_ ? std::realloc(data_, size_t{cap} * sizeof(Node*))
                                          : std::malloc(size_t{cap} * sizeof(Node*)));
        if (!heap) throw std::bad_alloc();
        if (!capacity_ && size_) heap[0] = one_;
        data_ = heap;
        capacity_ = cap;
    }
    union {
        Node** data_ = nullptr;  // when capacity_ > 0
        Node* one_;              // the only child, when capacity_ == 0
    };
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
};

}  // namespace html
