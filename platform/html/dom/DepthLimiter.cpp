/*
 * Scans markup once, keeping a stack of open element ids that approximates the parser's, and
 * inserts end tags where the stack would grow past the limit. Each start tag first applies the
 * implied ends, then the depth check, and only then is pushed; an end tag pops down to its match.
 * Output is built only from the first insertion on, by copying the input up to that point, so
 * markup within the limit costs no copy. Tag names become small ids whose flags and open counts
 * drive these decisions.
 */
#include "platform/html/dom/DepthLimiter.h"

#include <unordered_map>
#include <vector>

namespace html {
namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// What the scan needs to know of a tag, as bits.
enum : uint16_t {
    kVoid = 1 << 0,
    kRawText = 1 << 1,
    kIgnored = 1 << 2,   // html, head, body: merged, never nested
    kClosesP = 1 << 3,   // a start tag that ends an open P
    kPStop = 1 << 4,     // an element that hides an outer P (button scope)
    kListStop = 1 << 5,  // an element that hides an outer LI
    kTableStop = 1 << 6,
    kLi = 1 << 7,
    kDdDt = 1 << 8,
    kCell = 1 << 9,
    kRowish = 1 << 10,  // tr and the table sections
    kTr = 1 << 11,
    kOption = 1 << 12,
    kP = 1 << 13,
    kPlaintext = 1 << 14,
};

// Expects a lower-case name. A name in several lists collects the flags of all of them: table ends
// a P, hides an outer P and LI, and bounds the cell search. An unknown name gets 0 and simply
// nests.
uint16_t FlagsOf(const std::string& name) {
    static const std::unordered_map<std::string, uint16_t> table = [] {
        std::unordered_map<std::string, uint16_t> t;
        auto add = [&](std::initializer_list<const char*> names, uint16_t f) {
            for (const char* n : names) t[n] |= f;
        };
        add({"area",  "base",  "basefont", "bgsound", "br",    "col",    "embed",
             "frame", "hr",    "img",      "image",   "input", "keygen", "link",
             "meta",  "param", "source",   "track",   "wbr",   "isindex"},
            kVoid);
        add({"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"},
            kRawText);
        add({"html", "head", "body"}, kIgnored);
        add({"p",       "div",    "ul",       "ol",      "dl",    "li",   "dd",     "dt",
             "h1",      "h2",     "h3",       "h4",      "h5",    "h6",   "pre",    "blockquote",
             "table",   "form",   "section",  "article", "aside", "nav",  "header", "footer",
             "address", "center", "fieldset", "figure",  "main",  "menu", "details"},
            kClosesP);
        add({"table", "td", "th", "button", "object", "applet", "marquee", "caption", "template"},
            kPStop);
        add({"ul", "ol", "menu", "dir", "dl", "table", "td", "th", "button", "object"}, kListStop);
        add({"table"}, kTableStop);
        add({"li"}, kLi);
        add({"dd", "dt"}, kDdDt);
        add({"td", "th"}, kCell);
        add({"tr", "tbody", "thead", "tfoot"}, kRowish);
        add({"tr"}, kTr);
        add({"option"}, kOption);
        add({"p"}, kP);
        add({"plaintext"}, kPlaintext);
        return t;
    }();
    auto it = table.find(name);
    return it == table.end() ? 0 : it->second;
}

// Finds the end of a tag starting at `i` (just after the name), honouring
// quoted attribute values; returns the index after '>' or the input's size.
size_t SkipTag(std::string_view s, size_t i) {
    // While a quote is open, a '>' belongs to the value and does not end the tag. An unclosed
    // quote therefore runs to the end of the input.
    char quote = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            // Quotes only open a value right after '=' (with spaces between).
            size_t j = i;
            while (j > 0 && IsSpace(s[j - 1])) --j;
            // A quote inside a bare word, as in a"b, opens nothing, so the next '>' still ends the
            // tag.
            if (j > 0 && s[j - 1] == '=') quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return s.size();
}

// Only the input is lowered, so `what` must already be lower case.
size_t FindCaseless(std::string_view s, size_t from, std::string_view what) {
    for (size_t i = from; i + what.size() <= s.size(); ++i) {
        size_t k = 0;
        while (k < what.size() && Lower(s[i + k]) == what[k]) ++k;
        if (k == what.size()) return i;
    }
    return std::string_view::npos;
}

// The names seen so far, each with its flags and how often it is open now.
class Names {
  public:
    // Ids are dense and index all three vectors, which must grow together. Unknown names get an id
    // too, so that their end tags find them.
    int Id(const std::string& name) {
        auto [it, added] = ids_.emplace(name, static_cast<int>(names_.size()));
        if (added) {
            names_.push_back(name);
            flags_.push_back(FlagsOf(name));
            open_.push_back(0);
        }
        return it->second;
    }
    uint16_t flags(int id) const { return flags_[static_cast<size_t>(id)]; }
    uint32_t& open(int id) { return open_[static_cast<size_t>(id)]; }
    const std::string& name(int id) const { return names_[static_cast<size_t>(id)]; }

  private:
    std::unordered_map<std::string, int> ids_;
    std::vector<std::string> names_;
    std::vector<uint16_t> flags_;
    std::vector<uint32_t> open_;
};

}  // namespace

bool DepthLimiter::Limit(std::string_view s, std::string* result, size_t limit) {
    std::string out;
    bool rewriting = false;
    // What is not yet copied is added at the next insertion or at the end, so the original text
    // passes through unchanged between inserted tags.
    size_t copied = 0;  // s[0, copied) is already in `out`
    Names names;
    std::vector<int> stack;
    uint32_t openWith[16] = {};  // open elements per flag bit, for a quick "any open?"
    // Elements must enter and leave the stack only through push and pop, or the open counts no
    // longer match it.
    auto push = [&](int id) {
        stack.push_back(id);
        ++names.open(id);
        for (int b = 0; b < 16; ++b)
            if (names.flags(id) & (1 << b)) ++openWith[b];
    };
    auto pop = [&] {
        int id = stack.back();
        stack.pop_back();
        --names.open(id);
        for (int b = 0; b < 16; ++b)
            if (names.flags(id) & (1 << b)) --openWith[b];
    };
    auto anyOpen = [&](uint16_t flag) {
        for (int b = 0; b < 16; ++b)
            if (flag & (1 << b)) return openWith[b] > 0;
        return false;
    };
    // Ends the parser implies, so that lists, paragraphs and rows do not
    // count as nesting: pop through the nearest open `target` element unless
    // a `stops` element stands before it.
    auto closeOpen = [&](uint16_t target, uint16_t stops) {
        if (!anyOpen(target)) return;
        // In a list inside an LI, the first inner LI meets the inner UL on top of the stack and
        // closes nothing. The second inner LI finds its sibling first and closes that, leaving the
        // outer LI open.
        for (size_t j = stack.size(); j-- > 0;) {
            uint16_t f = names.flags(stack[j]);
            if (f & target) {
                while (stack.size() > j) pop();
                return;
            }
            if (f & stops) return;
        }
    };
    std::string name;
    size_t i = 0;
    while (i < s.size()) {
        size_t lt = s.find('<', i);
        if (lt == std::string_view::npos || lt + 1 >= s.size()) break;
        char next = s[lt + 1];
        if (next == '!' || next == '?') {
            // Tags inside a comment must not count as nesting, so the scan jumps past its end; an
            // unclosed comment swallows the rest.
            if (s.substr(lt, 4) == "<!--") {
                size_t end = s.find("-->", lt + 4);
                i = end == std::string_view::npos ? s.size() : end + 3;
            } else {
                size_t end = s.find('>', lt + 2);
                i = end == std::string_view::npos ? s.size() : end + 1;
            }
            continue;
        }
        bool endTag = next == '/';
        size_t nameStart = lt + (endTag ? 2 : 1);
        // A '<' without a letter after it is text, as in "a < b"; the scan resumes one character
        // on.
        if (nameStart >= s.size() || !IsAlpha(s[nameStart])) {
            i = lt + 1;
            continue;
        }
        size_t k = nameStart;
        name.clear();
        while (k < s.size() && !IsSpace(s[k]) && s[k] != '/' && s[k] != '>') name += Lower(s[k++]);
        size_t after = SkipTag(s, k);
        int id = names.Id(name);
        uint16_t flags = names.flags(id);
        if (endTag) {
            // The open count guarantees that the loop below finds its element. An end tag with
            // nothing open is skipped, which also covers the original end tags of elements closed
            // early by the depth check.
            if (names.open(id)) {
                while (stack.back() != id) pop();
                pop();
            }
            i = after;
            continue;
        }
        // Void elements hold no children, and html, head and body are not counted as levels, so
        // neither kind reaches the stack.
        if (flags & (kIgnored | kVoid)) {
            i = after;
            continue;
        }
        if (flags & kPlaintext) break;  // the rest is text
        // These closes come before the depth check, so thousands of sibling items or paragraphs
        // without end tags stay at one depth.
        if (flags & kLi) closeOpen(kLi, kListStop);
        if (flags & kDdDt) closeOpen(kDdDt, kListStop);
        if (flags & kCell) closeOpen(kCell, kTableStop | kTr);
        if (flags & kRowish) closeOpen(kTr | kCell, kTableStop);
        // Only an option on top of the stack is closed; there is no search further down.
        if ((flags & kOption) && !stack.empty() && (names.flags(stack.back()) & kOption)) pop();
        if (flags & kClosesP) closeOpen(kP, kPStop);
        // One close is enough, since the stack grows by one per start tag and so never exceeds the
        // limit. With limit 2 and A, B, C nested, the end tag of B is written before C, the stack
        // becomes A, C, and the later end tag of B finds nothing open.
        if (stack.size() >= limit) {
            if (!rewriting) out.reserve(s.size() + s.size() / 8);
            rewriting = true;
            // The pending input goes in up to the '<' of the new tag, so the added end tag lands
            // right before it.
            out.append(s, copied, lt - copied);
            copied = lt;
            out += "</";
            out += names.name(stack.back());
            out += '>';
            pop();
        }
        push(id);
        i = after;
        // A '<' in a script or title is not a tag. The scan resumes at the matching end tag, which
        // the main loop then pops as usual; without one, the rest is text and needs no scan.
        if (flags & kRawText) {
            size_t end = FindCaseless(s, i, "</" + name);
            if (end == std::string_view::npos) break;
            i = end;
        }
    }
    if (!rewriting) return false;
    // Adds the tail after the last insertion, also when the scan stopped early.
    out.append(s, copied, std::string_view::npos);
    *result = std::move(out);
    return true;
}

}  // namespace html
