#include "platform/html/commands/FormatRange.h"

#include "platform/html/dom/CharacterData.h"
#include "platform/html/edit/TextWalker.h"

namespace html {

bool IsBlank(const Text* text) {
    for (char16_t c : text->data())
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') return false;
    return true;
}

bool IsReplaced(const Element* e) {
    if (!e) return false;
    switch (e->tagId()) {
        case TAGID_IMG:
        case TAGID_INPUT:
        case TAGID_SELECT:
        case TAGID_TEXTAREA:
        case TAGID_BUTTON:
        case TAGID_OBJECT:
        case TAGID_EMBED:
        case TAGID_IFRAME:
            return true;
        default:
            return false;
    }
}

std::unique_ptr<FormatRange> FormatRange::FromSelection(EditContext& context, bool wordAtCaret) {
    if (!context.body()) return nullptr;
    Selection& s = context.selection();
    Position a = s.start(), b = s.end();
    const Position caret = a;
    bool word = false;
    if (s.kind() == Selection::Kind::None && wordAtCaret) {
        TextWalker w(context.body());
        Position ws = w.WordStart(a), we = w.WordEnd(a);
        // Only a caret inside a word (not at its edge) stands for it.
        word = Position::Compare(ws, a) < 0 && Position::Compare(a, we) < 0;
        if (word) a = ws, b = we;
    }
    auto range = std::make_unique<FormatRange>(context, a, b);
    if (word) range->caret_.MoveTo(caret);
    return range;
}

FormatRange::FormatRange(EditContext& context, Position a, Position b)
    : context_(context),
      start_(context.pointers()),
      end_(context.pointers()),
      caret_(context.pointers()) {
    // What is put at either end (a wrapper at the start, a split's other
    // half at the end) lands inside: both keep to the content between.
    end_.set_gravity(Gravity::Right);
    Set(a, b);
}

void FormatRange::Set(Position a, Position b) {
    a = context_.ClampToBody(a);
    b = context_.ClampToBody(b);
    if (Position::Compare(a, b) > 0) std::swap(a, b);
    start_.MoveTo(a);
    end_.MoveTo(b);
}

void FormatRange::SplitEnds() {
    // The start first: the end, further on, moves with the text split off.
    TreeEdit edit = context_.edit();
    Position s = start();
    if (s.node && s.node->IsText())
        start_.MoveTo(edit.SplitText(static_cast<Text*>(s.node), s.offset));
    Position e = end();
    if (e.node && e.node->IsText()) {
        Position at = edit.SplitText(static_cast<Text*>(e.node), e.offset);
        end_.MoveTo(at);
    }
}

void FormatRange::Lift() {
    auto inlineElement = [this](Node* n) {
        Element* e = AsElement(n);
        return e && e != context_.body() && !IsFlowBlock(e) && !IsHiddenContainer(e) &&
               context_.InBody(e);
    };
    if (collapsed()) return;
    Position s = start();
    while (s.offset == 0 && inlineElement(s.node)) s = Position::Before(s.node);
    Position e = end();
    while (e.offset == Position::MaxOffset(e.node) && inlineElement(e.node))
        e = Position::After(e.node);
    start_.MoveTo(s);
    end_.MoveTo(e);
}

std::vector<Node*> FormatRange::Contained() const {
    return TreeEdit::ContainedNodes(start(), end());
}

namespace {

// The text of [s, e] in document order, and with `replaced` the replaced
// elements too; text the ends cut through counts as inside.
template <class Take>
void Walk(Position s, Position e, bool replaced, Take take) {
    if (s == e) return;
    auto visit = [&](Node* n) {
        if (n->IsText()) {
            if (!IsHiddenContainer(n->parentElement())) take(n);
        } else if (replaced && IsReplaced(AsElement(n))) {
            take(n);
        }
    };
    if (s.node->IsText() && s.offset < Position::MaxOffset(s.node)) visit(s.node);
    for (Node* top : TreeEdit::ContainedNodes(s, e)) {
        Node* n = top;
        while (n) {
            // Nothing in a script or style is text a reader sees.
            if (IsHiddenContainer(AsElement(n))) {
                n = n->NextSkippingChildren(top);
                continue;
            }
            visit(n);
            n = n->NextInOrder(top);
        }
    }
    if (e.node->IsText() && e.offset > 0 && e.node != s.node) visit(e.node);
}

}  // namespace

std::vector<Text*> FormatRange::Texts(bool withBlank) const {
    std::vector<Text*> out;
    Walk(start(), end(), false, [&](Node* n) {
        auto* t = static_cast<Text*>(n);
        if (withBlank || !IsBlank(t)) out.push_back(t);
    });
    return out;
}

std::vector<Node*> FormatRange::Anchors() const {
    std::vector<Node*> out;
    Walk(start(), end(), true, [&](Node* n) {
        if (!n->IsText() || !IsBlank(static_cast<Text*>(n))) out.push_back(n);
    });
    return out;
}

void FormatRange::Select() {
    if (caret_.IsPositioned())
        context_.selection().CollapseTo(caret_.position());
    else
        context_.selection().SelectText(start(), end());
}

}  // namespace html
