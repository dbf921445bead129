/*
 * Edits single CSS declarations inside an element's style attribute and keeps no parsed copy
 * between calls. Get and Set split the attribute's current text into an ordered list of name and
 * value pairs; Set changes that list and hands it to Store, which writes the whole text back.
 * Asked names pass through CssName and parsed names are lower-cased, so the two compare by plain
 * equality. The z-index accessors sit on Get and Set and add only the number conversion.
 */
#include "platform/html/dom/InlineStyle.h"

#include <climits>

#include "platform/html/dom/Element.h"

namespace html {
namespace {

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

std::u16string_view Trim(std::u16string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// Turns zIndex into z-index: z is copied, I (73) becomes a hyphen and i (105), the rest is copied.
// A leading capital gets no hyphen, so ZIndex gives the same name.
std::u16string InlineStyle::CssName(std::u16string_view property) {
    std::u16string out;
    for (char16_t c : Trim(property)) {
        if (c >= u'A' && c <= u'Z') {
            if (!out.empty()) out += u'-';
            out += static_cast<char16_t>(c + 32);
        } else {
            out += c;
        }
    }
    // Names written in upper case ("Z-INDEX") must not gain hyphens.
    if (property.find(u'-') != std::u16string_view::npos || ToAsciiUpper(property) == property)
        return ToAsciiLower(Trim(property));
    return out;
}

// Splits on semicolons outside quotes and parentheses (url(a;b) stays whole).
InlineStyle::Declarations InlineStyle::ParseDeclarations(std::u16string_view text) {
    Declarations out;
    size_t start = 0;
    int depth = 0;
    char16_t quote = 0;
    // The index runs one past the end, so the last declaration is closed without a semicolon, even
    // inside an open quote or parenthesis.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size()) {
            char16_t c = text[i];
            if (quote) {
                if (c == quote) quote = 0;
                continue;
            }
            if (c == u'"' || c == u'\'') {
                quote = c;
                continue;
            }
            if (c == u'(') ++depth;
            if (c == u')' && depth > 0) --depth;
            if (c != u';' || depth > 0) continue;
        }
        std::u16string_view decl = text.substr(start, i - start);
        start = i + 1;
        size_t colon = decl.find(u':');
        if (colon == std::u16string_view::npos) continue;
        std::u16string name = ToAsciiLower(Trim(decl.substr(0, colon)));
        std::u16string_view value = Trim(decl.substr(colon + 1));
        if (name.empty() || value.empty()) continue;
        bool replaced = false;
        // A repeated name keeps its first place but takes the last value: "color: red; top: 0;
        // color: blue" becomes "color: blue; top: 0".
        for (auto& d : out)
            if (d.first == name) d.second = std::u16string(value), replaced = true;
        if (!replaced) out.emplace_back(std::move(name), std::u16string(value));
    }
    return out;
}

std::u16string InlineStyle::Format(const Declarations& d) {
    std::u16string out;
    for (const auto& [name, value] : d) {
        if (!out.empty()) out += u"; ";
        out += name;
        out += u": ";
        out += value;
    }
    return out;
}

std::u16string InlineStyle::Get(std::u16string_view property) const {
    std::u16string name = CssName(property);
    for (const auto& d : ParseDeclarations(element_->AttributeOr(u"style")))
        if (d.first == name) return d.second;
    return {};
}

void InlineStyle::Set(std::u16string_view property, std::u16string_view value) {
    std::u16string name = CssName(property);
    if (name.empty()) return;
    Declarations decls = ParseDeclarations(element_->AttributeOr(u"style"));
    std::u16string v(Trim(value));
    // A value cannot end the declaration early or open a new one.
    for (char16_t& c : v)
        if (c == u';' || c == u'\n' || c == u'\r') c = u' ';
    bool found = false;
    for (auto it = decls.begin(); it != decls.end(); ++it) {
        if (it->first != name) continue;
        found = true;
        if (v.empty())
            decls.erase(it);
        else
            it->second = v;
        // Parsed names are unique, so one match is enough; after the erase the iterator could not
        // go on anyway.
        break;
    }
    if (!found && !v.empty()) decls.emplace_back(name, v);
    Store(decls);
}

int32_t InlineStyle::zIndex() const {
    std::u16string v = Get(u"z-index");
    size_t i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == u'-' || v[i] == u'+')) negative = v[i++] == u'-';
    // A sign without a digit gives 0, as "auto" does. Text after the digits is ignored, so "12px"
    // gives 12.
    if (i >= v.size() || v[i] < u'0' || v[i] > u'9') return 0;
    int64_t n = 0;
    for (; i < v.size() && v[i] >= u'0' && v[i] <= u'9'; ++i) {
        n = n * 10 + (v[i] - u'0');
        // Holding n at 2147483648, one above the largest int32, keeps it from overflowing however
        // many digits follow, and still lets the negated value reach exactly -2147483648.
        if (n > INT32_MAX) n = INT32_MAX + int64_t{1};
    }
    if (negative) n = -n;
    if (n > INT32_MAX) n = INT32_MAX;
    if (n < INT32_MIN) n = INT32_MIN;
    return static_cast<int32_t>(n);
}

void InlineStyle::set_zIndex(int32_t z) {
    std::string s = std::to_string(z);
    Set(u"z-index", std::u16string(s.begin(), s.end()));
}

std::u16string InlineStyle::cssText() const {
    return Format(ParseDeclarations(element_->AttributeOr(u"style")));
}

void InlineStyle::set_cssText(std::u16string_view text) {
    Store(ParseDeclarations(text));
}

void InlineStyle::Store(const Declarations& d) {
    // When no declaration is left the attribute goes too, so no empty style stays in the markup.
    if (d.empty())
        element_->RemoveAttribute(u"style");
    else
        element_->SetAttribute(u"style", Format(d));
}

}  // namespace html
