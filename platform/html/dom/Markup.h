#pragma once
// Markup-level operations on elements, built only from the tree primitives
// (so every one of them is reported to observers and can be undone).
#include <string>
#include <string_view>

#include "platform/html/dom/DomError.h"

namespace html {

class Element;
class Node;

class Markup {
  public:
    static std::u16string InnerHtml(const Node* node);
    static std::u16string OuterHtml(const Node* node);
    // Replaces the element's content with the parse of `markup` in its
    // context. NotSupported for void elements and for TABLE, TBODY, THEAD,
    // TFOOT, TR, COL, COLGROUP, HEAD, HTML, TITLE and STYLE (as SetInnerText).
    static DomError SetInnerHtml(Element* element, std::u16string_view markup);
    // Replaces the element itself; NotSupported when it has no parent element.
    static DomError SetOuterHtml(Element* element, std::u16string_view markup);
    // `where`: beforeBegin, afterBegin, beforeEnd or afterEnd, any case.
    // Syntax for another position, NotSupported for beforeBegin/afterEnd
    // without a parent element.
    static DomError InsertAdjacentHtml(Element* element, std::u16string_view where,
                                       std::u16string_view markup);
    // The text a reader sees: blocks and rows on their own lines, BR a line
    // break, cells separated by tabs, white space collapsed outside PRE.
    // Lines end with CR LF.
    static std::u16string InnerText(const Node* node);
    // Replaces the content with `text`; each line break (CR LF, CR or LF)
    // becomes a BR.
    static DomError SetInnerText(Element* element, std::u16string_view text);
};

}  // namespace html
