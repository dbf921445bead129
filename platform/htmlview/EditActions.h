#pragma once
// The edits keys make in the design view, built on the engine's own
// primitives (text ranges, tree edits, the selection), each one undo step:
// typing (consecutive characters merge into one step), a new paragraph, a
// line break, deleting backward and forward. Plain C++ on the edit
// context, so they are tested without a window.
#include <memory>
#include <string_view>

#include "platform/html/edit/EditContext.h"

namespace htmlview {

class EditActions {
  public:
    explicit EditActions(std::shared_ptr<html::EditContext> context)
        : context_(std::move(context)) {}

    // Replaces the selection with `text`; the caret follows it. Typing
    // right after typing (nothing else changed the document between)
    // joins the previous step.
    void Type(std::u16string_view text);
    // Splits the block at the caret (making one when the caret stands in
    // a body or cell without a paragraph); the caret starts the new one.
    void NewParagraph();
    void LineBreak();
    void DeleteBackward();
    void DeleteForward();
    // Ends the current run of typing, so the next character is a new step.
    void BreakTyping() { typingVersion_ = 0; }

  private:
    void CaretIntoBlock();
    void DeleteNext(bool backward);
    // Deletes the selection; a text selection that ran from one block into
    // another leaves them joined, as one paragraph.
    void DeleteSelection();
    // Moves `from`'s content to the end of `into` and removes `from` (and
    // wrappers left empty); the junction, or a null position when the two
    // must stay apart (a cell, one holding the other, the body).
    html::Position JoinBlocks(html::Element* into, html::Element* from);
    // An empty copy of the block, without its id.
    html::Ref<html::Node> EmptyBlockLike(html::Element* block);
    // Enter in an empty list item: the item becomes a paragraph after the list.
    void EndList(html::Element* item);
    html::Position Caret() const;

    std::shared_ptr<html::EditContext> context_;
    uint64_t typingVersion_ = 0;  // the document's version after our last typed text
};

}  // namespace htmlview
