#include "platform/html/dom/Serializer.h"

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Element.h"
#include "platform/html/dom/HtmlParser.h"

namespace html {
namespace {

void AppendUpper(std::u16string& out, const std::u16string& s) {
    for (char16_t c : s) out += c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

// Characters a parse would not give back as they are: CR (read as a line
// feed), NUL and the other C0 and C1 controls (read as U+FFFD).
bool NeedsNumericReference(char16_t c) {
    if (c >= 0x20) return c >= 0x7F && c <= 0x9F;
    return c != u'\t' && c != u'\n' && c != u'\f';
}

void AppendNumericReference(std::u16string& out, char16_t c) {
    out += u"&#";
    char16_t digits[6];
    int n = 0;
    unsigned v = c;
    do digits[n++] = static_cast<char16_t>(u'0' + v % 10);
    while (v /= 10);
    while (n) out += digits[--n];
    out += u';';
}

// Copies `s`, putting the entity `replace` gives for a character (or a
// numeric reference for one a parse would lose) in its place; runs without
// either are appended whole, which keeps output fast.
template <typename Replace>
void AppendEscaped(std::u16string& out, const std::u16string& s, Replace replace) {
    size_t run = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        const char16_t* rep = replace(c);
        if (!rep && !NeedsNumericReference(c)) continue;
        out.append(s, run, i - run);
        if (rep)
            out += rep;
        else
            AppendNumericReference(out, c);
        run = i + 1;
    }
    out.append(s, run, std::u16string::npos);
}

void AppendEscapedText(std::u16string& out, const std::u16string& s) {
    AppendEscaped(out, s, [](char16_t c) -> const char16_t* {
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

void AppendEscapedAttribute(std::u16string& out, const std::u16string& s) {
    AppendEscaped(out, s, [](char16_t c) -> const char16_t* {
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

void Start(std::u16string& out, const Node* n) {
    switch (n->type()) {
        case NodeType::Element: {
            auto* e = static_cast<const Element*>(n);
            out += u'<';
            AppendUpper(out, e->localName());
            for (size_t i = 0; i < e->attributeCount(); ++i) {
                const Attribute& a = e->attributeAt(i);
                out += u' ';
                out += a.name;
                out += u"=\"";
                AppendEscapedAttribute(out, a.value);
                out += u'"';
            }
            out += u'>';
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
                out += d;
            else
                AppendEscapedText(out, d);
            break;
        }
        case NodeType::Comment:
            out += u"<!--";
            out += static_cast<const CharacterData*>(n)->data();
            out += u"-->";
            break;
        case NodeType::DocumentType:
            out += u"<!DOCTYPE ";
            out += static_cast<const DocumentType*>(n)->name();
            out += u'>';
            break;
        case NodeType::Document:
            break;
    }
}

void End(std::u16string& out, const Node* n) {
    const Element* e = AsElement(n);
    if (!e || IsVoid(e)) return;
    out += u"</";
    AppendUpper(out, e->localName());
    out += u'>';
}

bool DescendInto(const Node* n) {
    const Element* e = AsElement(n);
    return n->firstChild() && !(e && IsVoid(e));
}

}  // namespace

void Serializer::AppendInner(std::u16string& out, const Node* root) {
    if (const Element* e = AsElement(root); e && IsVoid(e)) return;
    const Node* cur = root->firstChild();
    while (cur) {
        Start(out, cur);
        if (DescendInto(cur)) {
            cur = cur->firstChild();
            continue;
        }
        End(out, cur);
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
            End(out, cur);
        }
    }
}

void Serializer::AppendOuter(std::u16string& out, const Node* node) {
    Start(out, node);
    AppendInner(out, node);
    End(out, node);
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
