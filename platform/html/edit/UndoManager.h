#pragma once
// The undo history of one document. It observes every primitive change of
// the tree (insertion, removal, text replacement, attribute change) and
// keeps what is needed to run it backwards and forwards again, holding the
// nodes involved so they outlive their removal. Changes between the
// outermost Begin and End form one step; a change outside any unit is a
// step of its own. Undo replays a step's inverse changes newest first, so
// every recorded reference (a parent, a next sibling) is where it was when
// the change was made, and the tree comes back exactly.
//
// Each step also keeps the selection from before and after it; the
// UndoHost (the edit context) supplies and restores it, and hears when a
// unit closes or a step has been undone or redone.
//
// Memory is bounded by the number of steps kept; the oldest go first.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/html/dom/MutationObserver.h"
#include "platform/html/dom/Ref.h"
#include "platform/html/edit/NodeRef.h"

namespace html {

class Document;

// The selection as the undo history keeps it: plain nodes and offsets.
struct SelectionState {
    enum class Kind : uint8_t { None, Text, Control } kind = Kind::None;
    NodeRef startNode, endNode;
    size_t startOffset = 0, endOffset = 0;
    std::vector<Ref<Node>> controls;
};

class UndoHost {
  public:
    virtual ~UndoHost() = default;
    virtual SelectionState SaveSelection() const = 0;
    virtual void RestoreSelection(const SelectionState& state) = 0;
    // The outermost unit closed, or a step was undone or redone.
    virtual void HistoryStepDone() {}
};

class UndoManager final : public MutationObserver {
  public:
    static constexpr size_t kDefaultLimit = 1000;

    explicit UndoManager(Document* document, UndoHost* keeper = nullptr);
    ~UndoManager() override;
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    void set_keeper(UndoHost* keeper) { keeper_ = keeper; }

    // Units nest; only the outermost pair makes a step. A unit that changed
    // nothing leaves no step.
    void BeginUnit(std::u16string title);
    // False when no unit is open (nothing happens then).
    bool EndUnit();
    size_t depth() const { return depth_; }
    // True while Undo or Redo replays a step.
    bool replaying() const { return replaying_; }

    // False when there is nothing to undo (or redo), or while a unit is open.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return depth_ == 0 && !done_.empty(); }
    bool CanRedo() const { return depth_ == 0 && !undone_.empty(); }
    size_t undoCount() const { return done_.size(); }
    size_t redoCount() const { return undone_.size(); }
    // Title of the step Undo would take back; empty for implicit steps.
    std::u16string undoTitle() const;

    size_t limit() const { return limit_; }
    void set_limit(size_t limit);
    void Clear();
    // Folds the newest step into the one before it, so they undo as one
    // (the view merges consecutive typed characters). False, changing
    // nothing, with fewer than two steps or while a unit is open.
    bool MergeLastTwo();

    void DidInsert(Node* node) override;
    void DidRemove(Node* node, Node* oldParent, Node* oldNext) override;
    void DidChangeText(CharacterData* node, size_t offset, const std::u16string& removedText,
                       size_t insertedLength) override;
    void DidChangeAttribute(Element* element, const std::u16string& name,
                            const std::optional<std::u16string>& oldValue, size_t index) override;

  private:
    struct Change {
        enum class Kind : uint8_t { Insert, Remove, Text, Attribute } kind = Kind::Insert;
        NodeRef node;
        NodeRef parent;       // Insert/Remove: the parent
        NodeRef next;         // Insert/Remove: the next sibling (null: last)
        size_t offset = 0;    // Text: offset; Attribute: index
        std::u16string name;  // Attribute
        std::optional<std::u16string> before, after;  // Text data / attribute values
    };
    struct Step {
        std::u16string title;
        std::deque<Change> changes;  // no copying as a large step grows
        SelectionState selectionBefore, selectionAfter;
        bool afterPending = false;
    };

    void Record(Change change);
    void SealPending();
    bool Apply(Change& c, bool forward);
    void Push(std::unique_ptr<Step> step);

    Document* document_;
    UndoHost* keeper_;
    std::deque<std::unique_ptr<Step>> done_, undone_;
    std::unique_ptr<Step> open_;  // the outermost unit's step
    std::u16string openTitle_;
    size_t depth_ = 0;
    size_t limit_ = kDefaultLimit;
    bool replaying_ = false;
};

}  // namespace html
