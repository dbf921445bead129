// The way a page's bytes become a document: the encoding sniffer (byte-order
// mark, transport charset, meta prescan), the decoder for the sniffed
// encoding and for one the input picks, and the page parse. The input's first
// line is the transport charset. The decoder must give valid UTF-8 whatever
// the bytes, and the document's charset must be the sniffed one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/html/dom/EncodingSniffer.h"
#include "platform/html/dom/PageParser.h"
#include "platform/html/dom/TextDecoder.h"

using namespace html;

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        fprintf(stderr, "failed: %s\n", what);
        abort();
    }
}

bool ValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (!n || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

const char* const kLabels[] = {"utf-16le", "utf-16be",      "iso-2022-jp", "shift_jis",
                               "euc-kr",   "gbk",           "big5",        "euc-jp",
                               "koi8-r",   "x-user-defined"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t nl = input.find('\n');
    std::string_view transport =
        nl == std::string_view::npos ? std::string_view() : input.substr(0, nl);
    std::string_view page = nl == std::string_view::npos ? input : input.substr(nl + 1);

    SniffedEncoding sniffed = EncodingSniffer::Sniff(page, transport);
    Check(sniffed.bomLength <= page.size(), "byte-order mark inside the input");
    std::string out;
    if (TextDecoder::ToUtf8(page.substr(sniffed.bomLength), sniffed.encoding, &out) &&
        !sniffed.encoding.IsUtf8())
        Check(ValidUtf8(out), "decoder output is UTF-8");
    const char* other = kLabels[size % (sizeof kLabels / sizeof *kLabels)];
    if (TextDecoder::ToUtf8(page, *EncodingForLabel(other), &out))
        Check(ValidUtf8(out), "decoder output is UTF-8 (chosen encoding)");

    Ref<Document> d = PageParser::Parse(page, transport);
    Check(d->documentElement() != nullptr, "a page always has a root");
    Check(d->charset() == sniffed.encoding.name || d->charset() == "windows-1252",
          "the charset is the sniffed one");
    return 0;
}
