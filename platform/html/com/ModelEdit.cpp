/*
 * Holds the document's existing edit context, if any, so that EndUnit reaches the same one as
 * BeginUnit.
 */
#include "platform/html/com/ModelEdit.h"

#include "platform/html/editcom/EditFace.h"

namespace html {

ModelEdit::ModelEdit(const Document* document)
    : context_(document ? EditFace::Existing(document) : nullptr) {
    if (context_) context_->undo().BeginUnit({});
}

ModelEdit::~ModelEdit() {
    if (context_) context_->undo().EndUnit();
}

}  // namespace html
