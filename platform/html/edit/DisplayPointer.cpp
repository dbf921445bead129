/*
 * Ties one live pointer to an editing context and moves it between markup pointers, screen points
 * and the caret. Moves return false when the source has no position.
 */
#include "platform/html/edit/DisplayPointer.h"

#include "platform/html/edit/EditContext.h"
#include "platform/html/edit/LayoutService.h"

namespace html {

// pointer_ reads context_, not the moved-from parameter, so context_ must stay declared first.
DisplayPointer::DisplayPointer(std::shared_ptr<EditContext> context)
    : context_(std::move(context)), pointer_(context_->pointers()) {}

bool DisplayPointer::MoveToMarkupPointer(const MarkupPointer& p) {
    if (!p.IsPositioned() || p.document() != context_->document()) return false;
    return pointer_.MoveTo(p.position());
}

bool DisplayPointer::MoveToPoint(int32_t x, int32_t y) {
    Position p = context_->PositionFromPoint(x, y);
    return !p.IsNull() && pointer_.MoveTo(p);
}

bool DisplayPointer::PositionMarkupPointer(MarkupPointer& p) const {
    // Sharing a registry is the test for belonging to the same document.
    if (!pointer_.IsPositioned() || p.registry() != context_->pointers()) return false;
    return p.MoveTo(pointer_.position());
}

Element* DisplayPointer::GetFlowElement() const {
    if (!pointer_.IsPositioned()) return nullptr;
    for (Element* e = pointer_.CurrentScope(); e; e = e->parentElement())
        if (IsFlowBlock(e)) return e;
    return nullptr;
}

bool DisplayPointer::MoveToCaret() {
    Position c = context_->selection().caret();
    return !c.IsNull() && pointer_.MoveTo(c);
}

bool DisplayPointer::PlaceCaret(bool scrollIntoView) {
    if (!pointer_.IsPositioned()) return false;
    // The caret goes to the clamped place, while this pointer stays where it was.
    Position p = context_->ClampToBody(pointer_.position());
    if (p.IsNull()) return false;
    context_->selection().CollapseTo(p);
    // Without a layout service the caret is still placed and the result is true.
    if (scrollIntoView && context_->layout()) context_->layout()->ScrollIntoView(p);
    return true;
}

}  // namespace html
