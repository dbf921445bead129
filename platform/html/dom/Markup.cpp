/*
 * Reads and replaces an element's content as markup or as plain text. The setters first check
 * whether the element may take the content, then build all new nodes detached, and only then
 * change the tree, so a refused call leaves it untouched. Markup goes through HtmlParser with the
 * element that will hold it as context. InnerText runs its own walk and feeds a TextWriter, which
 * decides where spaces, tabs and line breaks are really written.
 */
#include "platform/html/dom/Markup.h"

#include "platform/base/Utf.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/HtmlParser.h"
#include "platform/html/dom/Serializer.h"

namespace html {

std::u16string Markup::InnerHtml(const Node* node) {
    return Serializer::InnerHtml(node);
}

std::u16string Markup::OuterHtml(const Node* node) {
    return Serializer::OuterHtml(node);
}

// A void element cannot hold content: markup never writes it out, so it
// would be lost on the next read.
static bool CannotHoldContent(const Element* e) {
    return HtmlParser::IsVoidElement(e);
}

// Elements whose content is not free text: putting markup or text into a
// table's structure, a frameset or the document's frame would build a tree the parser
// never makes, which moves on the next read. They are refused, as the engine
// the editor was written for refuses them.
static bool RefusesContentPuts(const Element* e) {
    if (CannotHoldContent(e)) return true;
    // The list below is about HTML elements only; an SVG `title` or `style` accepts content.
    if (e->ns() != Namespace::Html) return false;
    switch (e->tagId()) {
        case TAGID_TABLE:
        case TAGID_TBODY:
        case TAGID_THEAD:
        case TAGID_TFOOT:
        case TAGID_TR:
        case TAGID_COL:
        case TAGID_COLGROUP:
        case TAGID_FRAMESET:
        case TAGID_HEAD:
        case TAGID_HTML:
        case TAGID_TITLE:
        case TAGID_STYLE:
            return true;
        default:
            return false;
    }
}

DomError Markup::SetInnerHtml(Element* element, std::u16string_view markup) {
    if (!element || RefusesContentPuts(element)) return DomError::NotSupported;
    Document* doc = element->document();
    // Parsed before the old children go, so `markup` may view text that they own.
    auto nodes = HtmlParser::ParseFragment(doc, element, base::Utf16ToUtf8(markup));
    element->RemoveAllChildren();
    for (Ref<Node>& n : nodes) element->AppendChild(std::move(n));
    return DomError::None;
}

DomError Markup::SetOuterHtml(Element* element, std::u16string_view markup) {
    if (!element) return DomError::NotSupported;
    // The parent is the parsing context as well as the target, so an element without a parent
    // element cannot be replaced.
    Element* parent = element->parentElement();
    if (!parent) return DomError::NotSupported;
    auto nodes = HtmlParser::ParseFragment(element->document(), parent, base::Utf16ToUtf8(markup));
    Ref<Node> keep(element);  // stays alive for callers holding a raw pointer
    // Each node goes in directly before the old element, which keeps their order; the old one is
    // removed last because it marks the place. Empty markup simply removes it.
    for (Ref<Node>& n : nodes) parent->InsertBefore(std::move(n), element);
    parent->RemoveChild(element);
    return DomError::None;
}

// Maps the four positions to a parsing context, a parent and the node to insert before. Outside
// positions use the parent element for parsing, inside ones the element itself. An unknown word is
// a syntax error, reported before any other check but the null one.
DomError Markup::InsertAdjacentHtml(Element* element, std::u16string_view where,
                                    std::u16string_view markup) {
    if (!element) return DomError::NotSupported;
    Element* context;
    Node* parent;
    Node* before;
    if (EqualsIgnoringCase(where, u"beforeBegin")) {
        context = element->parentElement();
        parent = context;
        before = element;
    } else if (EqualsIgnoringCase(where, u"afterBegin")) {
        context = element;
        parent = element;
        before = element->firstChild();
    } else if (EqualsIgnoringCase(where, u"beforeEnd")) {
        context = element;
        parent = element;
        before = nullptr;
    } else if (EqualsIgnoringCase(where, u"afterEnd")) {
        context = element->parentElement();
        parent = context;
        // Null when the element is the last child, which means append, as for beforeEnd.
        before = element->nextSibling();
    } else {
        return DomError::Syntax;
    }
    // Narrower than the test in SetInnerHtml: only void elements refuse inside positions, so a TR
    // takes markup here, parsed by the rules for a TR.
    if (!parent || (parent == element && CannotHoldContent(element))) return DomError::NotSupported;
    auto nodes = HtmlParser::ParseFragment(element->document(), context, base::Utf16ToUtf8(markup));
    // `before` stays fixed, so nodes A and B put before X end up as A, B, X.
    for (Ref<Node>& n : nodes) parent->InsertBefore(std::move(n), before);
    return DomError::None;
}

namespace {

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Builds innerText: pending line breaks are only written before more text,
// so blocks never leave blank lines at the edges.
class TextWriter {
  public:
    std::u16string out;
    // Preformatted text is copied with each '\n' written as CR LF and '\r' dropped. Other text has
    // runs of white space folded: a run is only remembered, and becomes one space when a further
    // character follows, so "a  b " gives "a b".
    void Text(const std::u16string& s, bool pre) {
        for (char16_t c : s) {
            if (pre) {
                if (c == u'\r') continue;
                if (c == u'\n') {
                    Flush();
                    out += u"\r\n";
                    space_ = false;
                    continue;
                }
                Flush();
                out += c;
                continue;
            }
            if (IsSpace(c)) {
                space_ = true;
                continue;
            }
            Flush();
            // No space is written at the start of the output or of a line, nor directly after a
            // cell's tab.
            if (space_ && !out.empty() && !AtLineStart() && !tab_) out += u' ';
            space_ = false;
            tab_ = false;
            out += c;
        }
    }
    // Only records the break. However many blocks open and close between two texts, one line break
    // results.
    void Break() { breaks_ = std::max(breaks_, 1); }
    // For BR: written at once and not merged, so two in a row leave a blank line.
    void HardBreak() {
        Flush();
        out += u"\r\n";
        space_ = false;
    }
    void Tab() {
        Flush();
        if (!out.empty() && !AtLineStart()) out += u'\t';
        // Remembered so that white space at the start of the cell is swallowed. Cells "a" and " b"
        // give "a", a tab, "b".
        tab_ = true;
        space_ = false;
    }

  private:
    bool AtLineStart() const { return out.size() >= 2 && out.back() == u'\n'; }
    void Flush() {
        if (breaks_ && !out.empty() && !AtLineStart()) out += u"\r\n";
        // White space seen before a block's edge must not turn into a space on the new line.
        if (breaks_) space_ = false;
        breaks_ = 0;
    }
    int breaks_ = 0;
    bool space_ = false;
    bool tab_ = false;
};

bool Hidden(const Element* e) {
    switch (e->tagId()) {
        case TAGID_SCRIPT:
        case TAGID_STYLE:
        case TAGID_HEAD:
        case TAGID_TITLE:
        case TAGID_NOSCRIPT:
        case TAGID_TEMPLATE:
        case TAGID_META:
        case TAGID_LINK:
            return e->ns() == Namespace::Html;
        default:
            return false;
    }
}

}  // namespace

std::u16string Markup::InnerText(const Node* root) {
    TextWriter w;
    // Counts open preformatted elements, since they may nest. Each increment in enter needs its
    // decrement in leave.
    int preDepth = 0;
    auto enter = [&](const Node* n) -> bool {  // false: skip the subtree
        if (n->IsText()) {
            w.Text(static_cast<const CharacterData*>(n)->data(), preDepth > 0);
            return true;
        }
        const Element* e = AsElement(n);
        if (!e) return false;
        if (n != root && Hidden(e)) return false;
        if (e->Is(TAGID_BR)) w.HardBreak();
        if (e->Is(TAGID_TD) || e->Is(TAGID_TH)) {
            if (e->previousSibling()) w.Tab();
        } else if (IsBlockTag(e->tagId())) {
            w.Break();
        }
        if (e->Is(TAGID_PRE) || e->Is(TAGID_LISTING) || e->Is(TAGID_XMP) ||
            e->Is(TAGID_PLAINTEXT) || e->Is(TAGID_TEXTAREA))
            ++preDepth;
        return true;
    };
    auto leave = [&](const Node* n) {
        const Element* e = AsElement(n);
        if (!e) return;
        if (IsBlockTag(e->tagId()) && !e->Is(TAGID_TD) && !e->Is(TAGID_TH)) w.Break();
        if (e->Is(TAGID_PRE) || e->Is(TAGID_LISTING) || e->Is(TAGID_XMP) ||
            e->Is(TAGID_PLAINTEXT) || e->Is(TAGID_TEXTAREA))
            --preDepth;
    };
    // Iterative walk with enter/leave, like the serializer's.
    const Node* cur = root->firstChild();
    while (cur) {
        bool descend = enter(cur) && cur->firstChild();
        if (descend) {
            cur = cur->firstChild();
            continue;
        }
        // A node that was not descended into is left right away, but not a hidden one: enter
        // turned it down before counting anything, so leave would unbalance preDepth.
        if (cur->IsElement() && !(AsElement(cur) != root && Hidden(AsElement(cur)))) leave(cur);
        while (cur) {
            if (cur->nextSibling()) {
                cur = cur->nextSibling();
                break;
            }
            cur = cur->parent();
            // Stops before leaving root, which was never entered.
            if (cur == root) {
                cur = nullptr;
                break;
            }
            leave(cur);
        }
    }
    return w.out;
}

DomError Markup::SetInnerText(Element* element, std::u16string_view text) {
    if (!element || RefusesContentPuts(element)) return DomError::NotSupported;
    Document* doc = element->document();
    std::vector<Ref<Node>> nodes;
    size_t start = 0;
    // Runs one step past the last character so that the text after the final line break is written
    // out too.
    for (size_t i = 0; i <= text.size(); ++i) {
        bool end = i == text.size();
        if (!end && text[i] != u'\r' && text[i] != u'\n') continue;
        if (i > start) nodes.push_back(doc->CreateText(text.substr(start, i - start)));
        if (end) break;
        // CR LF counts as one break. For "a\r\nb" the '\r' at 1 yields the text "a" and a BR, i
        // skips to 2 and start becomes 3, and the last round adds "b".
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        nodes.push_back(doc->CreateElementById(TAGID_BR));
        start = i + 1;
    }
    // The last read of `text` is behind us here, so it may view a string owned by the old
    // children. Empty text just empties the element.
    element->RemoveAllChildren();
    for (Ref<Node>& n : nodes) element->AppendChild(std::move(n));
    return DomError::None;
}

}  // namespace html
