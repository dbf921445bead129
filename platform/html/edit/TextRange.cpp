/*
 * Implements the script-style text range: two live pointers that are read through start() and
 * end(), which clamp them to the body and keep them in order. Replacing content runs in fixed
 * steps: note whether the selection matches, delete, find a place that accepts content, insert,
 * then collapse the range after the new content. The moving and searching methods leave text rules
 * to TextWalker and store the result in the pointers. Selection and range are separate; select()
 * and the insertion methods are where a range changes the selection.
 */
#include "platform/html/edit/TextRange.h"

#include <limits>

#include "platform/base/Utf.h"
#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/HtmlParser.h"
#include "platform/html/dom/InlineStyle.h"
#include "platform/html/dom/Serializer.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/edit/TextWalker.h"

namespace html {

namespace {

// Tests the top-level nodes of the fragment, not their descendants.
bool HasBlock(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& n : nodes)
        if (IsFlowBlock(AsElement(n.get()))) return true;
    return false;
}

// Blocks pasted into a paragraph split it and end between two blocks, where
// what is typed next would stand outside either: the place after them is
// the start of the block that follows (the paragraph's other half).
Position IntoBlockAfter(Position p) {
    // Applies when the node just before the place is a block. After a DIV is pasted between "ab"
    // and "cd" of a paragraph, p lies between the DIV and the second half, and the result is the
    // place before "cd". With no block following, p is returned as it is.
    if (!p.node || p.node->IsCharacterData() || p.offset == 0) return p;
    if (!IsFlowBlock(AsElement(p.node->childAt(p.offset - 1)))) return p;
    const Position inside = InBlockBeside(p, true);
    return inside.IsNull() ? p : inside;
}

}  // namespace

// Finds the nearest text place in the block that follows (or precedes) p, or a null position when
// no block stands there.
Position InBlockBeside(Position p, bool after) {
    if (!p.node || p.node->IsCharacterData()) return {};
    Node* n = after ? p.node->childAt(p.offset)
                    : (p.offset > 0 ? p.node->childAt(p.offset - 1) : nullptr);
    // White space between blocks that does not show must not hide the block behind it.
    while (n && n->IsText() && TextWalker::CollapsedAmongBlocks(static_cast<Text*>(n)))
        n = after ? n->nextSibling() : n->previousSibling();
    Element* block = AsElement(n);
    if (!block || !IsFlowBlock(block)) return {};
    TextWalker walker(block);
    size_t offset = 0;
    bool crossed = false;
    if (Text* t = after ? walker.TextAtOrAfter(Position::StartOf(block), &offset, &crossed)
                        : walker.TextAtOrBefore(Position::EndOf(block), &offset, &crossed))
        return {t, offset};
    // A block without any text, such as an empty paragraph, gives its own edge.
    return after ? Position::StartOf(block) : Position::EndOf(block);
}

// Finds the one element lying exactly between a and b when it is an image, a table or absolutely
// positioned; select() then selects it as a control.
Element* ControlCoveredBy(Position a, Position b) {
    if (a.IsNull() || b.IsNull()) return nullptr;
    // An end at the edge of a text node is moved out beside it, so it can match a place between
    // nodes. With children "ab", IMG, "cd", the range from offset 2 of "ab" to offset 0 of "cd"
    // becomes offsets 1 to 2 of the parent and covers the image.
    if (a.node->IsCharacterData() && a.offset == Position::MaxOffset(a.node))
        a = Position::After(a.node);
    if (b.node->IsCharacterData() && b.offset == 0) b = Position::Before(b.node);
    if (a.node != b.node || a.node->IsCharacterData() || b.offset != a.offset + 1) return nullptr;
    Element* e = AsElement(a.node->childAt(a.offset));
    if (!e) return nullptr;
    if (e->Is(TAGID_IMG) || e->Is(TAGID_TABLE)) return e;
    if (EqualsIgnoringCase(InlineStyle(e).Get(u"position"), u"absolute")) return e;
    return nullptr;
}

// A control selection has no text range and gives null; a caret gives a collapsed range.
std::unique_ptr<TextRange> SelectionTextRange(const std::shared_ptr<EditContext>& context) {
    if (!context || !context->body()) return nullptr;
    Selection& s = context->selection();
    if (s.kind() == Selection::Kind::Control) return nullptr;
    return std::make_unique<TextRange>(context, s.start(), s.end());
}

std::unique_ptr<TextRange> TextRange::Create(std::shared_ptr<EditContext> context) {
    if (!context || !context->body()) return nullptr;
    // Taken before the context is moved into the call below, after which the local pointer is
    // empty.
    Position p = Position::StartOf(context->body());
    return std::make_unique<TextRange>(std::move(context), p, p);
}

std::unique_ptr<TextRange> TextRange::Create(std::shared_ptr<EditContext> context, Position a,
                                             Position b) {
    if (!context || !context->body()) return nullptr;
    return std::make_unique<TextRange>(std::move(context), a, b);
}

// The pointers are built from context_, so that member has to be initialised before them.
TextRange::TextRange(std::shared_ptr<EditContext> context, Position a, Position b)
    : context_(std::move(context)), start_(context_->pointers()), end_(context_->pointers()) {
    // What is inserted at either end stays outside the range.
    start_.set_gravity(Gravity::Right);
    SetPositions(a, b);
}

Position TextRange::start() const {
    return context_->ClampToBody(start_.position());
}

// With right gravity at the start and left at the end, an insertion at a collapsed range pulls the
// pointers apart: at offset 3, two units put the start at 5 and leave the end at 3. Answering with
// the start whenever they are crossed makes the range read as collapsed at 5.
Position TextRange::end() const {
    Position s = start(), e = context_->ClampToBody(end_.position());
    if (s.IsNull() || e.IsNull() || Position::Compare(s, e) > 0) return s;
    return e;
}

// Ends in another document are refused before anything moves. A null or outside position goes to
// ClampToBody, and the call fails if a is still null after that. Ends given in reverse are
// swapped.
bool TextRange::SetPositions(Position a, Position b) {
    if ((a.node && a.node->document() != context_->document()) ||
        (b.node && b.node->document() != context_->document()))
        return false;
    a = context_->ClampToBody(a);
    b = context_->ClampToBody(b);
    if (a.IsNull()) return false;
    if (Position::Compare(a, b) > 0) std::swap(a, b);
    start_.MoveTo(a);
    end_.MoveTo(b);
    return true;
}

// Writes the clamped, ordered ends back into the pointers, which may have drifted outside the body
// or crossed since they were set.
void TextRange::Normalize() {
    SetPositions(start(), end());
}

std::u16string TextRange::text() const {
    return TextWalker(context_->body()).TextBetween(start(), end());
}

namespace {

// Elements that take no text or pasted content of their own (rows, cells,
// items, options; void and raw-text elements): it goes into the nearest
// child that takes content, or after the element when it has none.
bool TakesOnlyStructure(const Element* e) {
    return HoldsOnlyStructure(e) || IsVoidTag(e->tagId()) || IsRawTextTag(e->tagId());
}

// Turns a place where text or markup may not go into one where it may. At offset 1 of a TR with
// two cells it answers the start of the second cell, at offset 2 the end of that cell. From a
// TABLE it can go down through TBODY and TR in the same way.
Position InsertionPlace(Position p, const Element* body) {
    // Text inside a raw-text element is that element's own source, so the place moves behind the
    // element.
    if (p.node->IsCharacterData())
        if (Element* e = p.node->parentElement(); e && e != body && IsRawTextTag(e->tagId()))
            p = Position::After(e);
    auto structural = [body](const Node* n) {
        const Element* e = AsElement(n);
        return e && e != body && TakesOnlyStructure(e);
    };
    // Down into the child beside the place while there is one; otherwise
    // out past every such element. Only ever down, then only up: it ends.
    while (structural(p.node)) {
        Element* e = static_cast<Element*>(p.node);
        Element* next = AsElement(e->childAt(p.offset));
        Element* prev = p.offset > 0 ? AsElement(e->childAt(p.offset - 1)) : nullptr;
        // The children of SELECT and COLGROUP take no pasted content either, so there is no going
        // down into them, nor into a void, raw-text or childless element.
        bool descend = !IsVoidTag(e->tagId()) && !IsRawTextTag(e->tagId()) &&
                       !e->Is(TAGID_SELECT) && !e->Is(TAGID_COLGROUP) && (next || prev);
        if (!descend) {
            while (structural(p.node)) p = Position::After(p.node);
            break;
        }
        // The child after the place is preferred; the one before it serves when the place is at
        // the end.
        p = next ? Position::StartOf(next) : Position::EndOf(prev);
    }
    return p;
}

}  // namespace

// Empties the range and gives back the place for new content. Called inside an undo unit the
// caller has opened, so that deletion and insertion are undone together.
Position TextRange::DeleteForInsert() {
    Normalize();
    context_->edit().DeleteContents(start(), end());
    // start() is read anew, since the deletion has moved the pointers.
    return InsertionPlace(start(), context_->body());
}

// Asked before the deletion, while the range and the selection can still be compared as the caller
// left them. A match means the caret should follow the insertion.
bool TextRange::CoversSelection() const {
    const Selection& s = context_->selection();
    return s.kind() != Selection::Kind::Control && s.start() == start() && s.end() == end();
}

// Without this, two insertions in a row at the caret would each go in before the previous one,
// because the selection's pointers have left gravity.
void TextRange::CollapseAfterInsert(Position p, bool selections) {
    SetPositions(p, p);
    // The caret follows too, so insertions one after another come out in order.
    if (selections) context_->selection().CollapseTo(start());
}

bool TextRange::put_text(std::u16string_view text) {
    if (!context_->body()) return false;
    UndoScope unit(context_.get());
    const bool selections = CoversSelection();
    Position p = DeleteForInsert();
    if (!text.empty()) {
        if (p.node->IsText()) {
            // The existing text node grows instead of gaining a neighbour: three units at offset 2
            // leave the place at 5.
            static_cast<CharacterData*>(p.node)->InsertData(p.offset, text);
            p.offset += text.size();
        } else {
            p = context_->edit().InsertNodes(p, {context_->document()->CreateText(text)});
            // InsertNodes answers with the place after the new node, so the node is one index
            // back. Ending inside the text lets the next put_text extend that same node.
            Node* t = p.node->childAt(p.offset - 1);
            p = Position::EndOf(t);
        }
    }
    CollapseAfterInsert(p, selections);
    return true;
}

// Copies the range into a detached DIV and serializes its inside, so the document is left alone
// and the DIV's own tags do not appear.
std::u16string TextRange::htmlText() const {
    Ref<Element> holder = Element::Create(context_->document(), u"div");
    TreeEdit::CloneContents(start(), end(), holder.get());
    return Serializer::InnerHtml(holder.get());
}

bool TextRange::pasteHTML(std::u16string_view markup) {
    if (!context_->body()) return false;
    UndoScope unit(context_.get());
    const bool selections = CoversSelection();
    Position p = DeleteForInsert();
    std::string utf8 = base::Utf16ToUtf8(markup);
    Document* doc = context_->document();
    // The parser is given the element that will hold the markup, as the same tags can parse
    // differently under another parent.
    std::vector<Ref<Node>> nodes = HtmlParser::ParseFragment(doc, p.ScopeElement(), utf8);
    if (HasBlock(nodes)) {
        // Blocks cannot sit in a paragraph or an inline element: split up to
        // the nearest element that holds blocks, and parse there.
        Element* holder = p.ScopeElement();
        // Climbs past inline elements and paragraph-like blocks. From a B inside a P inside a TD
        // it stops at the TD.
        while (holder && holder != context_->body() &&
               (!IsFlowBlock(holder) || IsParagraphLike(holder)))
            holder = holder->parentElement();
        if (holder && holder != p.ScopeElement()) {
            p = context_->edit().SplitUpTo(p, holder);
            // Parsed a second time because the first result was made for the old parent. Pasting a
            // DIV between "ab" and "cd" of a paragraph in the body splits the paragraph, and the
            // DIV goes between the halves as a child of the body.
            nodes = HtmlParser::ParseFragment(doc, holder, utf8);
        }
    }
    p = context_->edit().InsertNodes(p, nodes);
    CollapseAfterInsert(IntoBlockAfter(p), selections);
    return true;
}

// Tries the closest fit first: a control the range covers, then any single element standing
// between the ends (offsets 2 and 3 of one parent give child 2), then the deepest element holding
// both ends.
Element* TextRange::parentElement() const {
    Position a = start(), b = end();
    if (a.IsNull()) return nullptr;
    if (Element* c = ControlCoveredBy(a, b)) return c;
    if (a.node == b.node && !a.node->IsCharacterData() && b.offset == a.offset + 1)
        if (Element* e = AsElement(a.node->childAt(a.offset))) return e;
    Node* common = CommonAncestor(a.node, b.node);
    if (!common) return nullptr;
    return common->IsElement() ? static_cast<Element*>(common) : common->parentElement();
}

bool TextRange::findText(std::u16string_view text, int64_t count, int32_t flags) {
    if (text.empty() || !context_->body()) return false;
    // The range's own text is searched too (forward from its start, backward
    // from its end), as scripts expect of body.createTextRange().findText();
    // callers that step through matches collapse past the last one first.
    Position from = count < 0 ? end() : start();
    // Zero means forward without a limit; a negative count searches backward from the range's end.
    int64_t limit = count == 0 ? std::numeric_limits<int64_t>::max() : count;
    Position s, e;
    if (!TextWalker(context_->body()).Find(from, limit, text, flags, &s, &e)) return false;
    // Reached on a match alone; a failed search leaves the range where it was.
    return SetPositions(s, e);
}

// Works out a target without touching the range and reports in moved how far it got, which can be
// less than asked.
Position TextRange::Move(Position from, RangeUnit unit, int64_t count, int64_t* moved) const {
    *moved = 0;
    TextWalker w(context_->body());
    switch (unit) {
        case RangeUnit::Character:
            return w.MoveByCharacters(from, count, moved);
        case RangeUnit::Word:
            return w.MoveByWords(from, count, moved);
        case RangeUnit::TextEdit: {
            if (count == 0) return from;
            Position to =
                count > 0 ? Position::EndOf(context_->body()) : Position::StartOf(context_->body());
            // The whole text is a single unit: a count of 5 still moves by 1, and by 0 when
            // already at that edge.
            if (Position::Compare(from, to) != 0) *moved = count > 0 ? 1 : -1;
            return to;
        }
        default:
            return from;
    }
}

int64_t TextRange::moveStart(RangeUnit unit, int64_t count) {
    int64_t moved = 0;
    Position s = Move(start(), unit, count, &moved);
    Position e = end();
    // A start that passes the end takes the end along: a range from 2 to 5 whose start lands on 8
    // becomes a caret at 8.
    if (Position::Compare(s, e) > 0) e = s;
    start_.MoveTo(s);
    end_.MoveTo(e);
    return moved;
}

int64_t TextRange::moveEnd(RangeUnit unit, int64_t count) {
    int64_t moved = 0;
    Position e = Move(end(), unit, count, &moved);
    Position s = start();
    // The mirror case: an end that lands before the start pulls the start back with it.
    if (Position::Compare(s, e) > 0) s = e;
    start_.MoveTo(s);
    end_.MoveTo(e);
    return moved;
}

// Counts from the start and leaves a caret, so a range that held text is collapsed even when moved
// comes back as 0.
int64_t TextRange::move(RangeUnit unit, int64_t count) {
    int64_t moved = 0;
    Position p = Move(start(), unit, count, &moved);
    SetPositions(p, p);
    return moved;
}

void TextRange::collapse(bool toStart) {
    Position p = toStart ? start() : end();
    SetPositions(p, p);
}

// Grows the range to whole units and answers true when that changed an end. A range already at
// word edges gives false for Word.
bool TextRange::expand(RangeUnit unit) {
    Position s = start(), e = end();
    TextWalker w(context_->body());
    Position ns = s, ne = e;
    switch (unit) {
        case RangeUnit::Character:
            // A range that holds something is taken as whole characters already; a collapsed one
            // takes in the next character.
            if (s == e) {
                int64_t moved = 0;
                ne = w.MoveByCharacters(s, 1, &moved);
            }
            break;
        case RangeUnit::Word:
            ns = w.WordStart(s);
            ne = w.WordEnd(e);
            break;
        case RangeUnit::TextEdit:
            ns = Position::StartOf(context_->body());
            ne = Position::EndOf(context_->body());
            break;
        default:
            return false;
    }
    if (Position::Compare(ns, s) == 0 && Position::Compare(ne, e) == 0) return false;
    return SetPositions(ns, ne);
}

void TextRange::select() {
    Position a = start(), b = end();
    if (Element* c = ControlCoveredBy(a, b)) {
        context_->selection().SelectControls({c});
        return;
    }
    context_->selection().SelectText(a, b);
}

bool TextRange::moveToPoint(int32_t x, int32_t y) {
    Position p = context_->PositionFromPoint(x, y);
    return !p.IsNull() && SetPositions(p, p);
}

// The ends lie inside the element's tags, so replacing the range's text keeps the element itself.
bool TextRange::moveToElementText(Element* element) {
    if (!element || element->document() != context_->document() || !context_->InBody(element))
        return false;
    return SetPositions(Position::StartOf(element), Position::EndOf(element));
}

// The copy has pointers of its own on the same context; moving one range does not move the other.
std::unique_ptr<TextRange> TextRange::duplicate() const {
    return std::make_unique<TextRange>(context_, start(), end());
}

bool TextRange::SameDocument(const TextRange& other) const {
    return other.context_->document() == context_->document();
}

bool TextRange::isEqual(const TextRange& other) const {
    return SameDocument(other) && Position::Compare(start(), other.start()) == 0 &&
           Position::Compare(end(), other.end()) == 0;
}

// Equal ends count as inside, so a range is in range of itself.
bool TextRange::inRange(const TextRange& other) const {
    return SameDocument(other) && Position::Compare(start(), other.start()) <= 0 &&
           Position::Compare(other.end(), end()) <= 0;
}

// The first word of the enumerator picks the end of this range, the last word the end of the
// other: StartToEnd compares this start with the other's end. Zero is also returned for different
// documents, so callers must look at ok before trusting it.
int TextRange::compareEndPoints(EndPoints how, const TextRange& other, bool* ok) const {
    *ok = SameDocument(other);
    if (!*ok) return 0;
    bool a = how == EndPoints::StartToStart || how == EndPoints::StartToEnd;
    bool b = how == EndPoints::StartToStart || how == EndPoints::EndToStart;
    return Position::Compare(a ? start() : end(), b ? other.start() : other.end());
}

// Takes one end from the other range. If the ends would cross, the opposite end follows: a range
// from 2 to 5 given an end of 1 becomes a caret at 1.
bool TextRange::setEndPoint(EndPoints how, const TextRange& other) {
    if (!SameDocument(other)) return false;
    bool a = how == EndPoints::StartToStart || how == EndPoints::StartToEnd;
    bool b = how == EndPoints::StartToStart || how == EndPoints::EndToStart;
    // Read before either pointer moves, so other may be this same range.
    Position p = b ? other.start() : other.end();
    Position s = start(), e = end();
    if (a) {
        s = p;
        if (Position::Compare(s, e) > 0) e = s;
    } else {
        e = p;
        if (Position::Compare(s, e) > 0) s = e;
    }
    start_.MoveTo(s);
    end_.MoveTo(e);
    return true;
}

}  // namespace html
