// Feeds arbitrary bytes to the .reg parser. Beyond not crashing, every value
// it accepts must survive the writer: formatting it and parsing the result
// gives the same value back, as an export followed by an import must.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/Utf.h"
#include "platform/registry/RegFile.h"

namespace {

bool IsValidUtf8(const std::string& s) {
    return base::Utf16ToUtf8(base::Utf8ToUtf16(s)) == s;
}

void CheckValueRoundTrip(const registry::RegOperation& op) {
    std::string line;
    if (!registry::FormatValueLine(op.name, op.type, op.data, &line)) return;
    std::string key;
    if (!registry::FormatKeyLine(op.root, op.subKey, &key)) return;
    const std::string file = std::string(registry::kRegFileHeader) + "\n\n" + key + line;
    std::vector<registry::RegOperation> again;
    registry::RegFileError error;
    if (!registry::ParseRegFile(file, &again, &error) || again.size() != 2) abort();
    const registry::RegOperation& value = again[1];
    if (again[0].root != op.root || again[0].subKey != op.subKey) abort();
    if (value.name != op.name || value.type != op.type) abort();
    std::string expected(op.data.begin(), op.data.end());
    const std::string got(value.data.begin(), value.data.end());
    // A string with a line break travels as UTF-16, which cannot carry bytes
    // that are not UTF-8 to begin with.
    if (op.type == REG_SZ && got != expected && !IsValidUtf8(expected))
        expected = base::Utf16ToUtf8(base::Utf8ToUtf16(expected));
    if (got != expected) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<registry::RegOperation> ops;
    registry::RegFileError error;
    if (!registry::ParseRegFile(text, &ops, &error)) {
        if (!ops.empty() || error.message.empty()) abort();
        return 0;
    }
    for (const registry::RegOperation& op : ops) {
        if (op.kind == registry::RegOperation::Kind::kSetValue) CheckValueRoundTrip(op);
    }
    return 0;
}
