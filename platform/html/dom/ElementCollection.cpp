/*
 * Keeps a live element list by lazy rebuilding. The factories wrap a tree walk in a builder, and
 * length, item and Named call Refresh, which reruns it if the document's version has moved. Items
 * are plain pointers that do not keep their elements alive.
 */
#include "platform/html/dom/ElementCollection.h"

#include "platform/html/dom/Document.h"

namespace html {

Ref<ElementCollection> ElementCollection::Create(Ref<Node> root, Builder builder) {
    return Ref<ElementCollection>(new ElementCollection(std::move(root), std::move(builder)));
}

Ref<ElementCollection> ElementCollection::Descendants(Ref<Node> root,
                                                      std::function<bool(const Element&)> filter) {
    // Taken before `root` is moved away. The builder can hold a plain pointer because the
    // collection's root_ keeps the node alive.
    Node* r = root.get();
    return Create(std::move(root), [r, filter = std::move(filter)](std::vector<Element*>& out) {
        for (Node* n = r->NextInOrder(r); n; n = n->NextInOrder(r))
            if (Element* e = AsElement(n); e && (!filter || filter(*e))) out.push_back(e);
    });
}

Ref<ElementCollection> ElementCollection::Children(Ref<Node> root,
                                                   std::function<bool(const Element&)> filter) {
    Node* r = root.get();
    return Create(std::move(root), [r, filter = std::move(filter)](std::vector<Element*>& out) {
        for (Node* n = r->firstChild(); n; n = n->nextSibling())
            if (Element* e = AsElement(n); e && (!filter || filter(*e))) out.push_back(e);
    });
}

void ElementCollection::Refresh() const {
    uint64_t now = root_->document()->version();
    // version_ starts at 0, which a new document may also report, so built_ is what forces the
    // first build.
    if (built_ && now == version_) return;
    items_.clear();
    builder_(items_);
    version_ = now;
    built_ = true;
}

size_t ElementCollection::length() const {
    Refresh();
    return items_.size();
}

Element* ElementCollection::item(size_t index) const {
    Refresh();
    return index < items_.size() ? items_[index] : nullptr;
}

std::vector<Element*> ElementCollection::Named(std::u16string_view name) const {
    Refresh();
    std::vector<Element*> out;
    for (Element* e : items_) {
        const std::u16string* id = e->GetAttribute(u"id");
        const std::u16string* nm = e->GetAttribute(u"name");
        // One test per element, so a member whose id and name both match is listed once.
        if ((id && *id == name) || (nm && *nm == name)) out.push_back(e);
    }
    return out;
}

}  // namespace html
