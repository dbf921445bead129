#pragma once
// Element-level editing between markup pointers. Each call is one undo
// step of its own unless an outer unit is open. Failures change nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/html/dom/Element.h"
#include "platform/html/edit/MarkupPointer.h"

namespace html {

class EditContext;
class TextRange;

enum class EditError { None, InvalidArg, WrongDocument, NotPositioned, NotAllowed };

class MarkupServices {
  public:
    explicit MarkupServices(std::shared_ptr<EditContext> context) : context_(std::move(context)) {}

    std::unique_ptr<MarkupPointer> CreateMarkupPointer() const;
    // A detached element from a tag identifier and an attribute text as it
    // stands in a start tag (`ID="x" NAME="x"`). Null for an unknown id.
    Ref<Element> CreateElement(int32_t tagId, std::u16string_view attributes) const;
    // Puts a detached element between start and end, enclosing what lay
    // between them; without an end (or an equal one) it goes in empty at
    // start. When the two lie in different parents, the elements between
    // them and their common container are split so the tree stays nested.
    EditError InsertElement(Element* element, const MarkupPointer& start, const MarkupPointer* end);
    // Takes the element's tags away; its content stays where it was.
    EditError RemoveElement(Element* element);
    EditError MovePointersToRange(const TextRange& range, MarkupPointer& start,
                                  MarkupPointer& end) const;
    EditError MoveRangeToPointers(const MarkupPointer& start, const MarkupPointer& end,
                                  TextRange& range) const;
    void BeginUndoUnit(std::u16string title);
    // False without a matching begin.
    bool EndUndoUnit();

  private:
    EditError Check(const MarkupPointer& p) const;
    std::shared_ptr<EditContext> context_;
};

}  // namespace html
