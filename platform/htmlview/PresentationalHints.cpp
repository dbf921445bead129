/*
 * Turns the legacy attributes of one element into CSS declaration text. For switches on the
 * element's tag and appends to a single string through Add, while the helpers parse each attribute
 * value into CSS or into an empty string. Add drops empty values, so an attribute that fails to
 * parse yields no declaration. Nothing is kept between calls: the result depends on the element
 * and, for table cells, also on the row, row group and table around it.
 */
#include "platform/htmlview/PresentationalHints.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Utf.h"
#include "platform/html/dom/Element.h"

namespace htmlview {

using html::Element;

namespace {

std::string Ascii(const std::u16string& v) {
    std::string s;
    // A non-ASCII unit becomes '?' instead of vanishing, so a value containing one cannot collapse
    // into a valid keyword or number.
    for (char16_t c : v) s += c < 128 ? char(c) : '?';
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const std::u16string* Attr(const Element* e, std::u16string_view name) {
    return e->GetAttribute(name);
}

// A family list: names only, no character that could end the declaration.
std::string FontFamily(const std::u16string& v) {
    std::string out;
    // Filtering comes before quoting, so the only quotes in the result are those added below. The
    // cast to unsigned matters: UTF-8 bytes from 0x80 up can be negative as plain char and would
    // then be dropped with the control characters.
    for (char c : base::Utf16ToUtf8(v))
        if (c != ';' && c != '{' && c != '}' && c != '"' && c != '\'' && c != '\\' && c != '<' &&
            static_cast<unsigned char>(c) >= 0x20)
            out += c;
    std::string quoted;
    size_t start = 0;
    // The bound includes out.size(), so a trailing comma just leads to an empty last name. Blank
    // names are skipped: Arial, ,Times New Roman becomes "Arial", "Times New Roman", each name in
    // its own quotes.
    while (start <= out.size()) {
        size_t comma = out.find(',', start);
        std::string name =
            out.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t a = name.find_first_not_of(' '), b = name.find_last_not_of(' ');
        if (a != std::string::npos) {
            if (!quoted.empty()) quoted += ", ";
            quoted += "\"" + name.substr(a, b - a + 1) + "\"";
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return quoted;
}

// FONT size 1..7, or +n / -n from the base size 3.
std::string FontSize(const std::u16string& v) {
    std::string s = Ascii(v);
    if (s.empty()) return {};
    int sign = 0;
    // The sign is cut off before the digits are read; it decides below whether n is an absolute
    // size or an offset.
    if (s[0] == '+' || s[0] == '-') sign = s[0] == '+' ? 1 : -1, s.erase(0, 1);
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) return {};
    int n = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        // The cap keeps a long run of digits from overflowing int and changes no result, since the
        // size is clamped to 7 anyway.
        n = std::min(n * 10 + (c - '0'), 100);
    }
    // "+2" gives 3 + 2 = 5, "x-large"; "-4" gives -1, clamped to 1, "x-small"; a plain "9" is
    // clamped to 7, "48px". The clamp also keeps the index into kSizes in range.
    int size = sign == 0 ? n : 3 + sign * n;
    size = std::clamp(size, 1, 7);
    static const char* const kSizes[] = {"x-small", "small",    "medium", "large",
                                         "x-large", "xx-large", "48px"};
    return kSizes[size - 1];
}

std::string Url(const std::u16string& v) {
    std::string out;
    // Quotes, backslashes, parentheses and line breaks are dropped, not escaped, so the value
    // stays inside the one quoted string built below.
    for (char c : base::Utf16ToUtf8(v))
        if (c != '"' && c != '\\' && c != '\n' && c != '\r' && c != ')' && c != '(') out += c;
    return "url(\"" + out + "\")";
}

std::string Align(const std::u16string& v) {
    std::string a = Lower(Ascii(v));
    if (a == "left" || a == "right" || a == "center" || a == "justify") return a;
    // The vertical-sounding keywords mean horizontal centring here. Images need them as vertical
    // alignment, so their case in For compares the raw keyword instead of calling this.
    if (a == "middle" || a == "absmiddle") return "center";
    return {};
}

std::string VAlign(const std::u16string& v) {
    std::string a = Lower(Ascii(v));
    if (a == "top" || a == "middle" || a == "bottom" || a == "baseline") return a;
    if (a == "center") return "middle";
    return {};
}

// A whole number of pixels from an attribute, -1 when there is none.
int Pixels(const std::u16string* v) {
    if (!v) return -1;
    std::string s = Ascii(*v);
    // Callers rely on the difference: a missing or blank value is -1, while text that does not
    // start with a digit, such as "abc" or "-5", counts as 0. Trailing text is ignored, so "12px"
    // is 12.
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) return s.empty() ? -1 : 0;
    int n = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        n = std::min(n * 10 + (c - '0'), 10000);
    }
    return n;
}

// The search starts at the parent, so the nearest match wins: a cell of a nested table finds the
// inner table, not the outer one.
const Element* Ancestor(const Element* e, html::TagId tag) {
    for (const Element* p = e->parentElement(); p; p = p->parentElement())
        if (p->Is(tag)) return p;
    return nullptr;
}

void Add(std::string& out, const char* name, const std::string& value) {
    // This is what lets callers pass a parser's result straight in: an empty string means no valid
    // value, and no declaration is written.
    if (value.empty()) return;
    out += name;
    out += ": ";
    out += value;
    out += "; ";
}

}  // namespace

std::string PresentationalHints::Color(const std::u16string& value) {
    std::string s = Ascii(value);
    if (s.empty()) return {};
    bool hex = true;
    std::string digits = s[0] == '#' ? s.substr(1) : s;
    // The hex test runs before the name test, so a word made of three or six hex letters is read
    // as digits: "fed" gives "#fed". "ff0000" gains its '#', while "#12" has the wrong length and
    // then fails the letters-only test.
    for (char c : digits) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
    if (hex && (digits.size() == 6 || digits.size() == 3)) return "#" + Lower(digits);
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    // Names are not looked up: a purely alphabetic word passes through in lower case, whether or
    // not CSS knows it.
    return Lower(s);
}

std::string PresentationalHints::Length(const std::u16string& value) {
    std::string s = Ascii(value);
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) return {};
    std::string n;
    size_t i = 0;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.') &&
           n.size() < 9)
        n += s[i++];
    // Only a percent sign right after the number is kept as a unit; anything else becomes pixels,
    // so "50%" stays "50%" while "10" and "10em" both give "10px".
    if (i < s.size() && s[i] == '%') return n + "%";
    return n + "px";
}

std::string PresentationalHints::For(const Element* e) {
    std::string out;
    if (!e) return out;  // a document may have lost its root element
    const auto color = [&](const char* css, std::u16string_view attr) {
        if (const std::u16string* v = Attr(e, attr)) Add(out, css, Color(*v));
    };
    const auto length = [&](const char* css, std::u16string_view attr) {
        if (const std::u16string* v = Attr(e, attr)) Add(out, css, Length(*v));
    };
    const auto background = [&]() {
        color("background-color", u"bgcolor");
        // The emptiness check is needed here because Url wraps even an empty value in url(""),
        // which Add would not drop.
        if (const std::u16string* v = Attr(e, u"background"); v && !v->empty())
            Add(out, "background-image", Url(*v));
    };
    switch (e->tagId()) {
        case html::TAGID_FONT:
            if (const std::u16string* v = Attr(e, u"face")) Add(out, "font-family", FontFamily(*v));
            if (const std::u16string* v = Attr(e, u"size")) Add(out, "font-size", FontSize(*v));
            color("color", u"color");
            break;
        case html::TAGID_BASEFONT:
            break;
        case html::TAGID_BODY: {
            background();
            color("color", u"text");
            int left = Pixels(Attr(e, u"leftmargin")), top = Pixels(Attr(e, u"topmargin"));
            // The second attribute is read only when the first is missing or blank. A non-numeric
            // leftmargin counts as 0 and so still wins over marginwidth. The one value then sets
            // both sides.
            if (left < 0) left = Pixels(Attr(e, u"marginwidth"));
            if (top < 0) top = Pixels(Attr(e, u"marginheight"));
            if (left >= 0) {
                Add(out, "margin-left", std::to_string(left) + "px");
                Add(out, "margin-right", std::to_string(left) + "px");
            }
            if (top >= 0) {
                Add(out, "margin-top", std::to_string(top) + "px");
                Add(out, "margin-bottom", std::to_string(top) + "px");
            }
            break;
        }
        case html::TAGID_TABLE: {
            background();
            length("width", u"width");
            length("height", u"height");
            int border = Pixels(Attr(e, u"border"));
            // A bare border attribute parses as -1 but asks for a border, so it becomes 1. Without
            // the attribute, border stays -1 and neither branch below writes anything; an explicit
            // 0 writes a zero width.
            if (Attr(e, u"border") && border < 0) border = 1;
            if (border > 0) {
                Add(out, "border", std::to_string(border) + "px outset #808080");
            } else if (border == 0) {
                Add(out, "border-width", "0");
            }
            int spacing = Pixels(Attr(e, u"cellspacing"));
            if (spacing >= 0) Add(out, "border-spacing", std::to_string(spacing) + "px");
            std::string a = Align(Attr(e, u"align") ? *Attr(e, u"align") : u"");
            // Centring a table is done with auto margins, while left and right make it float so
            // that text flows beside it. "justify" passes Align but has no effect here.
            if (a == "center") {
                Add(out, "margin-left", "auto");
                Add(out, "margin-right", "auto");
            } else if (a == "left" || a == "right") {
                Add(out, "float", a);
            }
            break;
        }
        case html::TAGID_TD:
        case html::TAGID_TH: {
            background();
            length("width", u"width");
            length("height", u"height");
            const Element* row = e->parentElement();
            std::u16string align = e->AttributeOr(u"align"), valign = e->AttributeOr(u"valign");
            if (row && row->Is(html::TAGID_TR)) {
                // The cell's own value comes first, then the row's; only valign goes on to the
                // row's parent. The test is for emptiness, not validity: an unknown align on the
                // cell still hides the row's value and then yields no declaration.
                if (align.empty()) align = row->AttributeOr(u"align");
                if (valign.empty()) valign = row->AttributeOr(u"valign");
                if (const Element* group = row->parentElement(); group && valign.empty())
                    valign = group->AttributeOr(u"valign");
            }
            Add(out, "text-align", Align(align));
            Add(out, "vertical-align", VAlign(valign));
            if (Attr(e, u"nowrap")) Add(out, "white-space", "nowrap");
            if (const Element* table = Ancestor(e, html::TAGID_TABLE)) {
                int border = Pixels(Attr(table, u"border"));
                if (Attr(table, u"border") && border < 0) border = 1;
                // Cells take only the presence of a border from the table, not its width:
                // border="5" gives the table 5px but each cell 1px.
                if (border > 0) Add(out, "border", "1px inset #808080");
                int padding = Pixels(Attr(table, u"cellpadding"));
                if (padding >= 0) Add(out, "padding", std::to_string(padding) + "px");
            }
            break;
        }
        case html::TAGID_TR:
        case html::TAGID_TBODY:
        case html::TAGID_THEAD:
        case html::TAGID_TFOOT:
            background();
            length("height", u"height");
            break;
        case html::TAGID_P:
        case html::TAGID_DIV:
        case html::TAGID_H1:
        case html::TAGID_H2:
        case html::TAGID_H3:
        case html::TAGID_H4:
        case html::TAGID_H5:
        case html::TAGID_H6:
        case html::TAGID_CAPTION:
        case html::TAGID_LEGEND:
            if (const std::u16string* v = Attr(e, u"align")) Add(out, "text-align", Align(*v));
            break;
        case html::TAGID_IMG:
        case html::TAGID_OBJECT:
        case html::TAGID_EMBED:
        case html::TAGID_IFRAME: {
            length("width", u"width");
            length("height", u"height");
            int border = Pixels(Attr(e, u"border"));
            if (border > 0) Add(out, "border", std::to_string(border) + "px solid");
            int h = Pixels(Attr(e, u"hspace")), v = Pixels(Attr(e, u"vspace"));
            if (h > 0)
                Add(out, "margin-left", std::to_string(h) + "px"),
                    Add(out, "margin-right", std::to_string(h) + "px");
            if (v > 0)
                Add(out, "margin-top", std::to_string(v) + "px"),
                    Add(out, "margin-bottom", std::to_string(v) + "px");
            // One attribute serves two purposes: left and right float the box, the other keywords
            // set its vertical alignment within the line.
            std::string a = Lower(Ascii(e->AttributeOr(u"align")));
            if (a == "left" || a == "right")
                Add(out, "float", a);
            else if (a == "middle" || a == "absmiddle")
                Add(out, "vertical-align", "middle");
            else if (a == "top" || a == "texttop")
                Add(out, "vertical-align", "top");
            else if (a == "bottom" || a == "absbottom")
                Add(out, "vertical-align", "bottom");
            break;
        }
        case html::TAGID_HR: {
            length("width", u"width");
            int size = Pixels(Attr(e, u"size"));
            // Two pixels come off the attribute's size: 5 gives a height of 3px, and 1 would give
            // -1, so it is held at 0.
            if (size > 0) Add(out, "height", std::to_string(std::max(0, size - 2)) + "px");
            std::string a = Align(e->AttributeOr(u"align"));
            if (a == "left") Add(out, "margin-left", "0"), Add(out, "margin-right", "auto");
            if (a == "right") Add(out, "margin-left", "auto"), Add(out, "margin-right", "0");
            // A valid color takes precedence over noshade; an invalid one falls through to it, as
            // if color were absent.
            if (const std::u16string* c = Attr(e, u"color"); c && !Color(*c).empty()) {
                Add(out, "border-color", Color(*c));
                Add(out, "background-color", Color(*c));
                Add(out, "border-style", "solid");
            } else if (Attr(e, u"noshade")) {
                Add(out, "border-color", "gray");
                Add(out, "background-color", "gray");
                Add(out, "border-style", "solid");
            }
            break;
        }
        case html::TAGID_UL:
        case html::TAGID_OL:
        case html::TAGID_LI: {
            // Case is kept because it carries meaning: "a" and "A" select different numbering.
            // Only the bullet keywords are compared in lower case.
            std::string t = Ascii(e->AttributeOr(u"type"));
            if (t == "1")
                Add(out, "list-style-type", "decimal");
            else if (t == "a")
                Add(out, "list-style-type", "lower-alpha");
            else if (t == "A")
                Add(out, "list-style-type", "upper-alpha");
            else if (t == "i")
                Add(out, "list-style-type", "lower-roman");
            else if (t == "I")
                Add(out, "list-style-type", "upper-roman");
            else if (Lower(t) == "disc" || Lower(t) == "circle" || Lower(t) == "square")
                Add(out, "list-style-type", Lower(t));
            break;
        }
        case html::TAGID_INPUT: {
            std::string type = Lower(Ascii(e->AttributeOr(u"type")));
            int size = Pixels(Attr(e, u"size"));
            // A missing type counts as a text field. The width allows 7 pixels per character, so
            // size 20 gives 140px, and the cap of 500 limits it to 3500px.
            if ((type.empty() || type == "text" || type == "password") && size > 0)
                Add(out, "width", std::to_string(std::min(size, 500) * 7) + "px");
            break;
        }
        case html::TAGID_TEXTAREA: {
            int cols = Pixels(Attr(e, u"cols")), rows = Pixels(Attr(e, u"rows"));
            // Unlike the other cases, this writes a size even without attributes: 20 columns and 2
            // rows give 140px by 32px, at 7 pixels a column and 16 a row.
            Add(out, "width", std::to_string(std::clamp(cols > 0 ? cols : 20, 1, 500) * 7) + "px");
            Add(out, "height", std::to_string(std::clamp(rows > 0 ? rows : 2, 1, 500) * 16) + "px");
            break;
        }
        default:
            break;
    }
    // Cells already handled nowrap in their own case, so they are excluded to avoid writing it
    // twice.
    if (Attr(e, u"nowrap") && !e->Is(html::TAGID_TD) && !e->Is(html::TAGID_TH))
        Add(out, "white-space", "nowrap");
    if (Attr(e, u"hidden")) Add(out, "display", "none");
    return out;
}

}  // namespace htmlview
