#pragma once
// A counted reference to a node, except when the node is the document
// itself. Editing's state (the undo history, the live pointers) belongs to
// the document's edit context, which the document owns: counting the
// document from there would keep it alive for ever. Whoever can reach that
// state holds the document already, so the plain pointer stays valid.
#include <utility>

#include "platform/html/dom/Node.h"

namespace html {

class NodeRef {
  public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    NodeRef(Node* p) : p_(p) { Hold(); }
    template <class T>
    NodeRef(const Ref<T>& r) : NodeRef(static_cast<Node*>(r.get())) {}
    NodeRef(const NodeRef& o) : NodeRef(o.p_) {}
    NodeRef(NodeRef&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~NodeRef() { Drop(); }
    NodeRef& operator=(NodeRef o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    Node* get() const { return p_; }
    Node* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    friend bool operator==(const NodeRef& a, const NodeRef& b) { return a.p_ == b.p_; }

  private:
    void Hold() {
        if (p_ && !p_->IsDocument()) p_->AddRef();
    }
    void Drop() {
        if (p_ && !p_->IsDocument()) p_->Release();
    }
    Node* p_ = nullptr;
};

}  // namespace html
