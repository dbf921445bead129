#pragma once
// Which encoding a page's bytes are in, decided as browsers decide it: a
// byte-order mark, else the charset the transport gave (HTTP Content-Type),
// else a <meta charset> or <meta http-equiv="Content-Type"> found by the
// prescan of the first 1024 bytes, else windows-1252. A label that names no
// encoding is passed over. Only bytes are looked at, never decoded, so the
// sniffer is safe on any input (it is fuzzed).
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/html/dom/Encoding.h"

namespace html {

enum class EncodingSource { ByteOrderMark, Transport, Meta, Default };

struct SniffedEncoding {
    Encoding encoding;
    EncodingSource source;
    size_t bomLength;  // bytes of the byte-order mark to skip
};

class EncodingSniffer {
  public:
    static SniffedEncoding Sniff(std::string_view bytes, std::string_view transportCharset = {});
    // The encoding a <meta> in the first 1024 bytes declares. UTF-16 is
    // read as UTF-8 (a page read by the prescan is ASCII-compatible) and
    // x-user-defined as windows-1252.
    static std::optional<Encoding> Prescan(std::string_view bytes);
    // The encoding in a Content-Type value's charset parameter
    // (`text/html; charset="koi8-r"`), or in a meta's content attribute.
    static std::optional<Encoding> FromContentType(std::string_view value);
};

}  // namespace html
