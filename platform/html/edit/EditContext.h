#pragma once
// Everything editing keeps for one document: the live pointers, the undo
// history, the selection and caret, the optional layout service. Created
// once per document and shared (ranges and pointers hold it), so its parts
// outlive every object that refers to them.
#include <memory>
#include <string>

#include "platform/html/dom/Document.h"
#include "platform/html/edit/PointerRegistry.h"
#include "platform/html/edit/Selection.h"
#include "platform/html/edit/TreeEdit.h"
#include "platform/html/edit/UndoManager.h"

namespace html {

class LayoutService;

class EditContext final : public SelectionKeeper, public std::enable_shared_from_this<EditContext> {
  public:
    static std::shared_ptr<EditContext> Create(Ref<Document> document);
    ~EditContext() override;

    Document* document() const { return document_.get(); }
    // Null when the document has no body.
    Element* body() const { return document_->body(); }
    PointerRegistry* pointers() { return &registry_; }
    UndoManager& undo() { return undo_; }
    Selection& selection() { return selection_; }
    TreeEdit edit() { return TreeEdit(&registry_); }

    LayoutService* layout() const { return layout_; }
    // Not owned; null removes it.
    void set_layout(LayoutService* layout) { layout_ = layout; }

    // p when it lies in the body; otherwise the start of the body (null
    // without a body).
    Position ClampToBody(Position p) const;
    bool InBody(const Node* n) const;
    // The position under a point: the layout service's answer, or without
    // one the body's start for (0, 0). Null when unknown.
    Position PositionFromPoint(int32_t x, int32_t y) const;

    SelectionState SaveSelection() const override { return selection_.Save(); }
    void RestoreSelection(const SelectionState& state) override { selection_.Restore(state); }

  private:
    explicit EditContext(Ref<Document> document);

    Ref<Document> document_;
    PointerRegistry registry_;
    UndoManager undo_;
    Selection selection_;
    LayoutService* layout_ = nullptr;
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
