#pragma once
// Raw-text content (SCRIPT, STYLE, XMP, IFRAME, NOEMBED, NOFRAMES, PLAINTEXT)
// is written as it stands, and the end tag written after it must end the
// element when the page is read again, or the rest of the page becomes its
// text and grows at every save. RawTextGuard reads the content as the HTML
// tokenizer will and changes only what would not read back as it is:
// - an end tag of the element inside the content ("</style>", a script's
//   "</script>" string) gets a backslash after its "<" ("<\/style>"), the
//   escape script and style sources read as the same "/" inside strings;
// - script text left in the tokenizer's double-escaped state ("<!--" then
//   "<script" with no "-->" after) gets a "-->" line after it, which ends
//   that state and which script engines read as a comment;
// - CR and CR LF become LF, and what a parse reads as U+FFFD (NUL, most
//   controls, noncharacters, lone surrogates) becomes U+FFFD.
// Content that has been through it is left as it is.
#include <string>
#include <string_view>

namespace html {

class RawTextGuard {
  public:
    // Rewrites out[from, end), the content of an element named `tag` (lower
    // case) as written, in place. Returns whether a character became U+FFFD,
    // for callers that check what the output's encoding carries.
    static bool Secure(std::u16string& out, size_t from, std::u16string_view tag);
    // Whether a parse reads the code point, standing as it is, as U+FFFD.
    static bool ReadsAsReplacement(char32_t c);
};

}  // namespace html
