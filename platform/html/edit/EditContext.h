#pragma once
// Everything editing keeps for one document: the live pointers, the undo
// history, the selection and caret, the design-surface aids, the optional
// layout service. The document owns it (as an attachment), so there is one
// per document and it goes with the document's tree. Holders get it through
// For(), whose shared pointer also holds the document: a range or a COM
// object keeps document and context alive together, and nothing has to be
// released by hand.
//
// It also gathers "what the commands would answer may have changed" (the
// selection moved, the document changed) into one call per outermost undo
// unit, undo or redo, or lone change, for whoever shows command states.
#include <memory>
#include <string>
#include <vector>

#include "platform/html/dom/Document.h"
#include "platform/html/edit/DesignAids.h"
#include "platform/html/edit/PointerRegistry.h"
#include "platform/html/edit/Selection.h"
#include "platform/html/edit/TreeEdit.h"
#include "platform/html/edit/UndoManager.h"

namespace html {

class EditContext;
class LayoutService;

class CommandStateObserver {
  public:
    virtual ~CommandStateObserver() = default;
    // Called after the change, never in the middle of an undo unit.
    virtual void CommandStateMayHaveChanged(EditContext& context) = 0;
};

class SelectionObserver {
  public:
    virtual ~SelectionObserver() = default;
    // Once per selection change, after it: at the end of the outermost undo
    // unit, undo or redo that moved the selection, or at once outside one.
    virtual void SelectionDidChange(EditContext& context) = 0;
};

// Formats asked for at a caret, where no text can take them, for the text
// typed there next (commands/CaretFormatting.h gives and takes them).
struct CaretFormat {
    uint32_t id;           // the format command
    std::u16string value;  // a font command's value; empty for a toggle
};

struct CaretFormats {
    std::vector<CaretFormat> formats;
    Position at;
    uint64_t version = 0;
};

class EditContext final : public DocumentAttachment, public UndoHost, public MutationObserver {
  public:
    // The document's one context, made on first use (its undo history
    // records from then on). Null for null.
    static std::shared_ptr<EditContext> For(Document* document);
    // The context when one was made, else null; makes nothing.
    static EditContext* Existing(const Document* document);
    ~EditContext() override;

    Document* document() const { return document_; }
    // Null when the document has no body.
    Element* body() const { return document_->body(); }
    PointerRegistry* pointers() { return &registry_; }
    UndoManager& undo() { return undo_; }
    Selection& selection() { return selection_; }
    const Selection& selection() const { return selection_; }
    TreeEdit edit() { return TreeEdit(&registry_); }
    DesignAids& aids() { return aids_; }
    const DesignAids& aids() const { return aids_; }
    CaretFormats& caretFormats() { return caretFormats_; }

    LayoutService* layout() const { return layout_; }
    // Not owned; null removes it.
    void set_layout(LayoutService* layout) { layout_ = layout; }

    // Not owned; an observer removes itself before it goes.
    void AddCommandStateObserver(CommandStateObserver* observer);
    void RemoveCommandStateObserver(CommandStateObserver* observer);
    // Not owned either; removes itself before it goes.
    void AddSelectionObserver(SelectionObserver* observer);
    void RemoveSelectionObserver(SelectionObserver* observer);
    // The selection calls this when it moves.
    void SelectionChanged() {
        selectionMoved_ = true;
        caretFormats_ = {};
        StateChanged();
    }

    // p when it lies in the body; otherwise the start of the body (null
    // without a body).
    Position ClampToBody(Position p) const;
    bool InBody(const Node* n) const;
    // The position under a point: the layout service's answer, or without
    // one the body's start for (0, 0). Null when unknown.
    Position PositionFromPoint(int32_t x, int32_t y) const;

    // UndoHost
    SelectionState SaveSelection() const override { return selection_.Save(); }
    void RestoreSelection(const SelectionState& state) override { selection_.Restore(state); }
    void HistoryStepDone() override { Flush(); }

    // MutationObserver
    void DidInsert(Node*) override { StateChanged(); }
    void DidRemove(Node*, Node*, Node*) override { StateChanged(); }
    void DidChangeText(CharacterData*, size_t, const std::u16string&, size_t) override {
        StateChanged();
    }
    void DidChangeAttribute(Element*, const std::u16string&, const std::optional<std::u16string>&,
                            size_t) override {
        StateChanged();
    }

  private:
    explicit EditContext(Document* document);
    void StateChanged();
    void Flush();

    Document* document_;  // owns this context
    PointerRegistry registry_;
    UndoManager undo_;
    Selection selection_;
    DesignAids aids_;
    CaretFormats caretFormats_;
    LayoutService* layout_ = nullptr;
    std::vector<CommandStateObserver*> observers_;
    std::vector<SelectionObserver*> selectionObservers_;
    bool pending_ = false;
    bool selectionMoved_ = false;
    bool notifying_ = false;
};

// Opens an undo unit for its lifetime, so a compound edit is one step.
class UndoScope {
  public:
    explicit UndoScope(EditContext* c, std::u16string title = {}) : c_(c) {
        c_->undo().BeginUnit(std::move(title));
    }
    ~UndoScope() { c_->undo().EndUnit(); }
    UndoScope(const UndoScope&) = delete;
    UndoScope& operator=(const UndoScope&) = delete;

  private:
    EditContext* c_;
};

}  // namespace html
