#pragma once
// Element-level steps the commands share, built on TreeEdit so live
// pointers keep to the content and undo sees every primitive.
#include <string_view>
#include <vector>

#include "platform/html/edit/EditContext.h"

namespace html {

// Replaces `e` with a new element of `tag` holding its children and (with
// `keepAttributes`) its attributes; gives the new element.
Ref<Element> Rename(EditContext& context, Element* e, std::u16string_view tag,
                    bool keepAttributes = true);
// Puts the consecutive siblings [first, last] into a new element of `tag`.
Ref<Element> WrapSiblings(EditContext& context, Node* first, Node* last, std::u16string_view tag);
// Moves `e`'s children to its end into `into` (after what it holds), then
// removes `e`.
void MergeInto(EditContext& context, Element* e, Element* into);
// Same tag, same attributes in the same order.
bool SameElement(const Element* a, const Element* b);
// The next or previous sibling, past white space alone.
Node* NextSkippingBlank(Node* n);
Node* PreviousSkippingBlank(Node* n);

}  // namespace html
