#pragma once
// Making paragraphs into a list and back, for the list commands and the
// block formats. A list is made of the paragraphs as items (a P or DIV
// becomes the item, a heading or other block goes inside one); paragraphs
// already in a list of another kind change its kind; a list made next to
// one of its kind joins it. Taking items out of their list splits the list
// around them and makes each item a paragraph again.
#include <string_view>
#include <vector>

#include "platform/html/edit/EditContext.h"

namespace html {

// Every paragraph is an item of a list of `tag`.
bool AllInList(const std::vector<Element*>& paragraphs, std::u16string_view tag);
void MakeList(EditContext& context, const std::vector<Element*>& paragraphs,
              std::u16string_view tag);
// Takes the items among `paragraphs` out of their lists.
void RemoveFromList(EditContext& context, const std::vector<Element*>& paragraphs);

}  // namespace html
