#pragma once
// Bytes in a known encoding to UTF-8, for the parser. Malformed or
// unmappable input becomes U+FFFD and decoding goes on, as browsers do;
// nothing is ever refused. windows-1252 (the web's default, with its five
// undefined bytes mapped to the C1 controls of the same value, which glibc's
// table lacks) and x-user-defined are decoded here; the others by iconv.
// UTF-8 needs no work: the parser replaces bad sequences itself.
#include <string>
#include <string_view>

#include "platform/html/dom/Encoding.h"

namespace html {

class TextDecoder {
  public:
    // False only when iconv has no converter for the encoding (then `out`
    // holds the bytes read as windows-1252).
    static bool ToUtf8(std::string_view bytes, const Encoding& encoding, std::string* out);
};

}  // namespace html
