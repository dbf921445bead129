// The plain-text scan on any markup: on inputs small enough for the steps
// carried out literally (each replacement followed by a new search from the
// start), the forward scan must give the same text; and the result never
// holds two spaces side by side.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editing/ExtractPlainText.h"
#include "editing/tests/LiteralPlainText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const std::string text = PlainTextOfMarkup(markup);
    if (text.find("  ") != std::string::npos) {
        fprintf(stderr, "two spaces side by side\n");
        abort();
    }
    if (size <= 4096 && text != editing_tests::LiteralPlainText(markup)) {
        fprintf(stderr, "forward scan and literal steps differ\n");
        abort();
    }
    return 0;
}
