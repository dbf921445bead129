/*
 * Begins an undo unit when built and ends it when destroyed, doing neither without an edit
 * context.
 */
#include "platform/html/com/ModelEdit.h"

namespace html {

ModelEdit::ModelEdit(Document* document) : context_(EditContext::For(document)) {
    if (context_) context_->undo().BeginUnit({});
}

ModelEdit::~ModelEdit() {
    if (context_) context_->undo().EndUnit();
}

}  // namespace html
