/*
 * Reads, removes and applies a character format over a FormatRange, and leaves to the virtual
 * members which elements carry it and how it is made or stripped. Reading climbs from each text to
 * the nearest element that gives a value. Apply starts with Remove, then wraps the runs that
 * CollectRuns finds. Both change the tree and may move the ends of the range, so the contained
 * nodes are collected after the splits and not before.
 */
#include "platform/html/commands/InlineFormat.h"

#include <algorithm>

#include "platform/html/commands/ElementEdit.h"
#include "platform/html/dom/CharacterData.h"

namespace html {

namespace {

// The value the nearest element that gives one gives `n`.
std::optional<std::u16string> ValueAt(const InlineFormat& f, Node* n) {
    Element* e = n->IsElement() ? static_cast<Element*>(n) : n->parentElement();
    for (; e; e = e->parentElement()) {
        if (auto v = f.ValueOf(*e)) return v;
        if (e->Is(TAGID_BODY)) break;
    }
    return std::nullopt;
}

// Searches the whole subtree of `n` for visible text or a replaced element. Apply leaves a run
// bare when none of its nodes has any, so the white space between blocks gets no wrapper.
bool Shows(Node* n) {
    for (Node* d = n; d; d = d->NextInOrder(n)) {
        if (d->IsText() && !IsBlank(static_cast<Text*>(d))) return true;
        if (IsReplaced(AsElement(d))) return true;
    }
    return false;
}

// Text and other nodes that are not elements count as inline.
bool IsInline(Node* n) {
    const Element* e = AsElement(n);
    return !e || (!IsFlowBlock(e) && !IsHiddenContainer(e));
}

// Runs of consecutive inline siblings among `nodes` (wholly inside the
// range, in document order), descending into blocks.
void CollectRuns(const std::vector<Node*>& nodes, std::vector<std::vector<Node*>>* runs) {
    std::vector<Node*> run;
    auto flush = [&] {
        if (!run.empty()) runs->push_back(std::move(run));
        // A vector that was moved from has no promised content, so it is cleared before it is used
        // again.
        run.clear();
    };
    for (Node* n : nodes) {
        if (IsInline(n)) {
            // One wrapper takes an unbroken stretch of children of one parent, so a gap between
            // siblings ends the run.
            if (!run.empty() && run.back()->nextSibling() != n) flush();
            run.push_back(n);
            continue;
        }
        // A block ends the run and its children form runs of their own: a, b, a P holding t, then
        // c give the runs (a, b), (t) and (c).
        flush();
        if (IsHiddenContainer(AsElement(n)) || IsVoidTag(static_cast<Element*>(n)->tagId()))
            continue;
        std::vector<Node*> children;
        for (Node* c = n->firstChild(); c; c = c->nextSibling()) children.push_back(c);
        CollectRuns(children, runs);
    }
    flush();
}

}  // namespace

InlineFormat::Reading InlineFormat::Read(FormatRange& range) const {
    Reading r;
    if (range.collapsed()) {
        r.value = ValueAt(*this, range.start().node);
        return r;
    }
    bool first = true;
    for (Text* t : range.Texts(false)) {
        // A missing value takes part in the comparison below, so bold text followed by plain text
        // reads as mixed.
        std::optional<std::u16string> v = ValueAt(*this, t);
        if (first) {
            r.value = v;
            first = false;
        } else if (v != r.value) {
            r.mixed = true;
            r.value.reset();
            break;
        }
    }
    // No visible text, as in a range over just an image, is read like a caret at the start.
    if (first) r.value = ValueAt(*this, range.start().node);
    return r;
}

bool InlineFormat::Covers(FormatRange& range) const {
    if (range.collapsed()) return ValueAt(*this, range.start().node).has_value();
    std::vector<Text*> texts = range.Texts(false);
    // all_of is true for an empty list, so a range without text asks its start instead.
    if (texts.empty()) return ValueAt(*this, range.start().node).has_value();
    return std::all_of(texts.begin(), texts.end(),
                       [this](Text* t) { return ValueAt(*this, t).has_value(); });
}

void InlineFormat::Remove(FormatRange& range) const {
    EditContext& context = range.context();
    range.SplitEnds();
    range.Lift();
    TreeEdit edit = context.edit();
    // Carrying elements the ends cut through are split there.
    for (bool atStart : {true, false}) {
        Position p = atStart ? range.start() : range.end();
        // The outermost carrier below BODY is wanted, so that one split at this end cuts through
        // the nested ones as well.
        Element* top = nullptr;
        for (Element* e = p.ScopeElement(); e && !e->Is(TAGID_BODY); e = e->parentElement())
            if (Carries(*e)) top = e;
        if (!top) continue;
        Position at = edit.SplitUpTo(p, top->parent());
        if (atStart)
            range.SetStart(at);
        else
            range.SetEnd(at);
    }
    // The Refs keep the carriers alive while stripping one of them changes the tree around the
    // others.
    std::vector<Ref<Element>> carriers;
    for (Node* top : range.Contained())
        for (Node* n = top; n; n = n->NextInOrder(top))
            if (Element* e = AsElement(n); e && Carries(*e)) carriers.push_back(e);
    // Innermost first, so an outer one is stripped around what is left.
    for (auto it = carriers.rbegin(); it != carriers.rend(); ++it) Strip(context, it->get());
}

void InlineFormat::Apply(FormatRange& range) const {
    Remove(range);
    // Remove may have split or unwrapped elements at the ends, so they are lifted again before
    // Contained decides what lies wholly inside.
    range.Lift();
    EditContext& context = range.context();
    std::vector<std::vector<Node*>> runs;
    CollectRuns(range.Contained(), &runs);
    for (const std::vector<Node*>& run : runs) {
        if (std::none_of(run.begin(), run.end(), Shows)) continue;
        // A false from PutOn, which is the default, falls through to the wrapper.
        if (run.size() == 1 && run[0]->IsElement() && PutOn(static_cast<Element*>(run[0])))
            continue;
        Ref<Element> wrapper = Make(context.document());
        context.edit().Wrap(run.front()->parent(), run.front()->index(), run.back()->index() + 1,
                            wrapper.get());
        // Joined to a like neighbour, so formatting piece by piece makes one
        // element, not a row of them.
        Element* w = wrapper.get();
        if (Element* prev = AsElement(w->previousSibling()); SameElement(prev, w)) {
            // The start goes inside, before what joins the neighbour.
            if (range.start() == Position::Before(w)) range.SetStart(Position::EndOf(prev));
            MergeInto(context, w, prev);
            // `prev` now holds the content, so the sibling on the other side is compared with it
            // and can join the same element.
            w = prev;
        }
        if (Element* next = AsElement(w->nextSibling()); SameElement(next, w)) {
            // An end just after `w` moves inside it first; otherwise the content merged in from
            // `next` would come to lie within the range.
            if (range.end() == Position::After(w)) range.SetEnd(Position::EndOf(w));
            MergeInto(context, next, w);
        }
    }
}

void InlineFormat::UnwrapIfBare(EditContext& context, Element* e) {
    if (e->attributeCount() == 0) context.edit().Unwrap(e);
}

}  // namespace html
