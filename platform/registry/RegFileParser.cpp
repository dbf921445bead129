// The .reg parser. It is fed outside data, so every read is bounds-checked
// and every malformed line is an error with its line number, never a guess.
#include <cstring>

#include "platform/base/Utf.h"
#include "platform/registry/RegFile.h"

namespace registry {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    s = TrimLeft(s);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only `s` is lowered, so `prefix` must be given in lower case: "DWORD:1" matches "dword:".
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != prefix[i]) return false;
    }
    return true;
}

// Turns the lines after the header into operations. Run picks KeyLine or ValueLine by the first
// character; KeyLine records the section that later value lines copy into their own operations,
// and ValueLine may reach HexList, which moves index_ over continuation lines so that Run resumes
// after them. An instance is good for one Run, as index_ is not reset. The first error stops the
// parse: Fail fills *error_ and its false is passed up.
class Parser {
  public:
    Parser(std::vector<std::string_view> lines, bool unicode, int firstLine)
        : lines_(std::move(lines)), unicode_(unicode), firstLine_(firstLine) {}

    bool Run(std::vector<RegOperation>* ops, RegFileError* error);

  private:
    bool Fail(std::string message) {
        error_->line = firstLine_ + static_cast<int>(index_);
        error_->message = std::move(message);
        return false;
    }
    bool KeyLine(std::string_view line);
    bool ValueLine(std::string_view line);
    // A quoted string at the front of `s` (the opening quote included);
    // advances `s` past the closing quote.
    bool QuotedString(std::string_view* s, std::string* out);
    bool HexList(std::string_view rest, std::vector<BYTE>* out);
    bool HexData(std::string_view typeText, std::string_view rest, RegOperation* op);

    // Views into the caller's text, which must outlive the parser.
    std::vector<std::string_view> lines_;
    // True under the version 5.00 header, where hex(1) holds UTF-16; under REGEDIT4 its bytes are
    // taken as they are.
    bool unicode_;
    int firstLine_;
    size_t index_ = 0;
    std::vector<RegOperation>* ops_ = nullptr;
    RegFileError* error_ = nullptr;
    // Set by the first valid section and never cleared, whereas keyDeleted_ follows the latest
    // section.
    bool haveKey_ = false;
    bool keyDeleted_ = false;
    HKEY root_ = HKEY_CURRENT_USER;
    std::string subKey_;
};

bool Parser::Run(std::vector<RegOperation>* ops, RegFileError* error) {
    ops_ = ops;
    error_ = error;
    for (; index_ < lines_.size(); ++index_) {
        const std::string_view line = Trim(lines_[index_]);
        // A ';' starts a comment only as the first non-blank character; after a value it is not
        // stripped.
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            if (!KeyLine(line)) return false;
        } else if (line.front() == '@' || line.front() == '"') {
            if (!ValueLine(line)) return false;
        } else {
            return Fail("expected a [key] or a value line");
        }
    }
    return true;
}

bool Parser::KeyLine(std::string_view line) {
    // The last ']' is taken, so a key name may contain one: "[HKCU\a]b]" names "a]b". The line
    // starts with '[', so `close` is at least 1 and the length `close - 1` cannot wrap.
    const size_t close = line.rfind(']');
    if (close == std::string_view::npos) return Fail("missing ']' after the key name");
    if (close + 1 != line.size()) return Fail("unexpected text after ']'");
    std::string_view path = line.substr(1, close - 1);
    const bool remove = !path.empty() && path.front() == '-';
    if (remove) path.remove_prefix(1);
    RegOperation op;
    op.line = firstLine_ + static_cast<int>(index_);
    if (!ParseKeyPath(path, &op.root, &op.subKey))
        return Fail("bad key name '" + std::string(path) +
                    "' (HKEY_CLASSES_ROOT or HKEY_CURRENT_USER, then names separated by '\\')");
    if (remove && op.subKey.empty()) return Fail("a root key cannot be deleted");
    op.kind = remove ? RegOperation::Kind::kDeleteKey : RegOperation::Kind::kCreateKey;
    haveKey_ = true;
    keyDeleted_ = remove;
    root_ = op.root;
    subKey_ = op.subKey;
    ops_->push_back(std::move(op));
    return true;
}

bool Parser::QuotedString(std::string_view* s, std::string* out) {
    out->clear();
    // Starts past the opening quote, which the caller has checked. For "a\"b"=1 it yields a"b and
    // leaves =1 in *s.
    for (size_t i = 1; i < s->size(); ++i) {
        const char c = (*s)[i];
        if (c == '"') {
            s->remove_prefix(i + 1);
            return true;
        }
        if (c == '\\') {
            // A backslash as the last character has nothing to escape; reading on would pass the
            // end of the view.
            if (i + 1 >= s->size()) break;
            const char next = (*s)[++i];
            if (next != '\\' && next != '"')
                return Fail(std::string("unknown escape '\\") + next + "' in a string");
            *out += next;
        } else {
            *out += c;
        }
    }
    return Fail("unterminated string");
}

bool Parser::ValueLine(std::string_view line) {
    if (!haveKey_) return Fail("value line before any [key]");
    if (keyDeleted_) return Fail("value line under a deleted [-key]");
    RegOperation op;
    // Taken now, because HexList may move index_ to a later line.
    op.line = firstLine_ + static_cast<int>(index_);
    op.root = root_;
    op.subKey = subKey_;
    std::string_view rest = line;
    // With '@' the name stays empty, which means the default value.
    if (rest.front() == '@') {
        rest.remove_prefix(1);
    } else if (!QuotedString(&rest, &op.name)) {
        return false;
    }
    rest = TrimLeft(rest);
    if (rest.empty() || rest.front() != '=') return Fail("expected '=' after the value name");
    rest = TrimLeft(rest.substr(1));
    if (rest == "-") {
        op.kind = RegOperation::Kind::kDeleteValue;
    } else if (!rest.empty() && rest.front() == '"') {
        std::string text;
        if (!QuotedString(&rest, &text)) return false;
        if (!Trim(rest).empty()) return Fail("unexpected text after the string");
        op.kind = RegOperation::Kind::kSetValue;
        op.type = REG_SZ;
        // Stored without a terminating NUL, like the hex(1) text from which HexData drops one.
        op.data.assign(text.begin(), text.end());
    } else if (StartsWithNoCase(rest, "dword:")) {
        const std::string_view digits = Trim(rest.substr(6));
        if (digits.empty() || digits.size() > 8) return Fail("dword: needs 1 to 8 hex digits");
        // Eight digits of 4 bits are the most that fit in 32 bits. "1f" gives 1, then 1 * 16 + 15
        // = 31.
        DWORD value = 0;
        for (char c : digits) {
            const int d = HexDigit(c);
            if (d < 0) return Fail("dword: needs 1 to 8 hex digits");
            value = (value << 4) | static_cast<DWORD>(d);
        }
        op.kind = RegOperation::Kind::kSetValue;
        op.type = REG_DWORD;
        op.data.resize(4);
        // Keeps the host's byte order, as FormatValueLine does when it reads the four bytes back.
        std::memcpy(op.data.data(), &value, 4);
    } else if (StartsWithNoCase(rest, "hex")) {
        const size_t colon = rest.find(':');
        if (colon == std::string_view::npos) return Fail("expected ':' after hex");
        // For "hex(4):01,00,00,00" the type text is "(4)"; for plain "hex:" it is empty.
        if (!HexData(rest.substr(3, colon - 3), rest.substr(colon + 1), &op)) return false;
    } else {
        return Fail("unrecognised value data (expected \"string\", dword:, hex: or -)");
    }
    ops_->push_back(std::move(op));
    return true;
}

bool Parser::HexData(std::string_view typeText, std::string_view rest, RegOperation* op) {
    DWORD fileType = REG_BINARY;
    if (!typeText.empty()) {
        if (typeText.size() < 3 || typeText.front() != '(' || typeText.back() != ')')
            return Fail("expected hex: or hex(N):");
        const std::string_view digits = typeText.substr(1, typeText.size() - 2);
        if (digits.empty() || digits.size() > 8) return Fail("bad value type in hex(N)");
        // N is itself hexadecimal, matching the %x that FormatValueLine writes.
        fileType = 0;
        for (char c : digits) {
            const int d = HexDigit(c);
            if (d < 0) return Fail("bad value type in hex(N)");
            fileType = (fileType << 4) | static_cast<DWORD>(d);
        }
    }
    // An empty typeText has left REG_BINARY and passes this test, so the substr calls in the
    // message never see an empty view, on which they would throw.
    if (fileType != REG_SZ && fileType != REG_BINARY && fileType != REG_DWORD)
        return Fail("value type hex(" + std::string(typeText.substr(1, typeText.size() - 2)) +
                    ") is not supported (only strings, dwords and binary)");
    std::vector<BYTE> bytes;
    if (!HexList(rest, &bytes)) return false;
    op->kind = RegOperation::Kind::kSetValue;
    op->type = fileType;
    if (fileType == REG_DWORD) {
        if (bytes.size() != 4) return Fail("hex(4) needs exactly 4 bytes");
        op->data = std::move(bytes);
    } else if (fileType == REG_SZ && unicode_) {
        if (bytes.size() % 2) return Fail("hex(1) holds UTF-16 text: an even number of bytes");
        std::u16string text;
        // Low byte first: 41,00,00,00 is the letter A and a terminator.
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            text += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        // One terminator is dropped, as the writer adds one; further NULs stay part of the text.
        if (!text.empty() && text.back() == u'\0') text.pop_back();
        const std::string utf8 = base::Utf16ToUtf8(text);
        op->data.assign(utf8.begin(), utf8.end());
    } else {
        if (fileType == REG_SZ && !bytes.empty() && bytes.back() == 0) bytes.pop_back();
        op->data = std::move(bytes);
    }
    return true;
}

// Reads bytes up to and including the first line that does not end in '\': "de,ad,\" followed by
// "be,ef" gives four bytes. An empty list is valid and gives none.
bool Parser::HexList(std::string_view rest, std::vector<BYTE>* out) {
    while (true) {
        rest = Trim(rest);
        bool more = false;
        if (!rest.empty() && rest.back() == '\\') {
            more = true;
            rest = Trim(rest.substr(0, rest.size() - 1));
        }
        while (!rest.empty()) {
            size_t n = 0;
            int value = 0;
            // Reads as many as three digits so that a run like "123" shows up as n == 3 and is
            // refused. A single digit is accepted: "f" is 0x0f.
            while (n < rest.size() && n < 3 && HexDigit(rest[n]) >= 0)
                value = value * 16 + HexDigit(rest[n++]);
            if (n == 0 || n > 2) return Fail("bad byte in hex list (two hex digits, then ',')");
            out->push_back(static_cast<BYTE>(value));
            rest = TrimLeft(rest.substr(n));
            if (rest.empty()) break;
            if (rest.front() != ',') return Fail("expected ',' between hex bytes");
            // A comma may end the line, which is how a list breaks before a continuation.
            rest = TrimLeft(rest.substr(1));
        }
        if (!more) return true;
        if (++index_ >= lines_.size()) {
            // Steps back so that Fail names the last line that exists.
            --index_;
            return Fail("hex list continues past the end of the file");
        }
        rest = lines_[index_];
    }
}

// Splits at LF, dropping a CR before it.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // Text ending in a newline leaves by the loop condition instead, so it yields no extra
        // empty line.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

// Settles the encoding, then the header, then hands the remaining lines to Parser. Blank lines may
// precede the header, but a comment may not. On success *ops holds the whole file in order.
bool ParseRegFile(std::string_view text, std::vector<RegOperation>* ops, RegFileError* error) {
    ops->clear();
    *error = {};
    // Declared at this level since `text`, `lines` and the parser's views may point into it for
    // the rest of the function.
    std::string converted;
    if (text.size() >= 2 && static_cast<BYTE>(text[0]) == 0xFF &&
        static_cast<BYTE>(text[1]) == 0xFE) {
        if (text.size() % 2) {
            *error = {1, "UTF-16 file with an odd number of bytes"};
            return false;
        }
        std::u16string wide;
        wide.reserve(text.size() / 2);
        for (size_t i = 2; i + 1 < text.size(); i += 2)
            wide += static_cast<char16_t>(static_cast<BYTE>(text[i]) |
                                          (static_cast<BYTE>(text[i + 1]) << 8));
        converted = base::Utf16ToUtf8(wide);
        text = converted;
    } else if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    std::vector<std::string_view> lines = SplitLines(text);
    size_t first = 0;
    while (first < lines.size() && Trim(lines[first]).empty()) ++first;
    if (first == lines.size()) {
        *error = {1, "empty file: expected the line \"" + std::string(kRegFileHeader) + "\""};
        return false;
    }
    const std::string_view header = Trim(lines[first]);
    const bool unicode = header == kRegFileHeader;
    if (!unicode && header != "REGEDIT4") {
        *error = {static_cast<int>(first) + 1,
                  "expected the line \"" + std::string(kRegFileHeader) + "\" or \"REGEDIT4\""};
        return false;
    }
    lines.erase(lines.begin(), lines.begin() + static_cast<long>(first) + 1);
    Parser parser(std::move(lines), unicode, static_cast<int>(first) + 2);
    if (parser.Run(ops, error)) return true;
    // Drops the operations parsed before the error, so a failed parse leaves nothing to apply.
    ops->clear();
    return false;
}

}  // namespace registry
