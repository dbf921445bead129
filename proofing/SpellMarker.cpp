/*
 * Wraps misspelt words in SPAN elements and later removes those elements again. A marking pass
 * first collects all words with the speller, then searches for them in order; each mark leaves the
 * caret behind its word, and the next search starts from that caret. fromTop_ sends the first
 * search of a pass to the start of the document. Stripping needs no record of the marks made, as
 * it recognises them in the document by their id.
 */
#include "proofing/SpellMarker.h"

#include "host/EngineOperations.h"
#include "host/UndoUnit.h"
#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"
#include "platform/html/dom/AttributeText.h"
#include "platform/html/dom/TagId.h"
#include "platform/ui/WaitCursor.h"
#include "proofing/CheckedWords.h"
#include "proofing/DocumentSearch.h"
#include "proofing/WordSpeller.h"
#include "resources/ModuleImages.h"

namespace proofing {
std::u16string SpellMarkAttributes(std::string_view wavePath) {
    std::u16string text = u"ID=";
    text += SpellMarkId;
    text += u" STYLE=\"BACKGROUND-IMAGE:url(";
    // The path stands inside a quoted attribute value, so it is escaped; a character special to
    // markup could otherwise end the value early.
    text += base::Utf8ToUtf16(html::EscapeAttributeValue(wavePath));
    text += u");BACKGROUND-POSITION: left bottom;BACKGROUND-REPEAT:repeat-x;\"";
    return text;
}

void SpellMarker::CollectMisspelledWords() {
    words_.clear();
    ui::WaitCursor wait;
    WordSpeller speller;
    if (!speller.HasDocument()) return;
    // Every error of a piece is kept, whereas the spell check window records only the first.
    for (const CheckedWord& piece : SplitCheckedWords(CheckedText()))
        for (CheckedWord& error : WholeWordErrors(piece, speller.SpellingErrors(piece.text)))
            words_.push_back(std::move(error));
}

void SpellMarker::MarkMisspelledWords() {
    if (!host::EngineReady()) return;
    CollectMisspelledWords();
    // A pass covers the whole document, wherever the caret was left.
    fromTop_ = true;
    size_t found = 0;  // where the last mark's word stands in the checked text
    // The position advances only when a mark was made. If the word ending at 12 is marked and the
    // next is not found, the window for the one after is still measured from 12, where the caret
    // stands.
    for (const CheckedWord& word : words_)
        if (MarkWord(word.text, SearchWindow(found, word))) found = word.end();
}

bool SpellMarker::MarkWord(const std::string& word, LONG distance) {
    ComPtr<IHTMLTxtRange> range;
    if (FAILED(host::GetSelectionRange(&range))) return false;
    if (fromTop_) {
        MoveToDocumentStart(range.get());
        fromTop_ = false;
    }
    VARIANT_BOOL found = VARIANT_FALSE;
    // A failed call and a miss end alike: no mark, and no undo unit opened yet.
    if (FAILED(
            range->findText(Bstr(word).get(), distance, kFindWholeWord | kFindMatchCase, &found)) ||
        !found)
        return false;
    ComPtr<IHTMLDocument2> document = host::Engine().document;
    ComPtr<IDisplayServices> display;
    ComPtr<IMarkupServices> markup;
    if (FAILED(document->QueryInterface(IID_PPV_ARGS(display.put()))) ||
        FAILED(document->QueryInterface(IID_PPV_ARGS(markup.put()))))
        return false;

    host::UndoUnit unit(document.get());
    ComPtr<IDisplayPointer> pointer;
    ComPtr<IHTMLCaret> caret;
    // The results of these two calls are not looked at; the null check below covers both.
    display->CreateDisplayPointer(pointer.put());
    display->GetCaret(caret.put());
    if (!pointer || !caret) return false;
    std::u16string attributes = SpellMarkAttributes(resources::WaveImagePath());
    ComPtr<IHTMLElement> mark;
    ComPtr<IMarkupPointer> start, end;
    // The order matters: the element is made and both pointers are placed before anything is
    // inserted, and the first failure stops the chain, so the document has no half-made mark.
    if (FAILED(markup->CreateElement(html::TAGID_SPAN, attributes.data(), mark.put())) ||
        !PointersAt(markup.get(), range.get(), &start, &end) ||
        FAILED(markup->InsertElement(mark.get(), start.get(), end.get())))
        return false;
    // The caret inside the mark, after its word, where the next search starts.
    if (SUCCEEDED(start->MoveAdjacentToElement(mark.get(), ELEM_ADJ_BeforeEnd)) &&
        SUCCEEDED(pointer->MoveToMarkupPointer(start.get(), nullptr)))
        caret->MoveCaretToPointer(pointer.get(), TRUE, CARET_DIRECTION_INDETERMINATE);
    // True even if the caret could not be moved, since the word is marked by now.
    return true;
}

// RemoveElement takes away only the element's tags, so the marked words stay in the text.
void SpellMarker::StripSpellMarks() {
    if (!host::EngineReady()) return;
    ComPtr<IHTMLDocument2> document = host::Engine().document;
    ComPtr<IMarkupServices> markup;
    document->QueryInterface(IID_PPV_ARGS(markup.put()));
    ComPtr<IHTMLElementCollection> spans;
    LONG length = 0;
    if (SUCCEEDED(document->getElementsByTagName(Bstr(u"span").get(), spans.put())) && spans)
        spans->get_length(&length);
    // The marks are gathered first and removed after: the collection is
    // live, and every removal would make it gather the document's spans
    // again. A mark inside a mark is gathered too, so both go, as they
    // would one by one.
    std::vector<ComPtr<IHTMLElement>> marks;
    for (LONG i = 0; i < length; ++i) {
        ComPtr<IDispatch> item;
        ComPtr<IHTMLElement> element;
        Bstr id;
        // An item that cannot be read as an element with an id is passed over, and the rest are
        // still examined.
        if (FAILED(spans->item(Variant(int32_t(i)), Variant::Missing(), item.put())) || !item ||
            FAILED(item.As(&element)) || !element || FAILED(element->get_id(id.put())))
            continue;
        // The whole id has to be equal, so the document's own spans are left as they are.
        if (id.View() == SpellMarkId) marks.push_back(std::move(element));
    }
    // The undo unit is opened only when there is something to remove, so stripping an unmarked
    // document opens none.
    if (markup && !marks.empty()) {
        host::UndoUnit unit(document.get());
        for (const ComPtr<IHTMLElement>& mark : marks) markup->RemoveElement(mark.get());
    }
    fromTop_ = true;
}

}  // namespace proofing
