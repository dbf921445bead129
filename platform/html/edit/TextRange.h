#pragma once
// A text range: two live pointers in the body of one document, start never
// after end. Content inserted at either end stays outside the range (the
// start has right gravity, the end left). Every edit it makes is one undo step. Units for moves are
// "character" and "word" (and "textedit", the whole body, for expand);
// characters are counted as TextWalker counts them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/html/edit/MarkupPointer.h"

namespace html {

class EditContext;
class Element;

enum class RangeUnit { Character, Word, Sentence, TextEdit };
// Which end of this range meets which end of the other: StartToEnd is this
// range's start and the other's end.
enum class EndPoints { StartToStart, StartToEnd, EndToStart, EndToEnd };

class TextRange {
  public:
    // Collapsed at the start of the body. Null without a body.
    static std::unique_ptr<TextRange> Create(std::shared_ptr<EditContext> context);
    // Covering [a, b] (clamped to the body, swapped when reversed).
    static std::unique_ptr<TextRange> Create(std::shared_ptr<EditContext> context, Position a,
                                             Position b);

    EditContext* context() const { return context_.get(); }
    const std::shared_ptr<EditContext>& sharedContext() const { return context_; }
    Position start() const;
    Position end() const;
    bool collapsed() const { return start() == end(); }
    // Sets both ends (clamped and ordered); false outside this document.
    bool SetPositions(Position a, Position b);

    std::u16string text() const;
    // Replaces the content with the text; the range then lies, collapsed,
    // after the inserted text, and so does the caret when the range was the
    // selection's.
    bool put_text(std::u16string_view text);
    std::u16string htmlText() const;
    // Replaces the content with the parse of `markup`, splitting
    // paragraphs and inline elements when the markup holds blocks. The
    // range then lies, collapsed, after the pasted content; so does the
    // caret when the range was the selection's.
    bool pasteHTML(std::u16string_view markup);
    Element* parentElement() const;

    // `count` bounds the characters searched; negative searches backward,
    // 0 searches forward to the end. The range's own text is searched too:
    // forward from its start, backward from its end; to step through the
    // matches, collapse past the last one before searching again.
    bool findText(std::u16string_view text, int64_t count, int32_t flags);

    // Each returns the number of units actually moved.
    int64_t moveStart(RangeUnit unit, int64_t count);
    int64_t moveEnd(RangeUnit unit, int64_t count);
    // Collapses (to the start) and moves by `count` units.
    int64_t move(RangeUnit unit, int64_t count);
    void collapse(bool toStart);
    bool expand(RangeUnit unit);
    // Makes this range the selection (a control selection when it covers
    // exactly an image, a table or a positioned element).
    void select();
    bool moveToPoint(int32_t x, int32_t y);
    bool moveToElementText(Element* element);
    std::unique_ptr<TextRange> duplicate() const;
    bool isEqual(const TextRange& other) const;
    bool inRange(const TextRange& other) const;
    // -1, 0, 1 as this range's end lies before, at or after the other's;
    // false in *ok for a range of another document.
    int compareEndPoints(EndPoints how, const TextRange& other, bool* ok) const;
    // Moves this range's end to the other's; false for another document.
    bool setEndPoint(EndPoints how, const TextRange& other);

    MarkupPointer& startPointer() { return start_; }
    MarkupPointer& endPointer() { return end_; }

    TextRange(std::shared_ptr<EditContext> context, Position a, Position b);

  private:
    bool SameDocument(const TextRange& other) const;
    Position Move(Position from, RangeUnit unit, int64_t count, int64_t* moved) const;
    // Deletes the content and gives the place where new content goes.
    Position DeleteForInsert();
    // The range lies where the selection is (a text selection or the caret).
    bool CoversSelection() const;
    // Collapses at p, taking the caret along when `selections`.
    void CollapseAfterInsert(Position p, bool selections);
    void Normalize();

    std::shared_ptr<EditContext> context_;
    MarkupPointer start_, end_;
};

// The selection as a text range: its text, or a collapsed range at the
// caret. Null for a control selection (and without a body).
std::unique_ptr<TextRange> SelectionTextRange(const std::shared_ptr<EditContext>& context);

// The element a range that covers exactly one node makes a control
// selection of (an image, a table, a positioned element), or null.
Element* ControlCoveredBy(Position a, Position b);

// For a place among blocks, where no text may stand (the body's start
// before its first paragraph, between two pasted blocks): the start of the
// block after it (`after`) or the end of the block before it, at its text.
// Null when no block stands on that side.
Position InBlockBeside(Position p, bool after);

}  // namespace html
