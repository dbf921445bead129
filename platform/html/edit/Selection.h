#pragma once
// The document's one selection: nothing (a caret), text between two live
// pointers, or a set of whole elements (a control selection). The caret
// lies at the end of a text selection; a control selection has none, and
// ends when one of its elements leaves the body.
// Positions always lie inside the body. Both ends keep left gravity, as a
// DOM range's boundaries do: content inserted at a caret (a body's markup
// replaced, say) leaves it a caret before that content rather than a text
// selection over it; whoever inserts at the caret places the caret after.
#include <vector>

#include "platform/html/dom/Element.h"
#include "platform/html/edit/MarkupPointer.h"
#include "platform/html/edit/UndoManager.h"

namespace html {

class EditContext;

class Selection {
  public:
    enum class Kind { None, Text, Control };

    explicit Selection(EditContext* context);

    Kind kind() const;
    Position start() const;
    Position end() const;
    Position caret() const { return end(); }
    const std::vector<Ref<Element>>& controls() const { return controls_; }

    // A collapsed range makes the selection a caret there.
    void SelectText(Position a, Position b);
    bool SelectControls(std::vector<Ref<Element>> elements);
    void CollapseTo(Position p);
    // Drops the selection, keeping the caret where the selection ended.
    void Empty();
    // Deletes what is selected (one undo step), leaving a caret.
    bool Clear();

    bool caretVisible() const { return caretVisible_; }
    void set_caretVisible(bool v) { caretVisible_ = v; }

    SelectionState Save() const;
    void Restore(const SelectionState& s);

  private:
    EditContext* context_;
    MarkupPointer start_, end_;
    std::vector<Ref<Element>> controls_;
    bool control_ = false;
    bool caretVisible_ = true;
};

}  // namespace html
