#pragma once
// The paragraphs a range touches: the blocks that hold its text (P, a
// heading, PRE, ADDRESS, DIV, LI, DT, DD...). Text that stands loose in a
// container (the body, a cell, a quotation, a form) has none; asked to
// `make` them, the run of inline content around it goes into a new P, so
// every piece of text then has one (a caret with no text around gets an
// empty P, with the range inside it).
#include <vector>

#include "platform/html/commands/FormatRange.h"

namespace html {

bool IsParagraph(const Element* e);
bool IsList(const Element* e);

// In document order, each once. Without `make`, a container that holds
// loose text stands for it.
std::vector<Element*> Paragraphs(FormatRange& range, bool make);

// `nodes` (in document order) in groups of consecutive siblings: white
// space alone between two does not part them.
std::vector<std::vector<Element*>> SiblingGroups(const std::vector<Element*>& nodes);

// Splits `container`, an ancestor of the group [first, last] (consecutive
// siblings), so that one piece of it holds the group and nothing else;
// gives that piece, or null when `container` holds no such group.
Element* IsolateGroup(EditContext& context, Element* container, Element* first, Element* last);

}  // namespace html
