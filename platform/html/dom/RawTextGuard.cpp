#include "platform/html/dom/RawTextGuard.h"

#include <vector>

namespace html {
namespace {

// The tokenizer states script and raw text pass through, named as the
// tokenizer names them; raw text (not a script) uses the first four only.
enum class State {
    Data,
    LessThan,
    EndTagOpen,
    EndTagName,
    EscapeStart,
    EscapeStartDash,
    Escaped,
    EscapedDash,
    EscapedDashDash,
    EscapedLessThan,
    EscapedEndTagOpen,
    EscapedEndTagName,
    DoubleEscapeStart,
    DoubleEscaped,
    DoubleEscapedDash,
    DoubleEscapedDashDash,
    DoubleEscapedLessThan,
    DoubleEscapeEnd,
};

bool IsAlpha(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// What ends a tag name: white space, "/" or ">".
bool EndsName(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\f' || c == u' ' || c == u'/' || c == u'>';
}

// The states inside a script's "<!--", escaped or double-escaped.
struct CommentStates {
    State text, dash, dashDash, lessThan;
};
constexpr CommentStates kEscaped{State::Escaped, State::EscapedDash, State::EscapedDashDash,
                                 State::EscapedLessThan};
constexpr CommentStates kDoubleEscaped{State::DoubleEscaped, State::DoubleEscapedDash,
                                       State::DoubleEscapedDashDash, State::DoubleEscapedLessThan};

// The next state inside "<!--": "-->" leaves it, "<" may start a tag.
State InComment(const CommentStates& k, State s, char16_t c) {
    if (c == u'<') return k.lessThan;
    if (c == u'-') return s == k.text ? k.dash : k.dashDash;
    if (c == u'>' && s == k.dashDash) return State::Data;
    return k.text;
}

// Letters of a tag name seen so far, compared with one name as they come.
class NameMatch {
  public:
    explicit NameMatch(std::u16string_view name) : name_(name) {}
    void Reset() {
        length_ = 0;
        same_ = true;
    }
    void Add(char16_t c) {
        const char16_t lower = c | 0x20;
        same_ = same_ && length_ < name_.size() && name_[length_] == lower;
        ++length_;
    }
    bool Matches() const { return same_ && length_ == name_.size(); }

  private:
    std::u16string_view name_;
    size_t length_ = 0;
    bool same_ = true;
};

// CR LF and CR read as LF, and what a parse replaces as U+FFFD: written so,
// the text reads back as written.
bool Normalize(std::u16string& out, size_t from) {
    bool replaced = false;
    size_t to = from;
    for (size_t i = from; i < out.size(); ++i) {
        char16_t c = out[i];
        if (c == u'\r') {
            if (i + 1 < out.size() && out[i + 1] == u'\n') continue;
            c = u'\n';
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < out.size() && out[i + 1] >= 0xDC00 &&
                   out[i + 1] <= 0xDFFF) {
            const char32_t cp = 0x10000 + ((char32_t{c} - 0xD800) << 10) + (out[i + 1] - 0xDC00);
            if (RawTextGuard::ReadsAsReplacement(cp)) {
                out[to++] = 0xFFFD;
                replaced = true;
            } else {
                out[to++] = c;
                out[to++] = out[i + 1];
            }
            ++i;
            continue;
        } else if (RawTextGuard::ReadsAsReplacement(c)) {
            c = 0xFFFD;
            replaced = true;
        }
        out[to++] = c;
    }
    out.resize(to);
    return replaced;
}

}  // namespace

bool RawTextGuard::Secure(std::u16string& out, size_t from, std::u16string_view tag) {
    const bool replaced = Normalize(out, from);
    if (tag == u"plaintext") return replaced;  // nothing ends it
    const bool script = tag == u"script";
    // Where a "<" starts an end tag of the element: a "\" goes after it.
    std::vector<size_t> breaks;
    NameMatch end(tag), script_name(u"script");
    size_t lessThan = 0;
    State s = State::Data;
    for (size_t i = from; i < out.size(); ++i) {
        const char16_t c = out[i];
        // Each case either consumes `c` or moves to the state that reads it.
        for (bool again = true; again;) {
            again = false;
            switch (s) {
                case State::Data:
                    if (c == u'<') {
                        s = State::LessThan;
                        lessThan = i;
                    }
                    break;
                case State::LessThan:
                    if (c == u'/') {
                        s = State::EndTagOpen;
                    } else if (c == u'!' && script) {
                        s = State::EscapeStart;
                    } else {
                        s = State::Data;
                        again = true;
                    }
                    break;
                case State::EndTagOpen:
                case State::EscapedEndTagOpen: {
                    const State name =
                        s == State::EndTagOpen ? State::EndTagName : State::EscapedEndTagName;
                    s = s == State::EndTagOpen ? State::Data : State::Escaped;
                    if (IsAlpha(c)) {
                        end.Reset();
                        s = name;
                    }
                    again = true;
                    break;
                }
                case State::EndTagName:
                case State::EscapedEndTagName:
                    if (IsAlpha(c)) {
                        end.Add(c);
                        break;
                    }
                    if (EndsName(c) && end.Matches()) breaks.push_back(lessThan + 1);
                    // Broken, the tag is text, and the state is the one it began in.
                    s = s == State::EndTagName ? State::Data : State::Escaped;
                    again = true;
                    break;
                case State::EscapeStart:
                    s = c == u'-' ? State::EscapeStartDash : State::Data;
                    again = c != u'-';
                    break;
                case State::EscapeStartDash:
                    s = c == u'-' ? State::EscapedDashDash : State::Data;
                    again = c != u'-';
                    break;
                case State::Escaped:
                case State::EscapedDash:
                case State::EscapedDashDash:
                    s = InComment(kEscaped, s, c);
                    if (s == State::EscapedLessThan) lessThan = i;
                    break;
                case State::EscapedLessThan:
                    if (c == u'/') {
                        s = State::EscapedEndTagOpen;
                    } else if (IsAlpha(c)) {
                        script_name.Reset();
                        s = State::DoubleEscapeStart;
                        again = true;
                    } else {
                        s = State::Escaped;
                        again = true;
                    }
                    break;
                case State::DoubleEscapeStart:
                case State::DoubleEscapeEnd: {
                    const bool starting = s == State::DoubleEscapeStart;
                    if (IsAlpha(c)) {
                        script_name.Add(c);
                    } else if (EndsName(c)) {
                        s = script_name.Matches() == starting ? State::DoubleEscaped
                                                              : State::Escaped;
                    } else {
                        s = starting ? State::Escaped : State::DoubleEscaped;
                        again = true;
                    }
                    break;
                }
                case State::DoubleEscaped:
                case State::DoubleEscapedDash:
                case State::DoubleEscapedDashDash:
                    s = InComment(kDoubleEscaped, s, c);
                    break;
                case State::DoubleEscapedLessThan:
                    if (c == u'/') {
                        script_name.Reset();
                        s = State::DoubleEscapeEnd;
                    } else {
                        s = State::DoubleEscaped;
                        again = true;
                    }
                    break;
            }
        }
    }

    // Inside a "<!--" with a "<script" after it the end tag written next
    // would not end the script: "-->" on a line of its own ends that state
    // first, and reads as a comment to the script engine.
    switch (s) {
        case State::DoubleEscaped:
        case State::DoubleEscapedDash:
        case State::DoubleEscapedDashDash:
        case State::DoubleEscapedLessThan:
        case State::DoubleEscapeEnd:
            if (out.size() == from || out.back() != u'\n') out += u'\n';
            out += u"-->";
            break;
        default:
            break;
    }
    if (!breaks.empty()) {
        std::u16string tail = out.substr(from);
        out.resize(from);
        size_t copied = from;
        for (size_t at : breaks) {
            out.append(tail, copied - from, at - copied);
            out += u'\\';
            copied = at;
        }
        out.append(tail, copied - from, std::u16string::npos);
    }
    return replaced;
}

bool RawTextGuard::ReadsAsReplacement(char32_t c) {
    return c == 0 || (c >= 0x1 && c <= 0x8) || c == 0xB || (c >= 0xE && c <= 0x1F) ||
           (c >= 0x7F && c <= 0x9F) || (c >= 0xD800 && c <= 0xDFFF) ||
           (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

}  // namespace html
