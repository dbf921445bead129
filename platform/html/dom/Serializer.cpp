#include "platform/html/dom/Serializer.h"

#include <vector>

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Element.h"
#include "platform/html/dom/Encoding.h"
#include "platform/html/dom/HtmlParser.h"
#include "platform/html/dom/RawTextGuard.h"

namespace html {
namespace {

void AppendUpper(std::u16string& out, const std::u16string& s) {
    for (char16_t c : s) out += c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

// HTML names are upper-cased; SVG and MathML names keep their case, which
// a parse of foreign content keeps too (`linearGradient`, `PATH` is not `path`).
void AppendTagName(std::u16string& out, const Element* e) {
    if (e->ns() == Namespace::Html)
        AppendUpper(out, e->localName());
    else
        out += e->localName();
}

// Characters a parse would not give back as they are: CR (read as a line
// feed), NUL, the other C0 and C1 controls, noncharacters and lone
// surrogates (read as U+FFFD).
bool NeedsNumericReference(char32_t c) {
    if (c < 0x20) return c != u'\t' && c != u'\n' && c != u'\f';
    return c >= 0x7F && RawTextGuard::ReadsAsReplacement(c);
}

// What a numeric reference to `c` reads back as: NUL and lone surrogates as
// U+FFFD, and most C1 controls as the windows-1252 characters of their bytes.
char32_t ReadBackAs(char32_t c) {
    if (c == 0 || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
    if (c >= 0x80 && c < 0xA0) return Windows1252ToUnicode(static_cast<unsigned char>(c));
    return c;
}

void AppendNumericReference(std::u16string& out, char32_t c) {
    out += u"&#";
    char16_t digits[8];
    int n = 0;
    uint32_t v = c;
    do digits[n++] = static_cast<char16_t>(u'0' + v % 10);
    while (v /= 10);
    while (n) out += digits[--n];
    out += u';';
}

// Copies `s`, putting the entity `replace` gives for a character (or a
// numeric reference for one a parse would lose) in its place; runs without
// either are appended whole, which keeps output fast.
// The code point at s[i] (a whole surrogate pair, or a lone surrogate as it stands).
char32_t CodePointAt(const std::u16string& s, size_t i, size_t* units) {
    char16_t c = s[i];
    *units = 1;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF) {
        *units = 2;
        return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00);
    }
    return c;
}

bool CannotEncode(const SerializeOptions* o, const std::u16string& s, size_t i, char32_t* cp,
                  size_t* units) {
    *units = 1;
    if (s[i] < 0x80 || !o || !o->canEncode) return false;
    *cp = CodePointAt(s, i, units);
    return !o->canEncode(*cp);
}

template <typename Replace>
void AppendEscaped(std::u16string& out, const std::u16string& s, const SerializeOptions* o,
                   Replace replace) {
    size_t run = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        const char16_t* rep = replace(c);
        size_t units = 1;
        char32_t cp = rep || c < 0x80 ? c : CodePointAt(s, i, &units);
        const bool lost = !rep && c >= 0x80 && o && o->canEncode && !o->canEncode(cp);
        if (!rep && !lost && !NeedsNumericReference(cp)) {
            i += units - 1;
            continue;
        }
        out.append(s, run, i - run);
        if (rep) {
            out += rep;
        } else if (const char32_t read = ReadBackAs(cp); read != cp) {
            // No reference gives `cp` back: write what a reader gets instead,
            // so that a second save writes the same. (Both are in the BMP.)
            if (o && o->canEncode && !o->canEncode(read))
                AppendNumericReference(out, read);
            else
                out += static_cast<char16_t>(read);
        } else {
            AppendNumericReference(out, cp);
        }
        i += units - 1;
        run = i + 1;
    }
    out.append(s, run, std::u16string::npos);
}

// Text that must stand as it is (raw text, comments, names): only noted
// when the output's encoding cannot carry it.
void AppendVerbatim(std::u16string& out, const std::u16string& s, const SerializeOptions* o) {
    if (o && o->canEncode && o->unencodable && !*o->unencodable) {
        size_t units = 1;
        char32_t cp;
        for (size_t i = 0; i < s.size(); i += units)
            if (CannotEncode(o, s, i, &cp, &units)) {
                *o->unencodable = true;
                break;
            }
    }
    out += s;
}

void AppendEscapedText(std::u16string& out, const std::u16string& s, const SerializeOptions* o) {
    AppendEscaped(out, s, o, [](char16_t c) -> const char16_t* {
        switch (c) {
            case u'&':
                return u"&amp;";
            case u'<':
                return u"&lt;";
            case u'>':
                return u"&gt;";
            case 0xA0:
                return u"&nbsp;";
            default:
                return nullptr;
        }
    });
}

void AppendEscapedAttribute(std::u16string& out, const std::u16string& s,
                            const SerializeOptions* o) {
    AppendEscaped(out, s, o, [](char16_t c) -> const char16_t* {
        switch (c) {
            case u'&':
                return u"&amp;";
            case u'"':
                return u"&quot;";
            default:
                return nullptr;
        }
    });
}

bool IsVoid(const Element* e) {
    return HtmlParser::IsVoidElement(e);
}

bool IsRaw(const Node* parent) {
    const Element* e = AsElement(parent);
    return e && e->ns() == Namespace::Html && IsRawTextTag(e->tagId());
}

// One walk's output, and what it must remember between a raw-text
// element's start and end tags.
struct Writer {
    std::u16string& out;
    const SerializeOptions* o;
    // The top of the walk: what follows it is not this output's.
    const Node* root;
    // Where the content of each raw-text element being written begins.
    std::vector<size_t> raw;
    // Past a PLAINTEXT that nothing follows: no end tag would end it, so
    // none is written (a parse closes them all at the end).
    bool sealed = false;
};

// Whether nothing follows `n` inside the walk's root.
bool IsLast(const Node* n, const Node* root) {
    for (; n && n != root; n = n->parent())
        if (n->nextSibling()) return false;
    return true;
}

void AppendDoctypeId(std::u16string& out, const std::u16string& id) {
    // An identifier cannot hold its own quote: one with '"' is quoted with '\''.
    const char16_t q = id.find(u'"') == std::u16string::npos ? u'"' : u'\'';
    out += u' ';
    out += q;
    out += id;
    out += q;
}

void Start(Writer& w, const Node* n) {
    std::u16string& out = w.out;
    const SerializeOptions* o = w.o;
    switch (n->type()) {
        case NodeType::Element: {
            auto* e = static_cast<const Element*>(n);
            out += u'<';
            AppendTagName(out, e);
            for (size_t i = 0; i < e->attributeCount(); ++i) {
                const Attribute& a = e->attributeAt(i);
                out += u' ';
                AppendVerbatim(out, a.name, o);
                out += u"=\"";
                const bool rewrite = o && o->rewriteElement == e && o->rewriteAttribute == i;
                AppendEscapedAttribute(out, rewrite ? o->rewriteValue : a.value, o);
                out += u'"';
            }
            out += u'>';
            if (IsRaw(e)) w.raw.push_back(out.size());
            // The parser drops one line feed right after these start tags.
            if (e->ns() == Namespace::Html &&
                (e->tagId() == TAGID_PRE || e->tagId() == TAGID_TEXTAREA ||
                 e->tagId() == TAGID_LISTING)) {
                const Node* first = e->firstChild();
                if (first && first->IsText()) {
                    const std::u16string& d = static_cast<const CharacterData*>(first)->data();
                    if (!d.empty() && d[0] == u'\n') out += u'\n';
                }
            }
            break;
        }
        case NodeType::Text: {
            const std::u16string& d = static_cast<const CharacterData*>(n)->data();
            if (IsRaw(n->parent()))
                AppendVerbatim(out, d, o);
            else
                AppendEscapedText(out, d, o);
            break;
        }
        case NodeType::Comment:
            out += u"<!--";
            AppendVerbatim(out, static_cast<const CharacterData*>(n)->data(), o);
            out += u"-->";
            break;
        case NodeType::DocumentType: {
            auto* t = static_cast<const DocumentType*>(n);
            out += u"<!DOCTYPE ";
            AppendVerbatim(out, t->name(), o);
            if (!t->publicId().empty()) {
                out += u" PUBLIC";
                AppendDoctypeId(out, t->publicId());
            } else if (!t->systemId().empty()) {
                out += u" SYSTEM";
            }
            if (!t->systemId().empty()) AppendDoctypeId(out, t->systemId());
            out += u'>';
            break;
        }
        case NodeType::Document:
            break;
    }
}

void End(Writer& w, const Node* n) {
    const Element* e = AsElement(n);
    if (!e || IsVoid(e) || w.sealed) return;
    std::u16string& out = w.out;
    if (IsRaw(e)) {
        const size_t from = w.raw.back();
        w.raw.pop_back();
        const SerializeOptions* o = w.o;
        if (RawTextGuard::Secure(out, from, e->localName()) && o && o->canEncode &&
            o->unencodable && !o->canEncode(0xFFFD))
            *o->unencodable = true;
        // Inside another raw-text element a PLAINTEXT is only text.
        if (e->Is(TAGID_PLAINTEXT) && w.raw.empty() && IsLast(e, w.root)) {
            w.sealed = true;
            return;
        }
    }
    out += u"</";
    AppendTagName(out, e);
    out += u'>';
}

bool DescendInto(const Node* n) {
    const Element* e = AsElement(n);
    return n->firstChild() && !(e && IsVoid(e));
}

// The markup of root's children.
void WalkInner(Writer& w, const Node* root) {
    if (const Element* e = AsElement(root); e && IsVoid(e)) return;
    const Node* cur = root->firstChild();
    while (cur) {
        Start(w, cur);
        if (DescendInto(cur)) {
            cur = cur->firstChild();
            continue;
        }
        End(w, cur);
        while (cur) {
            if (cur->nextSibling()) {
                cur = cur->nextSibling();
                break;
            }
            cur = cur->parent();
            if (cur == root) {
                cur = nullptr;
                break;
            }
            End(w, cur);
        }
    }
}

}  // namespace

void Serializer::AppendInner(std::u16string& out, const Node* root, const SerializeOptions* o) {
    Writer w{out, o, root, {}};
    WalkInner(w, root);
}

void Serializer::AppendOuter(std::u16string& out, const Node* node, const SerializeOptions* o) {
    Writer w{out, o, node, {}};
    Start(w, node);
    WalkInner(w, node);
    End(w, node);
}

std::u16string Serializer::InnerHtml(const Node* node) {
    std::u16string out;
    AppendInner(out, node);
    return out;
}

std::u16string Serializer::OuterHtml(const Node* node) {
    std::u16string out;
    AppendOuter(out, node);
    return out;
}

}  // namespace html
