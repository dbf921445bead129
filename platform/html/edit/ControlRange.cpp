/*
 * Keeps a checked list of elements and hands it to the context's selection; the list holds counted
 * references, so its elements outlive removal from the tree.
 */
#include "platform/html/edit/ControlRange.h"

#include <algorithm>

#include "platform/html/edit/EditContext.h"

namespace html {

Element* ControlRange::item(size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

bool ControlRange::add(Element* element) {
    if (!element || element->document() != context_->document() || !context_->InBody(element) ||
        element == context_->body())
        return false;
    // Ref compares by pointer, so this finds the same node, not an equal one.
    if (std::find(items_.begin(), items_.end(), element) != items_.end()) return false;
    items_.push_back(element);
    return true;
}

bool ControlRange::remove(size_t index) {
    if (index >= items_.size()) return false;
    // Later items move down by one index.
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool ControlRange::select() {
    return context_->selection().SelectControls(items_);
}

}  // namespace html
