#pragma once
// UTF-8 is this platform's narrow encoding; COM strings are UTF-16. Conversion
// never throws and never fails: malformed input becomes U+FFFD, one per bad
// sequence, so no text is silently dropped and nothing crashes.
#include <string>
#include <string_view>

namespace base {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace base
