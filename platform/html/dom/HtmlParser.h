#pragma once
// Glue between gumbo and our tree. gumbo parses (UTF-8 in; malformed bytes
// become U+FFFD) and the result is converted into detached nodes of the
// given document, iteratively so that nesting depth never reaches the stack.
// gumbo allocates from an arena that is dropped whole: its own tear-down
// recurses over depth.
#include <string_view>
#include <vector>

#include "platform/html/dom/Doctype.h"
#include "platform/html/dom/Ref.h"

namespace html {

class Document;
class Element;
class Node;

class HtmlParser {
  public:
    // The top-level nodes of a whole document: doctype, comments and the
    // HTML element (which always has a HEAD and a BODY). `mode` receives
    // the rendering mode the doctype selects (and the tree was built in).
    static std::vector<Ref<Node>> ParseDocument(Document* document, std::string_view utf8,
                                                CompatMode* mode = nullptr);
    // Nodes of `utf8` parsed as the content of an element like `context`
    // (its tag and namespace decide the parsing rules).
    static std::vector<Ref<Node>> ParseFragment(Document* document, const Element* context,
                                                std::string_view utf8);
    // The attributes of a start tag `<span ` + attributeText + `>`, in order,
    // copied onto `element` (detached, so silently).
    static void ParseAttributesInto(Element* element, std::string_view attributeText);

    // Elements that never hold content: the parse gives content written
    // inside them to their parent, after them, so the serializer (which
    // writes no end tag for them) and the parser agree.
    static bool IsVoidElement(const Element* element);
};

}  // namespace html
