#pragma once
// Markup out, in the form the editor searches as text: upper-case tag names,
// attribute names as parsed, values in double quotes with & and " escaped,
// text with &amp; &lt; &gt; and U+00A0 as &nbsp;, characters a parse would
// not give back (CR, controls) as numeric references (NUL and the C1
// controls no reference gives back as what a reference reads as: U+FFFD,
// the windows-1252 characters), no end tag for void
// elements, raw-text element contents as they stand where they read back
// so (see RawTextGuard), no end tags after a PLAINTEXT that nothing
// follows, a doctype with its identifiers. Iterative, so depth costs no
// stack. A parse of the output gives the same tree again, and markup no
// parse could give (an element after a PLAINTEXT) reaches a fixed point in
// one save.
#include <functional>
#include <string>

namespace html {

class Element;
class Node;

// For markup bound for bytes in an encoding that cannot carry every
// character (a save), and for one attribute written with another value.
struct SerializeOptions {
    // Whether the output's encoding carries the code point; characters it
    // does not are written as numeric references in text and attribute
    // values. Asked only for non-ASCII characters.
    std::function<bool(char32_t)> canEncode;
    // Set when such a character stands where no reference can (raw text,
    // comments, names): the output would lose it.
    bool* unencodable = nullptr;
    const Element* rewriteElement = nullptr;
    size_t rewriteAttribute = 0;
    std::u16string rewriteValue;
};

class Serializer {
  public:
    // The markup of the node's children.
    static std::u16string InnerHtml(const Node* node);
    // The markup of the node itself (a document: its children).
    static std::u16string OuterHtml(const Node* node);
    static void AppendInner(std::u16string& out, const Node* node,
                            const SerializeOptions* options = nullptr);
    static void AppendOuter(std::u16string& out, const Node* node,
                            const SerializeOptions* options = nullptr);
};

}  // namespace html
