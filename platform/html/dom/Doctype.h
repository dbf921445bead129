#pragma once
// The document type declaration at the head of a document, found and read as
// the tokenizer reads it (after white space, comments and `<?...>` / `<!...>`
// bogus comments, before anything else), and the rendering mode it selects.
// The parser library mistakes legacy public identifiers (HTML 3.2, 4.0,
// 4.01 Transitional without a system identifier...) for standards mode,
// which changes the tree (`<p>a<table>` nests the table only in quirks
// mode), so the mode is decided here and the library is shown a doctype
// that selects exactly that mode.
#include <optional>
#include <string>
#include <string_view>

namespace html {

enum class CompatMode { NoQuirks, LimitedQuirks, Quirks };

struct DoctypeToken {
    size_t begin = 0;  // byte range of `<!DOCTYPE ...>` in the scanned text
    size_t end = 0;
    size_t commentsBefore = 0;            // comments the parser puts ahead of it
    std::string name;                     // lower-cased ASCII
    std::optional<std::string> publicId;  // absent and empty are different
    std::optional<std::string> systemId;
    bool forceQuirks = false;
};

class Doctype {
  public:
    // The declaration that the parser honours, if the text starts with one.
    static std::optional<DoctypeToken> Scan(std::string_view utf8);
    // The mode a document with this declaration (or none) renders in.
    static CompatMode ModeOf(const std::optional<DoctypeToken>& token);
};

}  // namespace html
