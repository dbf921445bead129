#include "platform/htmlview/EditActions.h"

#include "platform/html/commands/CaretFormatting.h"

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Element.h"
#include "platform/html/edit/TextRange.h"
#include "platform/html/edit/TextWalker.h"

namespace htmlview {

using html::Element;
using html::Node;
using html::Position;

namespace {

bool Splittable(const Element* e) {
    switch (e->tagId()) {
        case html::TAGID_P:
        case html::TAGID_H1:
        case html::TAGID_H2:
        case html::TAGID_H3:
        case html::TAGID_H4:
        case html::TAGID_H5:
        case html::TAGID_H6:
        case html::TAGID_LI:
        case html::TAGID_PRE:
        case html::TAGID_ADDRESS:
        case html::TAGID_DT:
        case html::TAGID_DD:
        case html::TAGID_DIV:
            return true;
        default:
            return false;
    }
}

bool IsBlockLevel(const Node* n) {
    const Element* e = html::AsElement(n);
    return e && (html::IsFlowBlock(e) || e->Is(html::TAGID_TABLE) || e->Is(html::TAGID_HR) ||
                 e->Is(html::TAGID_UL) || e->Is(html::TAGID_OL));
}

Element* EnclosingBlock(Position p, Element* body) {
    for (Element* e = p.ScopeElement(); e && e != body; e = e->parentElement()) {
        if (html::IsFlowBlock(e)) return e;
    }
    return body;
}

bool IsBlankText(const html::Text* t) {
    for (char16_t c : t->data())
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f') return false;
    return true;
}

// A rule or a picture standing on its own between the caret's block and
// the next one in that direction (blank text and comments aside).
Element* ReplacedBetweenBlocks(Node* from, bool backward, Element* body) {
    Node* n = from;
    while (n && n != body && !(backward ? n->previousSibling() : n->nextSibling())) n = n->parent();
    if (!n || n == body) return nullptr;
    Node* s = backward ? n->previousSibling() : n->nextSibling();
    auto skippable = [](const Node* x) {
        return x->IsComment() || (x->IsText() && IsBlankText(static_cast<const html::Text*>(x)));
    };
    while (s && skippable(s)) s = backward ? s->previousSibling() : s->nextSibling();
    Element* e = html::AsElement(s);
    return e && (e->Is(html::TAGID_HR) || e->Is(html::TAGID_IMG) || e->Is(html::TAGID_INPUT))
               ? e
               : nullptr;
}

bool IsHeading(const Element* e) {
    return e->Is(html::TAGID_H1) || e->Is(html::TAGID_H2) || e->Is(html::TAGID_H3) ||
           e->Is(html::TAGID_H4) || e->Is(html::TAGID_H5) || e->Is(html::TAGID_H6);
}

// Removes the element when nothing is left in it but empty inline
// wrappers, so deleting the last character does not leave <B></B> behind.
bool Empty(const Node* n) {
    for (const Node* c = n->firstChild(); c; c = c->NextInOrder(n)) {
        if (c->IsText() && static_cast<const html::Text*>(c)->length() > 0) return false;
        if (const Element* e = html::AsElement(c);
            e && (e->Is(html::TAGID_IMG) || e->Is(html::TAGID_BR)))
            return false;
    }
    return true;
}

}  // namespace

Position EditActions::Caret() const {
    return context_->selection().caret();
}

// Text cannot stand among blocks (a caret at the body's start before its
// first paragraph): an edit at such a caret is made in the block beside it.
void EditActions::CaretIntoBlock() {
    if (context_->selection().kind() != html::Selection::Kind::None) return;
    const Position at = Caret();
    Position inside = html::InBlockBeside(at, true);
    if (inside.IsNull()) inside = html::InBlockBeside(at, false);
    if (!inside.IsNull()) context_->selection().CollapseTo(inside);
}

void EditActions::Type(std::u16string_view text) {
    if (text.empty() || !context_->body()) return;
    html::Document* doc = context_->document();
    const bool joins = typingVersion_ != 0 && doc->version() == typingVersion_ &&
                       context_->selection().kind() == html::Selection::Kind::None;
    const size_t steps = context_->undo().undoCount();
    {
        html::UndoScope unit(context_.get());
        if (context_->selection().kind() != html::Selection::Kind::None) DeleteSelection();
        // Bold and the like asked for at this caret go to what is typed.
        std::vector<html::CaretFormat> formats = html::CaretFormatting::Take(*context_);
        CaretIntoBlock();
        auto range = html::SelectionTextRange(context_);
        if (!range) return;
        html::MarkupPointer from(context_->pointers(), range->start());
        range->put_text(text);
        context_->selection().CollapseTo(range->end());
        if (text.find_first_not_of(u" \t\u00A0") == std::u16string_view::npos)
            html::CaretFormatting::KeepAgain(*context_, std::move(formats));
        else
            html::CaretFormatting::Apply(*context_, formats, from.position(), range->end());
    }
    if (joins && context_->undo().undoCount() == steps + 1) context_->undo().MergeLastTwo();
    typingVersion_ = doc->version();
}

void EditActions::LineBreak() {
    BreakTyping();
    if (!context_->body()) return;
    html::UndoScope unit(context_.get());
    if (context_->selection().kind() != html::Selection::Kind::None) context_->selection().Clear();
    CaretIntoBlock();
    auto range = html::SelectionTextRange(context_);
    if (!range) return;
    range->pasteHTML(u"<BR>");
    context_->selection().CollapseTo(range->end());
}

void EditActions::NewParagraph() {
    BreakTyping();
    Element* body = context_->body();
    if (!body) return;
    html::UndoScope unit(context_.get());
    if (context_->selection().kind() != html::Selection::Kind::None) context_->selection().Clear();
    CaretIntoBlock();
    Position caret = context_->ClampToBody(Caret());
    if (caret.IsNull()) return;
    html::TreeEdit edit = context_->edit();
    Element* block = EnclosingBlock(caret, body);
    if (!Splittable(block)) {
        // Inline content straight in a body or cell: the run of inline
        // siblings around the caret becomes a paragraph first.
        Node* top = caret.node;
        size_t at = caret.offset;
        if (top != block) {
            while (top->parent() != block) top = top->parent();
            at = top->index();
        }
        size_t begin = at, end = top == block ? at : at + 1;
        while (begin > 0 && !IsBlockLevel(block->childAt(begin - 1))) --begin;
        while (end < block->childCount() && !IsBlockLevel(block->childAt(end))) ++end;
        html::Ref<Element> p = context_->document()->CreateElement(u"p");
        if (begin == end) {
            block->InsertBefore(p, block->childAt(begin));
            caret = Position::StartOf(p.get());
        } else {
            html::MarkupPointer keep(context_->pointers());
            keep.MoveTo(caret);
            edit.Wrap(block, begin, end, p.get());
            caret = keep.position();
        }
        block = p.get();
    }
    Element* parent = block->parentElement();
    if (!parent) return;
    if (block->Is(html::TAGID_LI) && Empty(block) && parent->parentElement() &&
        (parent->Is(html::TAGID_UL) || parent->Is(html::TAGID_OL))) {
        EndList(block);
        return;
    }
    Node* next = block->nextSibling();
    Position between = edit.SplitUpTo(caret, parent);
    Node* second = between.NodeAfter();
    if (second == block) {
        // The caret was at the block's start: an empty block goes before
        // it, and the caret stays with the text.
        parent->InsertBefore(EmptyBlockLike(block), block);
    } else if (second == next) {
        // At the block's end: the new block follows it, empty. A heading
        // ends where Enter is pressed: what follows is a paragraph.
        html::Ref<Node> added;
        if (IsHeading(block))
            added = context_->document()->CreateElement(u"p");
        else
            added = EmptyBlockLike(block);
        parent->InsertBefore(added, next);
        second = added.get();
    }
    context_->selection().CollapseTo(Position::StartOf(second));
}

html::Ref<Node> EditActions::EmptyBlockLike(Element* block) {
    html::Ref<Node> copy = html::TreeEdit::Clone(block, false);
    static_cast<Element*>(copy.get())->RemoveAttribute(u"id");  // ids stay unique
    return copy;
}

void EditActions::EndList(Element* item) {
    // The empty item leaves its list as a paragraph after it; the items
    // after it stay in a list of their own.
    Element* list = item->parentElement();
    Element* outside = list->parentElement();
    html::TreeEdit edit = context_->edit();
    Node* rest = edit.SplitUpTo({list, item->index()}, outside).NodeAfter();
    item->Remove();
    html::Ref<Element> p = context_->document()->CreateElement(u"p");
    outside->InsertBefore(p, rest);
    if (rest->childCount() == 0)
        rest->Remove();
    else if (list != rest && list->childCount() == 0)
        list->Remove();
    context_->selection().CollapseTo(Position::StartOf(p.get()));
}

Position EditActions::JoinBlocks(Element* into, Element* from) {
    Element* body = context_->body();
    auto cell = [](const Element* e) { return e->Is(html::TAGID_TD) || e->Is(html::TAGID_TH); };
    if (from == into || from == body || into == body || from->Contains(into) ||
        into->Contains(from) || cell(from) || cell(into))
        return {};
    html::MarkupPointer junction(context_->pointers());
    junction.MoveTo(Position::EndOf(into));
    while (Node* c = from->firstChild()) into->AppendChild(html::Ref<Node>(c));
    Node* gone = from;
    while (gone->parent() && gone->parent() != body && Empty(gone->parent()) &&
           gone->parent()->childCount() == 1)
        gone = gone->parent();
    gone->Remove();
    return junction.position();
}

void EditActions::DeleteSelection() {
    html::Selection& sel = context_->selection();
    Element* body = context_->body();
    if (sel.kind() != html::Selection::Kind::Text || !body) {
        sel.Clear();
        return;
    }
    html::UndoScope unit(context_.get());
    html::Ref<Element> first(EnclosingBlock(sel.start(), body));
    html::Ref<Element> last(EnclosingBlock(sel.end(), body));
    sel.Clear();
    if (first == last || !first->connected() || !last->connected()) return;
    Position junction = JoinBlocks(first.get(), last.get());
    if (!junction.IsNull()) sel.CollapseTo(junction);
}

void EditActions::DeleteBackward() {
    DeleteNext(true);
}

void EditActions::DeleteForward() {
    DeleteNext(false);
}

void EditActions::DeleteNext(bool backward) {
    BreakTyping();
    Element* body = context_->body();
    if (!body) return;
    html::Selection& sel = context_->selection();
    if (sel.kind() != html::Selection::Kind::None) {
        DeleteSelection();
        return;
    }
    CaretIntoBlock();
    Position caret = context_->ClampToBody(Caret());
    if (caret.IsNull()) return;
    html::TextWalker walker(body);
    html::UndoScope unit(context_.get());
    // A picture or a line break right beside the caret goes first.
    Node* beside = nullptr;
    if (!caret.node->IsText()) {
        beside = backward ? (caret.offset > 0 ? caret.node->childAt(caret.offset - 1) : nullptr)
                          : caret.node->childAt(caret.offset);
    } else if ((backward && caret.offset == 0) ||
               (!backward && caret.offset == static_cast<html::Text*>(caret.node)->length())) {
        beside = backward ? caret.node->previousSibling() : caret.node->nextSibling();
    }
    if (Element* e = html::AsElement(beside);
        e && (e->Is(html::TAGID_IMG) || e->Is(html::TAGID_BR) || e->Is(html::TAGID_INPUT) ||
              e->Is(html::TAGID_HR))) {
        Position at = Position::Before(e);
        e->Remove();
        sel.CollapseTo(at);
        return;
    }
    size_t off = 0;
    bool crossed = false;
    html::Text* t = backward ? walker.TextAtOrBefore(caret, &off, &crossed)
                             : walker.TextAtOrAfter(caret, &off, &crossed);
    if (!t) return;
    if (crossed) {
        Element* here = EnclosingBlock(caret, body);
        // A rule between the blocks goes first, as one beside the caret
        // would: joining past it would carry the text to its other side.
        if (Element* between =
                ReplacedBetweenBlocks(here == body ? caret.node : here, backward, body)) {
            between->Remove();
            sel.CollapseTo(caret);
            return;
        }
        // At a block's edge: the two blocks become one.
        Element* there = EnclosingBlock({t, off}, body);
        Position junction = backward ? JoinBlocks(there, here) : JoinBlocks(here, there);
        if (!junction.IsNull()) sel.CollapseTo(junction);
        return;
    }
    // One character (a surrogate pair together).
    size_t at = backward ? off - 1 : off, count = 1;
    const std::u16string& d = t->data();
    if (backward && at > 0 && (d[at] & 0xFC00) == 0xDC00 && (d[at - 1] & 0xFC00) == 0xD800)
        --at, ++count;
    if (!backward && at + 1 < d.size() && (d[at] & 0xFC00) == 0xD800 &&
        (d[at + 1] & 0xFC00) == 0xDC00)
        ++count;
    t->DeleteData(at, count);
    Position p{t, at};
    // A text emptied inside an inline wrapper takes the wrapper with it.
    if (t->length() == 0) {
        Node* gone = t;
        while (gone->parent() && gone->parent() != body &&
               !html::IsFlowBlock(html::AsElement(gone->parent())) &&
               gone->parent()->childCount() == 1)
            gone = gone->parent();
        p = Position::Before(gone);
        gone->Remove();
    }
    sel.CollapseTo(p);
}

}  // namespace htmlview
