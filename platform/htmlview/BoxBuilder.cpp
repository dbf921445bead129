/*
 * Builds litehtml boxes from DOM nodes and records in the chunk which element or stretch of text
 * each box stands for. Build walks a subtree with its own stack of frames; text is cut into pieces
 * by AddPieces, and form controls get made-up text through the same path. Wrap opens boxes for the
 * ancestors around a run and EndWrap closes them, so Build calls for the run's content belong
 * between the two. Element ranges are positions in the chunk's growing list of pieces, which makes
 * the order of Map, the children and CloseRange matter. The boxes put straight into the body, the
 * box and element pairs, and the extra styles gather in roots_, elements_ and ownStyles_.
 */
#include "platform/htmlview/BoxBuilder.h"

#include <algorithm>
#include <string>

#include "platform/base/Utf.h"
#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Element.h"
#include "platform/html/dom/Table.h"
#include "platform/html/edit/Position.h"
#include "platform/htmlview/LayoutChunk.h"
#include "platform/htmlview/LayoutStyle.h"
#include "platform/htmlview/TextBoxes.h"
#include "platform/htmlview/ToggleBox.h"

namespace htmlview {

using html::Element;
using html::Node;

namespace {

// Gives a box a line to stand on where there is no visible text to put in it.
constexpr char16_t kZeroWidthSpace = 0x200B;

// The no-break space is not among these, so it stays inside its word.
bool IsSpace(char16_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Tested on single UTF-16 units, so ideographs written as surrogate pairs do not count and stay in
// one piece.
bool IsCjk(char16_t c) {
    return c >= 0x4E00 && c <= 0x9FCC;
}

bool IsVoid(const Element* e) {
    switch (e->tagId()) {
        case html::TAGID_AREA:
        case html::TAGID_BASE:
        case html::TAGID_BR:
        case html::TAGID_COL:
        case html::TAGID_EMBED:
        case html::TAGID_HR:
        case html::TAGID_IMG:
        case html::TAGID_INPUT:
        case html::TAGID_LINK:
        case html::TAGID_META:
        case html::TAGID_PARAM:
            return true;
        default:
            return false;
    }
}

// Children that give a block its line even without text.
bool HasReplacedChild(const Element* e) {
    // Looks at direct children only; an image inside a bold element is not found here.
    for (Node* c = e->firstChild(); c; c = c->nextSibling()) {
        const Element* ce = html::AsElement(c);
        if (!ce) continue;
        if (ce->Is(html::TAGID_IMG) || ce->Is(html::TAGID_BR) || ce->Is(html::TAGID_INPUT) ||
            ce->Is(html::TAGID_SELECT) || ce->Is(html::TAGID_TEXTAREA) || ce->Is(html::TAGID_HR) ||
            ce->Is(html::TAGID_TABLE) || ce->Is(html::TAGID_BUTTON))
            return true;
    }
    return false;
}

bool KeepsLine(const Element* e) {
    return html::IsFlowBlock(e) || e->Is(html::TAGID_LI) || e->Is(html::TAGID_DT) ||
           e->Is(html::TAGID_DD);
}

// Whether nothing stands on the line before `e`: it comes first in its
// block, or after a break or a block.
bool StartsLine(const Element* e) {
    // For "a" followed by two breaks, the first has text before it and gives false, while the
    // second follows a break and gives true. White space and comments are passed over.
    for (const Node* n = e->previousSibling(); n; n = n->previousSibling()) {
        if (n->IsComment()) continue;
        if (n->IsText()) {
            for (char16_t c : static_cast<const html::Text*>(n)->data())
                if (!IsSpace(c)) return false;
            continue;
        }
        const Element* p = html::AsElement(n);
        if (!p) continue;
        return p->Is(html::TAGID_BR) || html::IsFlowBlock(p) || p->Is(html::TAGID_TABLE) ||
               p->Is(html::TAGID_UL) || p->Is(html::TAGID_OL) || p->Is(html::TAGID_HR);
    }
    return true;
}

// Rows and row groups hold only rows and cells: no glyphs in or beside them.
bool IsTablePart(const Element* e) {
    return e->Is(html::TAGID_TBODY) || e->Is(html::TAGID_THEAD) || e->Is(html::TAGID_TFOOT) ||
           e->Is(html::TAGID_TR);
}

// The block whose lines hold `n`.
const Element* LineBlock(const Node* n) {
    const Element* e = n->parentElement();
    while (e && !html::IsFlowBlock(e) && !KeepsLine(e)) e = e->parentElement();
    // Null when no ancestor is a block.
    return e;
}

constexpr size_t kTabStop = 8;

// The column after `text` on a line that stood at `column` before it, tabs
// going to the next tab stop.
size_t ColumnAfter(size_t column, std::u16string_view text) {
    // From column 0, "ab", a tab and "c" go to 2, then 8, then 9. Columns count UTF-16 units.
    for (char16_t c : text)
        column = c == u'\n' ? 0 : c == u'\t' ? column + kTabStop - column % kTabStop : column + 1;
    return column;
}

// The column `offset` of `text` stands at on its line, which starts after
// the last line feed, break or the start of its block, across the links
// and spans the line runs through.
size_t ColumnAt(const html::Text* text, size_t offset) {
    // Collects the parts of the line walking backwards, then measures them forwards, since the
    // width of a tab depends on what stands before it. With "abc" in a bold element and a tab
    // opening the next text, the tab stands at column 3.
    const Element* block = LineBlock(text);
    std::vector<std::u16string_view> line;  // last first
    std::u16string_view data(text->data().data(), std::min(offset, text->data().size()));
    for (const Node* n = text;;) {
        // A line feed in this text begins the line, so nothing before it matters.
        const size_t feed = data.rfind(u'\n');
        if (feed != std::u16string_view::npos) {
            line.push_back(data.substr(feed + 1));
            break;
        }
        line.push_back(data);
        const Element* e = nullptr;
        // Steps back to the previous text, stopping at a break or at the block itself.
        do {
            n = n->PreviousInOrder();
            e = n ? html::AsElement(n) : nullptr;
        } while (n && !n->IsText() && e != block && !(e && e->Is(html::TAGID_BR)));
        // Text that belongs to another block stands on another line.
        if (!n || !n->IsText() || LineBlock(n) != block) break;
        data = static_cast<const html::Text*>(n)->data();
    }
    size_t column = 0;
    for (auto it = line.rbegin(); it != line.rend(); ++it) column = ColumnAfter(column, *it);
    return column;
}

// What stands before `at` of `data` on its line.
std::u16string_view LineBefore(const std::u16string& data, size_t at) {
    // At offset 0 the search is skipped, because at - 1 would wrap around. For "ab", a line feed
    // and "cd", offset 4 gives "c".
    const size_t feed = at ? data.rfind(u'\n', at - 1) : std::u16string::npos;
    const size_t from = feed == std::u16string::npos ? 0 : feed + 1;
    return std::u16string_view(data).substr(from, at - from);
}

// A tab as the blanks up to the next tab stop; where blanks collapse,
// litehtml shows one all the same.
std::string TabBlanks(size_t column) {
    // Column 3 gives five blanks; a column already on a stop gives a full eight.
    return std::string(kTabStop - column % kTabStop, ' ');
}

std::u16string TypeOf(const Element* e) {
    return html::ToAsciiLower(e->AttributeOr(u"type"));
}

}  // namespace

// One open element of the walk in Build. The depth is kept here because a flattened element has no
// box of its own to count by.
struct BoxBuilder::Frame {
    Element* element;               // null for a flattened element
    litehtml::element::ptr box;     // where children go
    litehtml::element::ptr parent;  // where its closing glyph goes, when not in the box
    Node* next;
    int depth;
    uint32_t firstPiece;
};

void BoxBuilder::Append(const litehtml::element::ptr& parent, const litehtml::element::ptr& box) {
    // Some of litehtml's elements refuse children: what was made stays
    // alive with the chunk all the same, so no pointer to it dangles.
    chunk_.Hold(box);
    parent->appendChild(box);
}

litehtml::element::ptr BoxBuilder::MakeElement(Element* e) {
    litehtml::string_map attrs;
    for (size_t i = 0; i < e->attributeCount(); ++i) {
        const html::Attribute& a = e->attributeAt(i);
        // Lower-cased so that the lookups of style, colspan and src below find the names however
        // they were written.
        std::string name = base::Utf16ToUtf8(html::ToAsciiLower(a.name));
        if (name == "style") continue;
        attrs[name] = base::Utf16ToUtf8(a.value);
    }
    // litehtml gives every spanned column a slot of its grid, so a cell's
    // span is held to what browsers draw: colspan=9999999 would take seconds
    // and gigabytes.
    if ((e->Is(html::TAGID_TD) || e->Is(html::TAGID_TH)) && attrs.count("colspan"))
        attrs["colspan"] = std::to_string(std::min(html::Table::ColSpan(e), kMaxColSpan));
    if (e->Is(html::TAGID_IMG)) {
        auto src = attrs.find("src");
        // Tells the container of the image's address as soon as the box is made.
        if (src != attrs.end()) style_.container().AddImageSource(src->second);
    }
    std::string tag = base::Utf16ToUtf8(e->localName());
    if (tag.empty()) tag = "span";
    if (e->Is(html::TAGID_INPUT) && (TypeOf(e) == u"checkbox" || TypeOf(e) == u"radio")) {
        // Made directly and not through create_element, so the tag name and attributes have to be
        // set by hand.
        auto toggle =
            std::make_shared<ToggleBox>(doc_, TypeOf(e) == u"radio", e->HasAttribute(u"checked"));
        toggle->set_tagName(tag.c_str());
        for (const auto& [name, value] : attrs) toggle->set_attr(name.c_str(), value.c_str());
        return toggle;
    }
    litehtml::element::ptr box = doc_->create_element(tag.c_str(), attrs);
    // Falls back to a plain span when litehtml makes nothing for the tag, since callers use the
    // result unchecked.
    if (!box) box = doc_->create_element("span", {});
    return box;
}

// Cuts the data into words and single spaces, each with its own piece and box. With cutCjk each
// ideograph is a piece too, so a line can break on either side of it: "ab", a space, one ideograph
// and "c" make four pieces. Text is null for text that is shown but not in the document.
void BoxBuilder::AddPieces(const std::u16string& data, html::Text* text, Element* owner,
                           bool cutCjk, const litehtml::element::ptr& parent) {
    // The column of the last tab, found once and carried forward, so a long
    // line of tabs is not walked again for each.
    size_t tabAt = 0, tabColumn = std::string::npos;
    // Offsets must come in rising order, as the loop below gives them. For "a", tab, "b", tab, the
    // first tab is at column 1; the second is measured from there, through 8, to 9 and so becomes
    // seven blanks.
    auto columnAt = [&](size_t at) {
        if (tabColumn != std::string::npos)
            tabColumn = ColumnAfter(tabColumn, std::u16string_view(data).substr(tabAt, at - tabAt));
        else
            tabColumn = text ? ColumnAt(text, at) : ColumnAfter(0, LineBefore(data, at));
        tabAt = at;
        return tabColumn;
    };
    auto addPiece = [&](size_t start, size_t length, bool space) {
        TextPiece piece;
        // Document text is recorded as a range of its node; made-up text has no such range and is
        // tied to its owner element.
        if (text) {
            piece.text = text;
            piece.start = uint32_t(start);
            piece.length = uint32_t(length);
        } else {
            piece.anchor = owner;
            piece.shown = true;
        }
        // The piece comes first because the box is made with its index; the box's address is then
        // filled in.
        uint32_t index = chunk_.AddPiece(piece);
        const std::u16string_view part(data.data() + start, length);
        const std::string utf8 =
            space && part == u"\t" ? TabBlanks(columnAt(start)) : base::Utf16ToUtf8(part);
        // Keeps the original characters, so a tab remains a tab here although litehtml gets
        // blanks.
        QString shown = QString::fromUtf16(part.data(), qsizetype(part.size()));
        litehtml::element::ptr box;
        if (space)
            box = std::make_shared<SpaceBox>(utf8.c_str(), doc_, &chunk_, index, std::move(shown));
        else
            box = std::make_shared<WordBox>(utf8.c_str(), doc_, &chunk_, index, std::move(shown));
        chunk_.SetPieceBox(index, box.get());
        Append(parent, box);
    };
    size_t word = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        const char16_t c = data[i];
        if (IsSpace(c) || (cutCjk && IsCjk(c))) {
            // Finishes the word gathered so far; nothing is added when two separators follow each
            // other.
            if (i > word) addPiece(word, i - word, false);
            addPiece(i, 1, IsSpace(c));
            word = i + 1;
        }
    }
    // The last word has no separator after it to finish it.
    if (data.size() > word) addPiece(word, data.size() - word, false);
}

void BoxBuilder::AddText(Node* node, const litehtml::element::ptr& parent) {
    auto* text = static_cast<html::Text*>(node);
    const uint32_t first = uint32_t(chunk_.pieces().size());
    AddPieces(text->data(), text, nullptr, true, parent);
    // The range is half open, from first up to the present count, so an empty text node gets an
    // empty range.
    chunk_.NoteText(text, first, uint32_t(chunk_.pieces().size()));
}

void BoxBuilder::AddShownText(const std::u16string& text, Element* owner,
                              const litehtml::element::ptr& parent) {
    // An empty control still gets one piece. Ideographs are not cut apart in a control's text.
    AddPieces(text.empty() ? std::u16string(1, kZeroWidthSpace) : text, nullptr, owner, false,
              parent);
}

// Adds an invisible word tied to the element, so that an empty line has a piece and a height.
void BoxBuilder::AddAnchor(Element* e, const litehtml::element::ptr& box) {
    TextPiece piece;
    piece.anchor = e;
    uint32_t index = chunk_.AddPiece(piece);
    auto word = std::make_shared<WordBox>("\xE2\x80\x8B", doc_, &chunk_, index,
                                          QString(QChar(kZeroWidthSpace)));
    chunk_.SetPieceBox(index, word.get());
    Append(box, word);
}

void BoxBuilder::AddGlyphs(Node* node, bool closing, const litehtml::element::ptr& parent) {
    if (!style_.design() || style_.glyphs().empty()) return;
    std::u16string tag;
    if (node->IsComment())
        tag = u"comment";
    else if (const Element* e = html::AsElement(node))
        tag = e->localName();
    else
        return;
    for (const GlyphSpec& g : style_.glyphs()) {
        if (!html::EqualsIgnoringCase(g.tag, tag)) continue;
        // A glyph of either kind fits; otherwise its kind must match the end being marked, and
        // whatever is not Closing counts as opening.
        const bool fits = g.kind == GlyphSpec::Both || (g.kind == GlyphSpec::Closing) == closing;
        if (!fits) continue;
        litehtml::element::ptr glyph = doc_->create_element("curat-glyph", {});
        style_.container().AddImageSource(g.url);
        // Sizes are held between 1 and 400 pixels, so 0 becomes 1. The style is keyed by the
        // glyph's address, which Append keeps valid by holding the box.
        ownStyles_.push_back(
            {glyph.get(), "width: " + std::to_string(std::clamp(g.width, 1, 400)) +
                              "px; height: " + std::to_string(std::clamp(g.height, 1, 400)) +
                              "px; background-image: url(\"" + g.url + "\");"});
        Append(parent, glyph);
        // Glyphs placed straight into the body are roots like other boxes there.
        if (parent.get() == body_) roots_.push_back(glyph);
    }
}

// Returns true when it has filled the box itself, in which case Build must not walk the element's
// children.
bool BoxBuilder::FormControl(Element* e, const litehtml::element::ptr& box) {
    switch (e->tagId()) {
        case html::TAGID_INPUT: {
            const std::u16string type = TypeOf(e);
            // Submit and reset get a default label only if the attribute is absent; an empty value
            // shows an empty button. A password shows one bullet per UTF-16 unit, three for "abc".
            std::u16string value = e->AttributeOr(u"value");
            if (type == u"checkbox" || type == u"radio")
                value.clear();  // the box draws its mark
            else if (type == u"password")
                value = std::u16string(value.size(), u'\u2022');
            else if (type == u"submit" && !e->HasAttribute(u"value"))
                value = u"Submit Query";
            else if (type == u"reset" && !e->HasAttribute(u"value"))
                value = u"Reset";
            else if (type == u"file")
                value = u"Browse...";
            AddShownText(value, e, box);
            return true;
        }
        case html::TAGID_SELECT: {
            const Element* chosen = nullptr;
            // Walks the whole subtree, so options inside groups are found. The first option is the
            // fallback and the first marked selected wins: with B and C marked out of A, B and C,
            // B is shown.
            for (Node* n = e->firstChild(); n; n = n->NextInOrder(e))
                if (const Element* o = html::AsElement(n); o && o->Is(html::TAGID_OPTION)) {
                    if (!chosen) chosen = o;
                    if (o->HasAttribute(u"selected")) {
                        chosen = o;
                        break;
                    }
                }
            std::u16string shown = chosen ? chosen->TextContent() : std::u16string();
            // With no options the arrow stands alone.
            AddShownText(shown + u" \u25BE", e, box);
            return true;
        }
        case html::TAGID_TEXTAREA:
            AddShownText(e->TextContent(), e, box);
            return true;
        default:
            return false;
    }
}

// Opens one box per wrapper, outermost first, and returns the innermost, or the body when there
// are no wrappers. The flags say whether this run is the first or last within the wrappers. Call
// it once per builder: wrapBoxes_ is only added to, and EndWrap matches it to the wrappers by
// index.
litehtml::element::ptr BoxBuilder::Wrap(const std::vector<html::Ref<Element>>& wrappers,
                                        const std::vector<WrapperSides>& sides,
                                        const litehtml::element::ptr& body, bool first, bool last) {
    body_ = body.get();
    wrapBody_ = body;
    litehtml::element::ptr into = body;
    for (size_t i = 0; i < wrappers.size(); ++i) {
        const html::Ref<Element>& w = wrappers[i];
        // Content in front of a wrapper belongs to the first run alone; later runs would show it
        // again.
        if (first && i < sides.size())
            for (const html::Ref<Node>& n : sides[i].before) Build(n.get(), into);
        litehtml::element::ptr box = MakeElement(w.get());
        Append(into, box);
        if (into == body) roots_.push_back(box);
        chunk_.Map(box.get(), w.get(), uint32_t(chunk_.pieces().size()));
        elements_.push_back({box.get(), w.get()});
        // The layout paints the wrappers' backgrounds behind all runs at once.
        std::string edges =
            i < sides.size() && sides[i].ownBackground ? "" : "background-color: transparent; ";
        // A wrapper split over several runs must look like one box: the first run keeps the top
        // edge, the last the bottom edge, and those between have neither.
        if (!first) edges += "margin-top: 0; padding-top: 0; border-top: 0 none; ";
        if (!last) edges += "margin-bottom: 0; padding-bottom: 0; border-bottom: 0 none;";
        ownStyles_.push_back({box.get(), edges});
        if (first) AddGlyphs(w.get(), false, box);
        wrapBoxes_.push_back(box);
        into = box;
    }
    return into;
}

void BoxBuilder::EndWrap(const std::vector<html::Ref<Element>>& wrappers,
                         const std::vector<WrapperSides>& sides, bool first, bool last) {
    // Closes from the innermost outwards. Without a Wrap before it there are no boxes and the loop
    // ends at once.
    for (size_t i = wrappers.size(); i-- > 0 && i < wrapBoxes_.size();) {
        if (last) AddGlyphs(wrappers[i].get(), true, wrapBoxes_[i]);
        // Closed before the neighbours below are built, so their pieces fall outside the wrapper's
        // range.
        chunk_.CloseRange(wrapBoxes_[i].get());
        if (i >= sides.size()) continue;
        // The neighbours are siblings of the wrapper, so they go into the box around it.
        const litehtml::element::ptr& parent = i > 0 ? wrapBoxes_[i - 1] : wrapBody_;
        if (first)
            for (const html::Ref<Node>& n : sides[i].floating) Build(n.get(), parent);
        if (last)
            for (const html::Ref<Node>& n : sides[i].after) Build(n.get(), parent);
    }
}

// Puts a neighbouring element among the siblings without showing it. Its children are not built
// and it is not mapped, so no position leads to it.
void BoxBuilder::AddContext(Element* neighbour, const litehtml::element::ptr& parent) {
    if (!body_) body_ = parent.get();
    litehtml::element::ptr box = MakeElement(neighbour);
    Append(parent, box);
    if (parent.get() == body_) roots_.push_back(box);
    ownStyles_.push_back({box.get(), "display: none !important;"});
}

void BoxBuilder::Build(Node* root, const litehtml::element::ptr& parent) {
    if (!body_) body_ = parent.get();
    std::vector<Frame> frames;
    // Makes the boxes for one node and pushes a frame if its children are still to come. It never
    // calls itself, so a deep tree cannot exhaust the stack here.
    auto visit = [&](Node* node, const litehtml::element::ptr& into, int depth) {
        if (node->IsText()) {
            const Element* owner = node->parentElement();
            // The text of a hidden container is its source and not something to show.
            if (owner && html::IsHiddenContainer(owner)) return;
            AddText(node, into);
            return;
        }
        if (node->IsComment()) {
            AddGlyphs(node, false, into);
            return;
        }
        Element* e = html::AsElement(node);
        if (!e) return;
        if (html::IsHiddenContainer(e)) {
            AddGlyphs(e, false, into);
            return;
        }
        if (e->Is(html::TAGID_INPUT) && TypeOf(e) == u"hidden") return;
        if (depth >= kMaxDepth) {
            // Too deep for litehtml's recursion: the children join the
            // nearest box that is still shallow enough.
            frames.push_back({nullptr, into, nullptr, e->firstChild(), depth, 0});
            return;
        }
        const bool isVoid = IsVoid(e);
        // A table holds only its parts: its glyphs stand outside it.
        const bool glyphsOutside = isVoid || e->Is(html::TAGID_TABLE);
        if (glyphsOutside) AddGlyphs(e, false, into);
        litehtml::element::ptr box = MakeElement(e);
        Append(into, box);
        if (into.get() == body_) roots_.push_back(box);
        // The range opens at the present count of pieces, before anything is put into the box.
        chunk_.Map(box.get(), e, uint32_t(chunk_.pieces().size()));
        elements_.push_back({box.get(), e});
        if (isVoid) {
            if (e->Is(html::TAGID_INPUT)) FormControl(e, box);
            // A break that ends a line with nothing on it holds that line.
            if (e->Is(html::TAGID_BR) && StartsLine(e)) AddAnchor(e, box);
            chunk_.CloseRange(box.get());
            AddGlyphs(e, true, into);
            return;
        }
        if (!glyphsOutside && !IsTablePart(e)) AddGlyphs(e, false, box);
        // Select and textarea have their text by now; walking their children would show it twice.
        if (FormControl(e, box)) {
            chunk_.CloseRange(box.get());
            AddGlyphs(e, true, box);
            return;
        }
        // The outer box is kept only for tables, whose closing glyph goes beside them. The count
        // of pieces lets the end of the walk see whether anything was added.
        frames.push_back({e, box, glyphsOutside ? into : nullptr, e->firstChild(), depth,
                          uint32_t(chunk_.pieces().size())});
    };
    visit(root, parent, 0);
    while (!frames.empty()) {
        Frame& f = frames.back();
        if (f.next) {
            Node* child = f.next;
            // Everything needed from the frame is taken before visit runs, because visit may push
            // a frame and move the vector's storage, leaving f dangling.
            f.next = child->nextSibling();
            litehtml::element::ptr into = f.box;
            int depth = f.depth + 1;
            visit(child, into, depth);
            continue;
        }
        if (f.element) {
            // In design mode, a block that gained no piece and has no replaced child gets an
            // anchor, so that an empty paragraph keeps a line for the caret.
            if (style_.design() && KeepsLine(f.element) &&
                f.firstPiece == uint32_t(chunk_.pieces().size()) && !HasReplacedChild(f.element))
                AddAnchor(f.element, f.box);
            // Comes after the anchor, so that the anchor lies within the element's range.
            chunk_.CloseRange(f.box.get());
            if (f.parent)
                AddGlyphs(f.element, true, f.parent);
            else if (!IsTablePart(f.element))
                AddGlyphs(f.element, true, f.box);
        }
        frames.pop_back();
    }
}

}  // namespace htmlview
