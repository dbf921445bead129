#pragma once
// Character encodings as browsers name them: a label found in a page or an
// HTTP header ("latin1", "ks_c_5601-1987", " UTF8 ") names one encoding
// with one canonical name ("windows-1252", "EUC-KR", "UTF-8"), which is what
// the document's charset reports and what saving writes. Labels outside
// the table name nothing, as in a browser, and the caller goes on to its
// next source of an encoding. Each encoding is decoded through iconv by the
// name glibc gives the browser's form of it (windows-949 for EUC-KR,
// windows-31j for Shift_JIS, GB18030 for GBK).
#include <optional>
#include <string_view>

namespace html {

struct Encoding {
    std::string_view name;       // canonical
    std::string_view iconvName;  // for iconv_open

    bool IsUtf8() const { return name == "UTF-8"; }
    bool IsUtf16() const { return name == "UTF-16LE" || name == "UTF-16BE"; }
    friend bool operator==(const Encoding& a, const Encoding& b) { return a.name == b.name; }
};

// ASCII case and surrounding white space are ignored.
std::optional<Encoding> EncodingForLabel(std::string_view label);

// windows-1252 both ways, done here: glibc's table lacks the five bytes the
// web maps to the C1 controls of the same value. -1: not in the encoding.
char16_t Windows1252ToUnicode(unsigned char byte);
int UnicodeToWindows1252(char32_t c);

inline constexpr Encoding kUtf8{"UTF-8", "UTF-8"};
inline constexpr Encoding kWindows1252{"windows-1252", "CP1252"};

}  // namespace html
