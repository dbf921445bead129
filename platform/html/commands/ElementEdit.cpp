/*
 * Rebuilds small parts of the tree for the commands by wrapping and unwrapping through TreeEdit
 * rather than by copying nodes. Elements that are about to leave the tree are held by a reference
 * until the step ends. The remaining helpers tell callers whether two elements match and which
 * sibling really adjoins a node.
 */
#include "platform/html/commands/ElementEdit.h"

#include "platform/html/commands/FormatRange.h"
#include "platform/html/dom/CharacterData.h"

namespace html {

Ref<Element> Rename(EditContext& context, Element* e, std::u16string_view tag,
                    bool keepAttributes) {
    Ref<Element> keep(e);
    Ref<Element> made = context.document()->CreateElement(tag);
    // Attributes are copied while the new element is still outside the tree.
    if (keepAttributes)
        for (size_t i = 0; i < e->attributeCount(); ++i)
            made->AppendAttributeUnobserved(e->attributeAt(i).name, e->attributeAt(i).value);
    TreeEdit edit = context.edit();
    // Inside first, then out: pointers among the children stay with them.
    edit.Wrap(e, 0, e->childCount(), made.get());
    // The new element is the only child left in the old one, so unwrapping puts it in the old
    // one's place.
    edit.Unwrap(e);
    return made;
}

Ref<Element> WrapSiblings(EditContext& context, Node* first, Node* last, std::u16string_view tag) {
    Ref<Element> made = context.document()->CreateElement(tag);
    Node* parent = first->parent();
    // Wrap takes a half-open range, hence the + 1: siblings at 2 to 4 are passed as 2 and 5. Both
    // nodes must share a parent, with first not after last.
    context.edit().Wrap(parent, first->index(), last->index() + 1, made.get());
    return made;
}

void MergeInto(EditContext& context, Element* e, Element* into) {
    Ref<Element> keep(e);
    TreeEdit edit = context.edit();
    // The children travel in a holder whose pointers are kept across the
    // move, and are unwrapped at their new place.
    Ref<Element> holder = Element::Create(context.document(), u"span");
    edit.Wrap(e, 0, e->childCount(), holder.get());
    auto held = context.pointers()->HoldInside(holder.get());
    into->AppendChild(holder);
    // Restoring must come before the holder is unwrapped, since the kept pointers refer to its
    // inside.
    context.pointers()->Restore(held);
    edit.Unwrap(holder.get());
    // By now e is empty, so this simply removes it.
    edit.Unwrap(e);
}

// Null matches nothing, not even another null. Names ignore case but values do not, and the same
// attributes in another order count as different.
bool SameElement(const Element* a, const Element* b) {
    if (!a || !b || a->localName() != b->localName() || a->ns() != b->ns()) return false;
    if (a->attributeCount() != b->attributeCount()) return false;
    for (size_t i = 0; i < a->attributeCount(); ++i)
        if (!EqualsIgnoringCase(a->attributeAt(i).name, b->attributeAt(i).name) ||
            a->attributeAt(i).value != b->attributeAt(i).value)
            return false;
    return true;
}

// Empty text is blank too; an element stops the search, and null means nothing but blanks
// followed.
Node* NextSkippingBlank(Node* n) {
    Node* next = n->nextSibling();
    while (next && next->IsText() && IsBlank(static_cast<Text*>(next))) next = next->nextSibling();
    return next;
}

Node* PreviousSkippingBlank(Node* n) {
    Node* prev = n->previousSibling();
    while (prev && prev->IsText() && IsBlank(static_cast<Text*>(prev)))
        prev = prev->previousSibling();
    return prev;
}

}  // namespace html
