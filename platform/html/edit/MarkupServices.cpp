/*
 * Turns requests made with markup pointers into tree edits inside undo units. Pointers are first
 * checked against this context's registry; their positions are then copied out, put in order and
 * handed to the context's TreeEdit, which splits, inserts, wraps or unwraps. Two methods carry
 * positions between pointers and a TextRange. BeginUndoUnit has to be paired with EndUndoUnit by
 * the caller, while the editing calls open and close a scope of their own.
 */
#include "platform/html/edit/MarkupServices.h"

#include "platform/base/Utf.h"
#include "platform/html/dom/Document.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/edit/TextRange.h"

namespace html {

namespace {

// Containers whose children an inline wrapper must not take apart: the
// split goes above them.
bool IsStructural(const Node* n) {
    // Text and the document node are no elements: they arrive as null, which counts as not
    // structural.
    return HoldsOnlyStructure(AsElement(n));
}

}  // namespace

std::unique_ptr<MarkupPointer> MarkupServices::CreateMarkupPointer() const {
    // Built on this context's registry, the one Check compares with; a pointer from another
    // registry is refused.
    return std::make_unique<MarkupPointer>(context_->pointers());
}

Ref<Element> MarkupServices::CreateElement(int32_t tagId, std::u16string_view attributes) const {
    std::u16string_view name = TagNameForId(tagId);
    if (name.empty()) return nullptr;
    return context_->document()->CreateElementWithAttributes(name, attributes);
}

// The registry is compared first, so a foreign pointer gives WrongDocument even when it is also
// unpositioned.
EditError MarkupServices::Check(const MarkupPointer& p) const {
    if (p.registry() != context_->pointers()) return EditError::WrongDocument;
    if (!p.IsPositioned() || !p.position().IsValid()) return EditError::NotPositioned;
    return EditError::None;
}

EditError MarkupServices::InsertElement(Element* element, const MarkupPointer& start,
                                        const MarkupPointer* end) {
    if (!element) return EditError::InvalidArg;
    if (element->document() != context_->document()) return EditError::WrongDocument;
    // Insertion is for detached elements; one that already has a parent must be taken out by the
    // caller first.
    if (element->parent()) return EditError::NotAllowed;
    if (EditError e = Check(start); e != EditError::None) return e;
    // An end pointer that exists but is unpositioned counts as no end at all, not as an error.
    if (end && end->IsPositioned())
        if (EditError e = Check(*end); e != EditError::None) return e;
    // From here on the ends are plain values, put in order, so the caller may pass the two
    // pointers either way round.
    Position a = start.position();
    Position b = end && end->IsPositioned() ? end->position() : a;
    if (Position::Compare(a, b) > 0) std::swap(a, b);
    // Only the body is edited: an element around the body or beside it
    // would leave the document without one.
    if (!context_->InBody(a.node) || !context_->InBody(b.node)) return EditError::NotAllowed;
    if (Element* c = AsElement(a.node); c && IsVoidTag(c->tagId())) return EditError::NotAllowed;

    // Opened after the argument checks, so a call they refuse starts no undo unit.
    UndoScope unit(context_.get());
    TreeEdit edit = context_->edit();
    Ref<Element> keep(element);
    // A void element can enclose nothing: given a real range it goes in at the earlier end and the
    // content stays outside it.
    if (a == b || IsVoidTag(element->tagId())) {
        Position at = a;
        // A text node has no children, so it is split to get a place between nodes. With "abcd"
        // and offset 2 the element lands between "ab" and "cd".
        if (at.node->IsText()) at = edit.SplitText(static_cast<Text*>(at.node), at.offset);
        edit.InsertNodes(at, {keep});
        return EditError::None;
    }
    // Both ends become boundaries of one container, by splitting what
    // lies between each end and that container.
    Node* container = CommonAncestor(a.node, b.node);
    // Two ends in one text node have that text as common ancestor, and the wrapper needs a parent
    // for it. The climb then goes on past lists and tables: with ends at offsets 1 and 2 of a UL,
    // the list itself is split and the new element encloses a UL holding the middle item, rather
    // than standing as a direct child of the UL.
    if (container->IsCharacterData()) container = container->parent();
    while (IsStructural(container) && container->parentElement()) container = container->parent();
    if (!context_->InBody(container)) return EditError::NotAllowed;
    // Live pointers, because splitting at one end changes the tree under the other; a plain
    // Position for b could be stale after the first split.
    MarkupPointer pa(context_->pointers(), a), pb(context_->pointers(), b);
    pa.MoveTo(edit.SplitUpTo(pa.position(), container));
    pb.MoveTo(edit.SplitUpTo(pb.position(), container));
    // Read after both splits, since the second one can still shift the first offset.
    size_t from = pa.offset(), to = pb.offset();
    if (pa.container() != container || pb.container() != container || from > to)
        return EditError::NotAllowed;
    // The offsets are boundaries between children: 1 and 3 enclose children 1 and 2.
    edit.Wrap(container, from, to, element);
    return EditError::None;
}

EditError MarkupServices::RemoveElement(Element* element) {
    if (!element) return EditError::InvalidArg;
    if (element->document() != context_->document()) return EditError::WrongDocument;
    // HTML, HEAD and BODY are the document's frame and stay, as does an element with no element
    // above it.
    if (!element->connected() || !element->parentElement() || element->Is(TAGID_BODY) ||
        element->Is(TAGID_HEAD) || element->Is(TAGID_HTML))
        return EditError::NotAllowed;
    UndoScope unit(context_.get());
    context_->edit().Unwrap(element);
    return EditError::None;
}

EditError MarkupServices::MovePointersToRange(const TextRange& range, MarkupPointer& start,
                                              MarkupPointer& end) const {
    if (range.context() != context_.get() || start.registry() != context_->pointers() ||
        end.registry() != context_->pointers())
        return EditError::WrongDocument;
    if (!start.MoveTo(range.start()) || !end.MoveTo(range.end())) return EditError::NotPositioned;
    return EditError::None;
}

EditError MarkupServices::MoveRangeToPointers(const MarkupPointer& start, const MarkupPointer& end,
                                              TextRange& range) const {
    if (range.context() != context_.get()) return EditError::WrongDocument;
    if (EditError e = Check(start); e != EditError::None) return e;
    if (EditError e = Check(end); e != EditError::None) return e;
    // Refused here because SetPositions would otherwise quietly clamp an outside pointer to the
    // body and report success.
    if (!context_->InBody(start.container()) || !context_->InBody(end.container()))
        return EditError::NotAllowed;
    range.SetPositions(start.position(), end.position());
    return EditError::None;
}

void MarkupServices::BeginUndoUnit(std::u16string title) {
    // Editing calls made until the matching EndUndoUnit join this unit instead of forming steps of
    // their own.
    context_->undo().BeginUnit(std::move(title));
}

bool MarkupServices::EndUndoUnit() {
    return context_->undo().EndUnit();
}

}  // namespace html
