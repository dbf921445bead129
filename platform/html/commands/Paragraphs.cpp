/*
 * Finds the blocks that hold a range's text and cuts blocks apart around a group of them.
 * Paragraphs climbs from each anchor of the range to its nearest flow block and, when asked to
 * make paragraphs, changes the tree as it goes by wrapping loose inline runs. Its result is in the
 * order SiblingGroups needs, and the first and last element of a group so formed are what
 * IsolateGroup takes, along with an ancestor to split.
 */
#include "platform/html/commands/Paragraphs.h"

#include <algorithm>
#include <unordered_set>

#include "platform/html/commands/ElementEdit.h"
#include "platform/html/dom/CharacterData.h"

namespace html {

bool IsParagraph(const Element* e) {
    return IsParagraphLike(e) || (e && (e->Is(TAGID_DIV) || e->Is(TAGID_LI) || e->Is(TAGID_DD) ||
                                        e->Is(TAGID_PLAINTEXT)));
}

bool IsList(const Element* e) {
    return e && (e->Is(TAGID_UL) || e->Is(TAGID_OL) || e->Is(TAGID_DIR) || e->Is(TAGID_MENU));
}

namespace {

Element* FlowBlockOf(Node* n) {
    Element* e = n->IsElement() ? static_cast<Element*>(n) : n->parentElement();
    while (e && !IsFlowBlock(e)) e = e->parentElement();
    return e;
}

// A block that text may stand in loose (and a new paragraph may go into).
bool TakesParagraphs(const Element* e) {
    return !IsVoidTag(e->tagId()) && !HoldsOnlyStructure(e) && !e->Is(TAGID_OPTION) &&
           !e->Is(TAGID_HTML);
}

// Whatever is not an element counts as inline, so loose text goes into the new P together with the
// inline elements beside it.
bool InlineNode(const Node* n) {
    const Element* e = AsElement(n);
    return !e || !IsFlowBlock(e);
}

// The run of inline siblings around `n`, a child of a container, put into
// a new P.
Element* MakeParagraph(EditContext& context, Node* n) {
    // Widens from `n` both ways until a flow block or the end of the siblings. With text, B, text,
    // DIV as children and `n` the B, the P takes the first three and the DIV stays outside.
    Node* first = n;
    Node* last = n;
    while (first->previousSibling() && InlineNode(first->previousSibling()))
        first = first->previousSibling();
    while (last->nextSibling() && InlineNode(last->nextSibling())) last = last->nextSibling();
    return WrapSiblings(context, first, last, u"p").get();
}

}  // namespace

std::vector<Element*> Paragraphs(FormatRange& range, bool make) {
    EditContext& context = range.context();
    std::vector<Node*> anchors = range.Anchors();
    // Without anchors one node stands in for the position: the character data it lies in, else the
    // child after it, else the child before it. The container itself is left only when it has no
    // children.
    if (anchors.empty()) {
        Position p = range.start();
        Node* at = p.node->IsCharacterData() ? p.node : p.NodeAfter();
        if (!at && p.offset > 0) at = p.node->childAt(p.offset - 1);
        anchors.push_back(at ? at : p.node);
    }
    std::vector<Element*> out;
    std::unordered_set<Element*> seen;
    for (Node* a : anchors) {
        Element* block = FlowBlockOf(a);
        if (!block || !context.InBody(block)) continue;
        if (!IsParagraph(block) && !TakesParagraphs(block)) continue;  // a line, a table row
        if (!IsParagraph(block) && make) {
            if (a == block) {
                // A caret in an empty container: an empty paragraph for it.
                Ref<Element> p = context.document()->CreateElementById(TAGID_P);
                Position at = range.start();
                context.edit().InsertNodes(at, {p});
                range.Set(Position::StartOf(p.get()), Position::StartOf(p.get()));
                block = p.get();
            } else {
                // The anchor may lie deep inside inline elements. Climbing to the direct child of
                // the block lets the whole run be wrapped there, not a part of it inside a B.
                Node* child = a;
                while (child->parent() != block) child = child->parent();
                if (IsFlowBlock(AsElement(child))) continue;
                block = MakeParagraph(context, child);
            }
        }
        // Two text nodes in one P lead to the same block, which is kept once. A later anchor from
        // a run already wrapped finds the new P when it climbs, so the run is not wrapped again.
        if (seen.insert(block).second) out.push_back(block);
    }
    return out;
}

std::vector<std::vector<Element*>> SiblingGroups(const std::vector<Element*>& nodes) {
    std::vector<std::vector<Element*>> groups;
    for (Element* e : nodes) {
        // Comparing with the last member of the newest group is enough because the input is in
        // document order. For siblings P1, P2, DIV, P3 with the three P's given, the groups are
        // {P1, P2} and {P3}.
        if (!groups.empty()) {
            Element* last = groups.back().back();
            if (last->parent() == e->parent() && NextSkippingBlank(last) == e) {
                groups.back().push_back(e);
                continue;
            }
        }
        groups.push_back({e});
    }
    return groups;
}

Element* IsolateGroup(EditContext& context, Element* container, Element* first, Element* last) {
    TreeEdit edit = context.edit();
    Ref<Element> keepFirst(first), keepLast(last);
    Node* above = container->parent();
    // Checked before the first split, so a null result leaves the tree as it was.
    if (!above || !container->Contains(first) || !container->Contains(last)) return nullptr;
    // With children A B C D and the group B to C, the first split parts A from B C D, and the
    // second parts B C from D.
    edit.SplitUpTo(Position::Before(first), above);
    edit.SplitUpTo(Position::After(last), above);
    // The piece holding `first` now holds the group alone.
    Node* piece = first;
    while (piece->parent() != above) piece = piece->parent();
    return static_cast<Element*>(piece);
}

}  // namespace html
