#pragma once
// Markup out, in the form the editor searches as text: upper-case tag names,
// attribute names as parsed, values in double quotes with & and " escaped,
// text with &amp; &lt; &gt; and U+00A0 as &nbsp;, no end tag for void
// elements, raw-text element contents as they stand. Iterative, so depth
// costs no stack. A parse of the output gives the same tree again.
#include <string>

namespace html {

class Node;

class Serializer {
  public:
    // The markup of the node's children.
    static std::u16string InnerHtml(const Node* node);
    // The markup of the node itself (a document: its children).
    static std::u16string OuterHtml(const Node* node);
    static void AppendInner(std::u16string& out, const Node* node);
    static void AppendOuter(std::u16string& out, const Node* node);
};

}  // namespace html
