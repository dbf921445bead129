#pragma once
// A position as the view sees it: a live pointer that the caret and the
// layout service place, and that hands its place to markup pointers.
#include <cstdint>
#include <memory>

#include "platform/html/edit/MarkupPointer.h"

namespace html {

class EditContext;
class Element;

class DisplayPointer {
  public:
    explicit DisplayPointer(std::shared_ptr<EditContext> context);

    EditContext* context() const { return context_.get(); }
    bool IsPositioned() const { return pointer_.IsPositioned(); }
    Position position() const { return pointer_.position(); }
    void Unposition() { pointer_.Unposition(); }

    bool MoveToMarkupPointer(const MarkupPointer& p);
    bool MoveToPoint(int32_t x, int32_t y);
    // Puts `p` where this pointer is; false when unpositioned or `p`
    // belongs to another document.
    bool PositionMarkupPointer(MarkupPointer& p) const;
    // The nearest enclosing block (a table cell counting as one); the body
    // when none lies between.
    Element* GetFlowElement() const;

    // The caret's part.
    bool MoveToCaret();
    // Collapses the selection to this pointer; scrolls when asked.
    bool PlaceCaret(bool scrollIntoView);

  private:
    std::shared_ptr<EditContext> context_;
    MarkupPointer pointer_;
};

}  // namespace html
