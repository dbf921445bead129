/*
 * Keeps the selection as two live pointers plus, for a control selection, a list of elements, and
 * works out its kind and ends at each reading. Tree changes therefore show up without the
 * selection being told. SelectText and SelectControls set the state, and they notify the context
 * last, so a listener reads the new state. Clear, Empty and Restore are built on these two, and
 * Save takes the snapshot Restore reads.
 */
#include "platform/html/edit/Selection.h"

#include "platform/html/edit/EditContext.h"

namespace html {

Selection::Selection(EditContext* context)
    : context_(context), start_(context->pointers()), end_(context->pointers()) {}

// One element outside the body is enough to make the whole control selection None.
Selection::Kind Selection::kind() const {
    if (control_) {
        // Elements that have left the body are selected no more.
        for (const Ref<Element>& e : controls_)
            if (!context_->InBody(e.get())) return Kind::None;
        return controls_.empty() ? Kind::None : Kind::Control;
    }
    return start() == end() ? Kind::None : Kind::Text;
}

// Control selections take their ends from the first and last element listed, so the list should be
// in document order. An image at child index 2 gives offsets 2 and 3. When the element is
// disconnected, the pointers answer instead.
Position Selection::start() const {
    if (control_ && !controls_.empty() && controls_.front()->connected())
        return context_->ClampToBody(Position::Before(controls_.front().get()));
    return context_->ClampToBody(start_.position());
}

Position Selection::end() const {
    if (control_ && !controls_.empty() && controls_.back()->connected())
        return context_->ClampToBody(Position::After(controls_.back().get()));
    Position s = start();
    Position e = context_->ClampToBody(end_.position());
    // The two pointers are clamped separately and may come out crossed; the selection then reads
    // as a caret at its start.
    if (s.IsNull() || e.IsNull() || Position::Compare(s, e) > 0) return s;
    return e;
}

void Selection::SelectText(Position a, Position b) {
    a = context_->ClampToBody(a);
    b = context_->ClampToBody(b);
    if (a.IsNull()) return;
    if (Position::Compare(a, b) > 0) std::swap(a, b);
    // Leaving a control selection counts as a change even when the ends are the same, because the
    // kind differs.
    const bool moved = control_ || !(start() == a) || !(end() == b);
    control_ = false;
    controls_.clear();
    start_.MoveTo(a);
    end_.MoveTo(b);
    if (moved) context_->SelectionChanged();
}

bool Selection::SelectControls(std::vector<Ref<Element>> elements) {
    // The whole list is checked before anything is stored, so a refusal leaves the old selection
    // in place. The body itself cannot be selected.
    for (const Ref<Element>& e : elements)
        if (!e || !context_->InBody(e.get()) || e.get() == context_->body()) return false;
    if (elements.empty()) return false;
    if (control_ && controls_ == elements) return true;
    control_ = true;
    controls_ = std::move(elements);
    // Placed around the elements so that a position remains once they are removed; Clear puts its
    // caret there.
    start_.MoveTo(Position::Before(controls_.front().get()));
    end_.MoveTo(Position::After(controls_.back().get()));
    context_->SelectionChanged();
    return true;
}

void Selection::CollapseTo(Position p) {
    SelectText(p, p);
}

void Selection::Empty() {
    // Read first: end() depends on the control state that CollapseTo is about to drop.
    Position caret = end();
    CollapseTo(caret);
}

bool Selection::Clear() {
    if (kind() == Kind::None) return false;
    UndoScope unit(context_);
    if (kind() == Kind::Control) {
        // The list is moved out and the flag cleared before the first removal, so nothing reads a
        // half-removed control selection.
        std::vector<Ref<Element>> gone = std::move(controls_);
        control_ = false;
        // An element nested in one already removed is no longer connected and is skipped.
        for (Ref<Element>& e : gone)
            if (e->connected() && context_->InBody(e.get())) e->Remove();
        // The pointer has followed the removals and now marks where the first element stood.
        CollapseTo(start_.position());
        return true;
    }
    Position a = start(), b = end();
    context_->edit().DeleteContents(a, b);
    CollapseTo(start_.position());
    return true;
}

SelectionState Selection::Save() const {
    SelectionState s;
    switch (kind()) {
        case Kind::None:
            s.kind = SelectionState::Kind::None;
            break;
        case Kind::Text:
            s.kind = SelectionState::Kind::Text;
            break;
        case Kind::Control:
            s.kind = SelectionState::Kind::Control;
            for (const Ref<Element>& e : controls_) s.controls.push_back(e);
            break;
    }
    // The ends are saved for a control selection too, as the fallback in Restore.
    Position a = start(), b = end();
    s.startNode = a.node;
    s.startOffset = a.offset;
    s.endNode = b.node;
    s.endOffset = b.offset;
    return s;
}

// If the saved elements can no longer be selected, say because one has left the body, the saved
// ends are used as a text selection. A saved caret comes back the same way, its two ends being
// equal.
void Selection::Restore(const SelectionState& s) {
    if (s.kind == SelectionState::Kind::Control) {
        std::vector<Ref<Element>> elements;
        for (const Ref<Node>& n : s.controls)
            if (Element* e = AsElement(n.get())) elements.push_back(e);
        if (SelectControls(std::move(elements))) return;
    }
    SelectText({s.startNode.get(), s.startOffset}, {s.endNode.get(), s.endOffset});
}

}  // namespace html
