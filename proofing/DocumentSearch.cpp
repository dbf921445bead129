/*
 * Remembers the last match of a search in the current document, and selects it, replaces it or
 * moves the caret. Keep stores the range with two markup pointers at its ends, and IsMatch
 * compares another range against those. Follow ties all of this to one document: once the engine
 * shows another, the stored state is dropped. ObtainServices calls it before fetching the
 * interfaces that the other methods need.
 */
#include "proofing/DocumentSearch.h"

#include "host/EngineOperations.h"
#include "platform/com/Bstr.h"

namespace proofing {

LONG MarkupLength() {
    Bstr markup;
    if (FAILED(host::ReadMarkup(false, markup.put()))) return 0;
    return static_cast<LONG>(markup.Length());
}

void FocusBody() {
    ComPtr<IHTMLDocument2> document = host::Engine().document;
    ComPtr<IHTMLElement> body;
    if (!document || FAILED(document->get_body(body.put())) || !body) return;
    ComPtr<IHTMLElement2> focusable;
    if (SUCCEEDED(body.As(&focusable)) && focusable) focusable->focus();
}

void MoveToDocumentStart(IHTMLTxtRange* range) {
    LONG moved = 0;
    // Moving by -1 "textedit" collapses the range to the start of the text.
    range->move(Bstr(u"textedit").get(), -1, &moved);
}

bool PointersAt(IMarkupServices* markup, IHTMLTxtRange* range, ComPtr<IMarkupPointer>* start,
                ComPtr<IMarkupPointer>* end) {
    return markup && range && SUCCEEDED(markup->CreateMarkupPointer(start->put())) &&
           SUCCEEDED(markup->CreateMarkupPointer(end->put())) &&
           SUCCEEDED(markup->MovePointersToRange(range, start->get(), end->get()));
}

void DocumentSearch::Follow() {
    if (document_ == host::Engine().document) return;
    *this = DocumentSearch();
    document_ = host::Engine().document;
}

bool DocumentSearch::ObtainServices() {
    Follow();
    if (!document_) return false;
    // Each interface is fetched once and tried again on the next call if it is still null.
    if (!markup_) document_->QueryInterface(IID_PPV_ARGS(markup_.put()));
    if (!display_) document_->QueryInterface(IID_PPV_ARGS(display_.put()));
    if (display_ && !pointer_) display_->CreateDisplayPointer(pointer_.put());
    if (display_ && !caret_) display_->GetCaret(caret_.put());
    return markup_ && pointer_ && caret_;
}

void DocumentSearch::Keep(ComPtr<IHTMLTxtRange> range) {
    range_ = std::move(range);
    // Cleared first, so that if the pointers cannot be placed the range is kept but HasMatch
    // reports false.
    start_ = end_ = nullptr;
    ComPtr<IMarkupPointer> start, end;
    if (!PointersAt(markup_.get(), range_.get(), &start, &end)) return;
    start_ = std::move(start);
    end_ = std::move(end);
}

bool DocumentSearch::HasMatch() {
    Follow();
    return start_ && end_;
}

bool DocumentSearch::IsMatch(IHTMLTxtRange* range) {
    ComPtr<IMarkupPointer> start, end;
    if (!HasMatch() || !PointersAt(markup_.get(), range, &start, &end)) return false;
    // Preset to FALSE, so a comparison that fails counts as no match.
    BOOL sameStart = FALSE, sameEnd = FALSE;
    start->IsEqualTo(start_.get(), &sameStart);
    end->IsEqualTo(end_.get(), &sameEnd);
    return sameStart && sameEnd;
}

ComPtr<IMarkupPointer> DocumentSearch::PointerAtSelection(bool atStart) {
    ComPtr<IHTMLTxtRange> selection;
    ComPtr<IMarkupPointer> start, end;
    if (!ObtainServices() || FAILED(host::GetSelectionRange(&selection)) ||
        !PointersAt(markup_.get(), selection.get(), &start, &end))
        return nullptr;
    return atStart ? start : end;
}

void DocumentSearch::CaretTo(IMarkupPointer* pointer) {
    if (!pointer || !ObtainServices()) return;
    if (FAILED(pointer_->MoveToMarkupPointer(pointer, nullptr))) return;
    // The FALSE here and in Show asks for no scrolling to the caret.
    caret_->MoveCaretToPointer(pointer_.get(), FALSE, CARET_DIRECTION_INDETERMINATE);
    caret_->Show(FALSE);
}

void DocumentSearch::SelectRange() {
    if (!range_) return;
    // The body gets the focus before the range is selected.
    FocusBody();
    range_->select();
}

bool DocumentSearch::Replace(std::u16string_view text) {
    if (!ObtainServices() || !range_) return false;
    FocusBody();
    if (FAILED(range_->put_text(Bstr(text).get()))) return false;
    // The range now stands after the new text: take it back over it.
    LONG moved = 0;
    // For a five-character replacement the start moves back by 5, so the range covers just the new
    // text.
    range_->moveStart(Bstr(u"character").get(), -static_cast<LONG>(text.size()), &moved);
    // Places new end pointers around the replacement, so that IsMatch recognises it as the current
    // match.
    Keep(range_);
    range_->select();
    return true;
}

}  // namespace proofing
