#pragma once
// UTF-16 text to bytes in an encoding, for saving. It can say beforehand
// whether a character can be carried (asked per character while the markup
// is written, so the answers are cached), and it encodes only text whose
// characters it said it can carry. windows-1252 and the Unicode forms are
// done here; the others through iconv. x-user-defined cannot be written.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/html/dom/Encoding.h"

namespace html {

class CharsetEncoder {
  public:
    // Null when the encoding cannot be written.
    static std::unique_ptr<CharsetEncoder> Create(const Encoding& encoding);
    ~CharsetEncoder();

    const Encoding& encoding() const { return encoding_; }
    bool CanEncode(char32_t c);
    // False (and `out` partial) when a character cannot be carried.
    bool Encode(std::u16string_view text, std::string* out);

  private:
    enum class Kind { Utf8, Utf16Le, Utf16Be, Windows1252, Iconv };
    CharsetEncoder(const Encoding& e, Kind kind, void* cd) : encoding_(e), kind_(kind), cd_(cd) {}
    bool IconvCan(char32_t c);

    Encoding encoding_;
    Kind kind_;
    void* cd_;                  // iconv_t for Kind::Iconv
    std::vector<uint8_t> bmp_;  // 0 not asked, 1 yes, 2 no
    std::unordered_map<char32_t, bool> astral_;
};

}  // namespace html
