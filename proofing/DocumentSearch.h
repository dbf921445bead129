#pragma once
// What a proofing window keeps of the document between its searches: the
// text range of the last search, markup pointers at the last match (or at
// what replaced it), and the engine's markup services, display services,
// caret and one display pointer, obtained on first use and kept while the
// document stays the same. A new document drops all of it, so nothing of
// the previous one is ever moved or searched.
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/html/com/EditInterfaces.h"

namespace proofing {

// The engine's find flags.
constexpr LONG kFindWholeWord = 2;
constexpr LONG kFindMatchCase = 4;

// The characters of the whole document's markup: a search over that many
// covers every character of the document's text. 0 without a document.
LONG MarkupLength();
// Gives the current document's body the focus.
void FocusBody();
// Collapses `range` at the start of the document's text.
void MoveToDocumentStart(IHTMLTxtRange* range);
// New pointers at the two ends of `range`; false when they cannot be made.
bool PointersAt(IMarkupServices* markup, IHTMLTxtRange* range, ComPtr<IMarkupPointer>* start,
                ComPtr<IMarkupPointer>* end);

class DocumentSearch {
  public:
    // The services of the current document; false without a caret (or
    // without a document).
    bool ObtainServices();
    IMarkupServices* markup() const { return markup_.get(); }

    // The range of the last search, with new pointers placed at its ends.
    void Keep(ComPtr<IHTMLTxtRange> range);
    IHTMLTxtRange* range() const { return range_.get(); }
    // The pointers of the last match (or replacement) are placed.
    bool HasMatch();
    IMarkupPointer* MatchStart() const { return start_.get(); }
    IMarkupPointer* MatchEnd() const { return end_.get(); }
    // Whether `range` covers exactly the last match (or replacement).
    bool IsMatch(IHTMLTxtRange* range);

    // A new pointer at the start (or end) of the document's selection, or
    // null.
    ComPtr<IMarkupPointer> PointerAtSelection(bool atStart);
    // The caret at `pointer`, visible, not scrolled to.
    void CaretTo(IMarkupPointer* pointer);

    // Gives the body the focus and selects the kept range.
    void SelectRange();
    // Replaces the kept range's text with `text`; the range then covers
    // the new text, is selected and is the last match. False without the
    // services or a kept range.
    bool Replace(std::u16string_view text);

  private:
    // Drops everything kept when the document has changed.
    void Follow();

    ComPtr<IHTMLDocument2> document_;
    ComPtr<IMarkupServices> markup_;
    ComPtr<IDisplayServices> display_;
    ComPtr<IHTMLCaret> caret_;
    ComPtr<IDisplayPointer> pointer_;
    ComPtr<IHTMLTxtRange> range_;
    ComPtr<IMarkupPointer> start_, end_;
};

}  // namespace proofing
