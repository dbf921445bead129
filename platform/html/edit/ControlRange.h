#pragma once
// A list of whole elements of one document's body, in the order added; what
// a control selection is made of.
#include <memory>
#include <vector>

#include "platform/html/dom/Element.h"

namespace html {

class EditContext;

class ControlRange {
  public:
    explicit ControlRange(std::shared_ptr<EditContext> context) : context_(std::move(context)) {}

    EditContext* context() const { return context_.get(); }
    size_t length() const { return items_.size(); }
    // Null past the end.
    Element* item(size_t index) const;
    // False for an element outside this document's body, the body itself,
    // or one already in the list.
    bool add(Element* element);
    bool remove(size_t index);
    // Makes the list the selection; false when it is empty or an element
    // left the body.
    bool select();

  private:
    std::shared_ptr<EditContext> context_;
    std::vector<Ref<Element>> items_;
};

}  // namespace html
