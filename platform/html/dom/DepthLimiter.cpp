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

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

bool IsVoid(const std::string& n) {
    return IsOneOf(n, {"area",  "base",  "basefont", "bgsound", "br",    "col",    "embed",
                       "frame", "hr",    "img",      "image",   "input", "keygen", "link",
                       "meta",  "param", "source",   "track",   "wbr",   "isindex"});
}

bool IsRawText(const std::string& n) {
    return IsOneOf(
        n, {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"});
}

// Finds the end of a tag starting at `i` (just after the name), honouring
// quoted attribute values; returns the index after '>' or the input's size.
size_t SkipTag(std::string_view s, size_t i) {
    char quote = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            // Quotes only open a value right after '=' (with spaces between).
            size_t j = i;
            while (j > 0 && IsSpace(s[j - 1])) --j;
            if (j > 0 && s[j - 1] == '=') quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return s.size();
}

size_t FindCaseless(std::string_view s, size_t from, std::string_view what) {
    for (size_t i = from; i + what.size() <= s.size(); ++i) {
        size_t k = 0;
        while (k < what.size() && Lower(s[i + k]) == what[k]) ++k;
        if (k == what.size()) return i;
    }
    return std::string_view::npos;
}

}  // namespace

bool DepthLimiter::Limit(std::string_view s, std::string* result, size_t limit) {
    std::string out;
    bool rewriting = false;
    size_t copied = 0;  // s[0, copied) is already in `out`
    std::vector<std::string> stack;
    std::unordered_map<std::string, size_t> open;
    auto pop = [&] {
        if (--open[stack.back()] == 0) open.erase(stack.back());
        stack.pop_back();
    };
    size_t i = 0;
    while (i < s.size()) {
        size_t lt = s.find('<', i);
        if (lt == std::string_view::npos || lt + 1 >= s.size()) break;
        char next = s[lt + 1];
        if (next == '!' || next == '?') {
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
        if (nameStart >= s.size() || !IsAlpha(s[nameStart])) {
            i = lt + 1;
            continue;
        }
        size_t k = nameStart;
        std::string name;
        while (k < s.size() && !IsSpace(s[k]) && s[k] != '/' && s[k] != '>') name += Lower(s[k++]);
        size_t after = SkipTag(s, k);
        if (endTag) {
            if (open.count(name)) {
                while (stack.back() != name) pop();
                pop();
            }
            i = after;
            continue;
        }
        if (IsOneOf(name, {"html", "head", "body"}) || IsVoid(name)) {
            i = after;
            continue;
        }
        if (name == "plaintext") break;  // the rest is text
        // Ends the parser implies, so that lists, paragraphs and rows do not
        // count as nesting: pop through the nearest open `targets` element
        // unless a `stops` element stands before it.
        auto closeOpen = [&](std::initializer_list<const char*> targets,
                             std::initializer_list<const char*> stops) {
            bool any = false;
            for (const char* t : targets) any = any || open.count(t);
            if (!any) return;
            for (size_t j = stack.size(); j-- > 0;) {
                if (IsOneOf(stack[j], targets)) {
                    while (stack.size() > j) pop();
                    return;
                }
                if (IsOneOf(stack[j], stops)) return;
            }
        };
        if (IsOneOf(name, {"li"}))
            closeOpen({"li"}, {"ul", "ol", "menu", "dir", "table", "td", "th", "button", "object"});
        if (IsOneOf(name, {"dd", "dt"}))
            closeOpen({"dd", "dt"}, {"dl", "table", "td", "th", "button", "object"});
        if (IsOneOf(name, {"td", "th"})) closeOpen({"td", "th"}, {"table", "tr"});
        if (IsOneOf(name, {"tr", "tbody", "thead", "tfoot"}))
            closeOpen({"tr", "td", "th"}, {"table"});
        if (IsOneOf(name, {"option"}) && !stack.empty() && stack.back() == "option") pop();
        if (IsOneOf(name,
                    {"p",      "div",        "ul",     "ol",      "dl",      "li",      "dd",
                     "dt",     "h1",         "h2",     "h3",      "h4",      "h5",      "h6",
                     "pre",    "blockquote", "table",  "form",    "section", "article", "aside",
                     "nav",    "header",     "footer", "address", "center",  "hr",      "fieldset",
                     "figure", "main",       "menu",   "details"}))
            closeOpen({"p"}, {"table", "td", "th", "button", "object", "applet", "marquee",
                              "caption", "template"});
        if (stack.size() >= limit) {
            if (!rewriting) out.reserve(s.size() + s.size() / 8);
            rewriting = true;
            out.append(s, copied, lt - copied);
            copied = lt;
            out += "</";
            out += stack.back();
            out += '>';
            pop();
        }
        stack.push_back(name);
        ++open[name];
        i = after;
        if (IsRawText(name)) {
            size_t end = FindCaseless(s, i, "</" + name);
            if (end == std::string_view::npos) break;
            i = end;
        }
    }
    if (!rewriting) return false;
    out.append(s, copied, std::string_view::npos);
    *result = std::move(out);
    return true;
}

}  // namespace html
