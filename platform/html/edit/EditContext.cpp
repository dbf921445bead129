/*
 * Builds the editing state of one document and decides which nodes and positions lie in its body,
 * the part that editing is kept to.
 */
#include "platform/html/edit/EditContext.h"

#include "platform/html/edit/LayoutService.h"

namespace html {

std::shared_ptr<EditContext> EditContext::Create(Ref<Document> document) {
    if (!document) return nullptr;
    return std::shared_ptr<EditContext>(new EditContext(std::move(document)));
}

// selection_ asks this context for its registry while it is being built, so registry_ must be
// declared before it. The reverse order of destruction then lets the selection's pointers
// unregister first.
EditContext::EditContext(Ref<Document> document)
    : document_(std::move(document)),
      registry_(document_.get()),
      undo_(document_.get(), this),
      selection_(this) {}

EditContext::~EditContext() = default;

bool EditContext::InBody(const Node* n) const {
    Element* b = body();
    return b && n && n->connected() && b->Contains(n);
}

Position EditContext::ClampToBody(Position p) const {
    Element* b = body();
    if (!b) return {};
    if (p.IsValid() && InBody(p.node)) return p;
    return Position::StartOf(b);
}

Position EditContext::PositionFromPoint(int32_t x, int32_t y) const {
    if (layout_) {
        Position p;
        if (!layout_->PositionFromPoint(x, y, &p) || !p.IsValid() || !InBody(p.node)) return {};
        return p;
    }
    if (x == 0 && y == 0 && body()) return Position::StartOf(body());
    return {};
}

}  // namespace html
