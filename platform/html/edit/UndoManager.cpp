/*
 * Turns the document's change notices into steps and replays them in either direction. The
 * observer callbacks build a Change and hand it to Record, which adds it to the open unit or
 * pushes a step of its own. Undo and Redo pass steps between `done_` and `undone_`, the next one
 * to take being at the back of each, and set `replaying_` so that their own changes are not
 * recorded. A step's closing selection is settled late by SealPending, which therefore has to run
 * before anything that starts or reverts a step.
 */
#include "platform/html/edit/UndoManager.h"

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/Element.h"

namespace html {

// The document must outlive this object, whose destructor still calls it. The keeper may be null;
// steps then carry empty selections.
UndoManager::UndoManager(Document* document, UndoHost* keeper)
    : document_(document), keeper_(keeper) {
    document_->AddObserver(this);
}

UndoManager::~UndoManager() {
    document_->RemoveObserver(this);
}

void UndoManager::BeginUnit(std::u16string title) {
    // Settle the previous step's selection before the new unit can move it. A nested call goes no
    // further, so its title is dropped.
    SealPending();
    if (depth_++ > 0) return;
    open_ = std::make_unique<Step>();
    open_->title = std::move(title);
    if (keeper_) open_->selectionBefore = keeper_->SaveSelection();
}

bool UndoManager::EndUnit() {
    if (depth_ == 0) return false;
    if (--depth_ > 0) return true;
    std::unique_ptr<Step> step = std::move(open_);
    if (!step->changes.empty()) {
        // The selection after a step is the one its maker leaves, which may
        // be set after the unit closes: it is taken when the next thing
        // happens.
        if (keeper_) step->selectionAfter = keeper_->SaveSelection();
        step->afterPending = true;
        Push(std::move(step));
    }
    // Told even when the unit was empty. Such a unit is not pushed, so steps waiting for Redo
    // survive it.
    if (keeper_) keeper_->HistoryStepDone();
    return true;
}

std::u16string UndoManager::undoTitle() const {
    return done_.empty() ? std::u16string() : done_.back()->title;
}

// Zero is raised to one, so a step just pushed is never trimmed at once. The front of `undone_` is
// the step that Redo would reach last, so trimming there leaves the nearer ones usable.
void UndoManager::set_limit(size_t limit) {
    limit_ = limit == 0 ? 1 : limit;
    while (done_.size() > limit_) done_.pop_front();
    while (undone_.size() > limit_) undone_.pop_front();
}

// A unit that is still open is not touched and can go on recording.
void UndoManager::Clear() {
    done_.clear();
    undone_.clear();
}

bool UndoManager::MergeLastTwo() {
    if (depth_ > 0 || done_.size() < 2) return false;
    // Sealed first so that the selection moved into the merged step is final. The merged step
    // keeps the older title and selectionBefore.
    SealPending();
    std::unique_ptr<Step> last = std::move(done_.back());
    done_.pop_back();
    Step& into = *done_.back();
    // Appended in the order made: a1, a2 and then b1 undo as b1, a2, a1.
    for (Change& c : last->changes) into.changes.push_back(std::move(c));
    into.selectionAfter = std::move(last->selectionAfter);
    into.afterPending = last->afterPending;
    return true;
}

void UndoManager::Push(std::unique_ptr<Step> step) {
    // Steps waiting for Redo were recorded against a tree that this new step has changed, so they
    // no longer apply.
    undone_.clear();
    done_.push_back(std::move(step));
    while (done_.size() > limit_) done_.pop_front();
}

// Only the newest step can be pending, because the step before it is sealed before another is
// pushed.
void UndoManager::SealPending() {
    if (done_.empty() || !done_.back()->afterPending) return;
    if (keeper_) done_.back()->selectionAfter = keeper_->SaveSelection();
    done_.back()->afterPending = false;
}

void UndoManager::Record(Change change) {
    // Otherwise a replay would record its own changes as new steps, and Push would throw away the
    // redo list.
    if (replaying_) return;
    if (depth_ > 0) {
        open_->changes.push_back(std::move(change));
        return;
    }
    SealPending();
    auto step = std::make_unique<Step>();
    if (keeper_) step->selectionBefore = keeper_->SaveSelection();
    step->changes.push_back(std::move(change));
    step->afterPending = true;
    Push(std::move(step));
}

void UndoManager::DidInsert(Node* node) {
    Change c;
    c.kind = Change::Kind::Insert;
    c.node = node;
    c.parent = node->parent();
    // The next sibling, which redo needs, is read when the insertion is
    // undone: the tree is then exactly as it was after it.
    Record(std::move(c));
}

void UndoManager::DidRemove(Node* node, Node* oldParent, Node* oldNext) {
    Change c;
    c.kind = Change::Kind::Remove;
    c.node = node;
    c.parent = oldParent;
    c.next = oldNext;
    Record(std::move(c));
}

void UndoManager::DidChangeText(CharacterData* node, size_t offset,
                                const std::u16string& removedText, size_t insertedLength) {
    if (replaying_) return;
    Change c;
    c.kind = Change::Kind::Text;
    c.node = node;
    c.offset = offset;
    c.before = removedText;
    // The node already holds the new text. Turning "cat" into "cart" reports offset 2, nothing
    // removed and length 1, which gives "r" here. Both strings are set for a text change, even
    // when empty, so Apply can dereference them.
    c.after = node->data().substr(offset, insertedLength);
    Record(std::move(c));
}

void UndoManager::DidChangeAttribute(Element* element, const std::u16string& name,
                                     const std::optional<std::u16string>& oldValue, size_t index) {
    if (replaying_) return;
    Change c;
    c.kind = Change::Kind::Attribute;
    c.node = element;
    c.name = name;
    c.offset = index;
    c.before = oldValue;
    // No value before means the attribute was added; none after means it was removed.
    if (const std::u16string* now = element->GetAttribute(name)) c.after = *now;
    Record(std::move(c));
}

bool UndoManager::Apply(Change& c, bool forward) {
    switch (c.kind) {
        case Change::Kind::Insert:
        case Change::Kind::Remove: {
            // Redoing an insertion and undoing a removal both insert; the other two cases remove.
            bool insert = (c.kind == Change::Kind::Insert) == forward;
            if (insert) {
                // The recorded sibling must still be under the parent, or the place to insert at
                // is lost.
                if (c.next && c.next->parent() != c.parent.get()) return false;
                return !Failed(c.parent->InsertBefore(Ref<Node>(c.node.get()), c.next.get()));
            }
            if (c.node->parent() != c.parent.get()) return false;
            // Must be read before RemoveChild, which cuts the link; Redo later inserts in front of
            // this sibling.
            if (c.kind == Change::Kind::Insert) c.next = c.node->nextSibling();
            c.parent->RemoveChild(c.node.get());
            return true;
        }
        case Change::Kind::Text: {
            auto* text = static_cast<CharacterData*>(c.node.get());
            const std::u16string& from = forward ? *c.before : *c.after;
            const std::u16string& to = forward ? *c.after : *c.before;
            // Replace only if the expected text is still there; a mismatch fails the whole replay.
            if (c.offset + from.size() > text->length() ||
                text->data().compare(c.offset, from.size(), from) != 0)
                return false;
            return !Failed(text->ReplaceData(c.offset, from.size(), to));
        }
        case Change::Kind::Attribute: {
            auto* element = static_cast<Element*>(c.node.get());
            const std::optional<std::u16string>& value = forward ? c.after : c.before;
            if (!value) return element->RemoveAttribute(c.name);
            return !Failed(element->SetAttribute(c.name, *value, c.offset));
        }
    }
    return false;
}

bool UndoManager::Undo() {
    if (!CanUndo()) return false;
    // The tree is still in its after state here, so this is the last moment to take the selection
    // that Redo will restore.
    SealPending();
    std::unique_ptr<Step> step = std::move(done_.back());
    done_.pop_back();
    replaying_ = true;
    bool ok = true;
    for (auto it = step->changes.rbegin(); ok && it != step->changes.rend(); ++it)
        ok = Apply(*it, false);
    replaying_ = false;
    if (!ok) {
        // Something changed the tree behind the history's back (a detached
        // node edited, say): the rest of the history no longer fits.
        Clear();
        if (keeper_) keeper_->HistoryStepDone();
        return false;
    }
    // Done once the tree is back, since the saved nodes and offsets refer to that state.
    if (keeper_) keeper_->RestoreSelection(step->selectionBefore);
    undone_.push_back(std::move(step));
    if (keeper_) keeper_->HistoryStepDone();
    return true;
}

// Needs no sealing: Undo sealed the step it took, and a new step would have emptied `undone_`.
bool UndoManager::Redo() {
    if (!CanRedo()) return false;
    std::unique_ptr<Step> step = std::move(undone_.back());
    undone_.pop_back();
    replaying_ = true;
    bool ok = true;
    for (auto it = step->changes.begin(); ok && it != step->changes.end(); ++it)
        ok = Apply(*it, true);
    replaying_ = false;
    if (!ok) {
        Clear();
        if (keeper_) keeper_->HistoryStepDone();
        return false;
    }
    if (keeper_) keeper_->RestoreSelection(step->selectionAfter);
    // Added directly and not through Push, which would clear the steps still waiting for Redo.
    done_.push_back(std::move(step));
    if (keeper_) keeper_->HistoryStepDone();
    return true;
}

}  // namespace html
