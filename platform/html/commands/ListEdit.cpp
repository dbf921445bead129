/*
 * Turns paragraphs into list items and back, one group of siblings at a time. Both directions
 * first pass the paragraphs through Items, so that an item is handled once. MakeList changes the
 * kind of existing lists, then wraps loose paragraphs and joins the result to its neighbours.
 * RemoveFromList isolates a group in its own piece of the list, converts the items and finally
 * dissolves the piece. Each step changes the tree the next one reads, so parents are looked up
 * again and membership is tested again on the way.
 */
#include "platform/html/commands/ListEdit.h"

#include <unordered_set>

#include "platform/html/commands/ElementEdit.h"
#include "platform/html/commands/Paragraphs.h"

namespace html {

namespace {

// An empty `tag` matches a list of either kind. An LI whose parent is no list does not count.
bool InList(const Element* p, std::u16string_view tag) {
    const Element* list = p->parentElement();
    return p->Is(TAGID_LI) && IsList(list) && (tag.empty() || list->localName() == tag);
}

// A paragraph inside an item stands for the item (once, however many it
// holds).
std::vector<Element*> Items(const std::vector<Element*>& paragraphs) {
    std::vector<Element*> out;
    std::unordered_set<Element*> seen;
    for (Element* p : paragraphs) {
        Element* parent = p->parentElement();
        // Just the direct parent is looked at: two P elements in one LI give that LI once, while a
        // P in a DIV inside the item stands for itself.
        Element* item = p->Is(TAGID_LI) || !parent || !parent->Is(TAGID_LI) ? p : parent;
        if (seen.insert(item).second) out.push_back(item);
    }
    return out;
}

bool HoldsBlocks(const Element* e) {
    for (Node* c = e->firstChild(); c; c = c->nextSibling())
        if (IsFlowBlock(AsElement(c))) return true;
    return false;
}

}  // namespace

bool AllInList(const std::vector<Element*>& paragraphs, std::u16string_view tag) {
    // The loop below finds nothing to object to in an empty list, so this case must be answered
    // first.
    if (paragraphs.empty()) return false;
    for (const Element* p : Items(paragraphs))
        if (!InList(p, tag)) return false;
    return true;
}

void MakeList(EditContext& context, const std::vector<Element*>& paragraphs,
              std::u16string_view tag) {
    std::vector<Element*> loose;
    for (Element* p : Items(paragraphs)) {
        if (!InList(p, {})) {
            loose.push_back(p);
            continue;
        }
        // The parent is read afresh for each item: the first item of a list changes the whole
        // list, unselected items included, and the next one finds the right tag and does nothing.
        Element* list = p->parentElement();
        if (list->localName() != tag) Rename(context, list, tag);
    }
    for (const auto& group : SiblingGroups(loose)) {
        // Holds what Rename and WrapSiblings return, since that is the item from here on, not `p`.
        std::vector<Ref<Element>> items;
        for (Element* p : group) {
            if (p->Is(TAGID_P) || p->Is(TAGID_DIV) || p->Is(TAGID_DT) || p->Is(TAGID_DD))
                items.push_back(Rename(context, p, u"li", p->Is(TAGID_P) || p->Is(TAGID_DIV)));
            else if (p->Is(TAGID_LI))
                items.push_back(p);  // an item out of any list
            else
                items.push_back(WrapSiblings(context, p, p, u"li"));
        }
        Ref<Element> list = WrapSiblings(context, items.front().get(), items.back().get(), tag);
        // Next to a list of its kind, it becomes part of it.
        if (Element* prev = AsElement(PreviousSkippingBlank(list.get()));
            prev && SameElement(prev, list.get())) {
            MergeInto(context, list.get(), prev);
            // Going on with the list that took the items in lets one on the other side join too,
            // so a new list between two like it ends as a single list.
            list = prev;
        }
        if (Element* next = AsElement(NextSkippingBlank(list.get()));
            next && SameElement(next, list.get()))
            MergeInto(context, next, list.get());
    }
}

void RemoveFromList(EditContext& context, const std::vector<Element*>& paragraphs) {
    std::vector<Element*> items;
    for (Element* p : Items(paragraphs))
        if (InList(p, {})) items.push_back(p);
    for (const auto& group : SiblingGroups(items)) {
        // Taking an outer item out moves the lists it held: what is left of
        // the group is still an item of a list, or it is skipped.
        if (!InList(group.front(), {}) || !InList(group.back(), {}) ||
            group.front()->parent() != group.back()->parent())
            continue;
        Element* piece =
            IsolateGroup(context, group.front()->parentElement(), group.front(), group.back());
        if (!piece) continue;
        // The items are gathered first, because unwrapping and renaming below change the children
        // being walked.
        std::vector<Ref<Element>> its;
        for (Node* c = piece->firstChild(); c; c = c->nextSibling())
            if (Element* li = AsElement(c); li && li->Is(TAGID_LI)) its.push_back(li);
        for (Ref<Element>& li : its) {
            // A P around blocks would be wrong markup, so an item that holds blocks just gives up
            // its LI, and one with inline content becomes a P.
            if (HoldsBlocks(li.get()))
                context.edit().Unwrap(li.get());
            else
                Rename(context, li.get(), u"p", false);
        }
        // Comes last, when the items have been converted and their content can take the place of
        // the list.
        context.edit().Unwrap(piece);
    }
}

}  // namespace html
