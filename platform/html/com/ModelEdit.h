#pragma once
// One object-model put (innerHTML, an attribute, a style write, a table row,
// document.write...) as one undo step. It opens an undo unit on the
// document's edit context for its lifetime: the outermost unit makes the
// step, and inside a caller's unit the put simply joins it.
#include <memory>

#include "platform/html/edit/EditContext.h"

namespace html {

class ModelEdit {
  public:
    explicit ModelEdit(Document* document);
    explicit ModelEdit(const Node* node) : ModelEdit(node->document()) {}
    ~ModelEdit();
    ModelEdit(const ModelEdit&) = delete;
    ModelEdit& operator=(const ModelEdit&) = delete;

  private:
    std::shared_ptr<EditContext> context_;
};

}  // namespace html
