#pragma once
// A live list of elements: it is rebuilt from the tree whenever the
// document's mutation counter has moved since the last look, so a caller
// that removes members while walking it by index always sees the tree as it
// is now (after removing item i, item i is the next member).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/dom/Element.h"

namespace html {

class ElementCollection {
  public:
    // Fills the list, in order, from the tree as it is.
    using Builder = std::function<void(std::vector<Element*>&)>;

    static Ref<ElementCollection> Create(Ref<Node> root, Builder builder);
    // Every element below `root` (not root itself) that `filter` accepts, in
    // document order.
    static Ref<ElementCollection> Descendants(Ref<Node> root,
                                              std::function<bool(const Element&)> filter);
    // Children of `root` that `filter` accepts.
    static Ref<ElementCollection> Children(Ref<Node> root,
                                           std::function<bool(const Element&)> filter);

    size_t length() const;
    Element* item(size_t index) const;
    // Members whose id or name attribute equals `name` (case-sensitive), in order.
    std::vector<Element*> Named(std::u16string_view name) const;
    Node* root() const { return root_.get(); }

    void AddRef() const { ++refs_; }
    void Release() const {
        if (--refs_ == 0) delete this;
    }

  private:
    ElementCollection(Ref<Node> root, Builder builder)
        : root_(std::move(root)), builder_(std::move(builder)) {}
    void Refresh() const;

    Ref<Node> root_;
    Builder builder_;
    mutable std::vector<Element*> items_;
    mutable uint64_t version_ = 0;
    mutable bool built_ = false;
    mutable uint32_t refs_ = 0;
};

}  // namespace html
