/*
 * Implements the objects a client drives through IDispatch, from the application down to a single
 * suggestion. The application, the Documents collection and the documents share one WordSession
 * and ask its Check() before touching state, so one flag set by Quit turns them all off. Text
 * enters through a document's content range, is kept as UTF-8 in the document, and goes through
 * the session's engine when errors are asked for. Lists of errors and suggestions are snapshots
 * that no longer depend on the session.
 */
#include "platform/speller/WordObjects.h"

#include <algorithm>

#include "platform/com/Bstr.h"

namespace speller {

namespace {

// Collections count from 1.
HRESULT ItemAt(const auto& items, LONG index, IDispatch** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The test for index < 1 comes first, so the cast to size_t sees no negative number. With
    // three items, 1 to 3 reach slots 0 to 2, while 0 and 4 give DISP_E_BADINDEX.
    if (index < 1 || static_cast<size_t>(index) > items.size()) {
        com::SetErrorDescription("The requested member of the collection does not exist.");
        return DISP_E_BADINDEX;
    }
    // The element may be a WordDocument or already an IDispatch; going through ComPtr<IDispatch>
    // lets one template serve both kinds of list.
    ComPtr<IDispatch> item(items[static_cast<size_t>(index) - 1].get());
    return item.CopyTo(out);
}

// An [in] BSTR stays the caller's.
std::string Utf8Of(BSTR s) {
    // SysStringLen gives 0 for a null BSTR, so null reads as empty text. The length comes from the
    // BSTR and not from a search for a terminator.
    return Bstr(std::u16string_view(s ? s : u"", SysStringLen(s))).Utf8();
}

template <class T, class... Args>
HRESULT Hand(IDispatch** out, Args&&... args) {
    if (!out) return E_POINTER;
    ComPtr<IDispatch> object(com::MakeCom<T>(std::forward<Args>(args)...).get());
    return object.CopyTo(out);
}

}  // namespace

// --- Application --------------------------------------------------------

WordApplication::~WordApplication() {
    // quit stays false here, so a document that a client still holds goes on answering after the
    // application object is gone; only Quit makes it refuse.
    session_->documents.clear();
}

HRESULT WordApplication::get_Visible(VARIANT_BOOL* visible) {
    if (!visible) return E_POINTER;
    if (HRESULT hr = session_->Check(); FAILED(hr)) return hr;
    *visible = visible_;
    return S_OK;
}

HRESULT WordApplication::put_Visible(VARIANT_BOOL visible) {
    if (HRESULT hr = session_->Check(); FAILED(hr)) return hr;
    // Any nonzero input is stored as VARIANT_TRUE, so get_Visible returns one of exactly two
    // values.
    visible_ = visible ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT WordApplication::get_WindowState(LONG* state) {
    if (!state) return E_POINTER;
    if (HRESULT hr = session_->Check(); FAILED(hr)) return hr;
    *state = windowState_;
    return S_OK;
}

HRESULT WordApplication::put_WindowState(LONG state) {
    if (HRESULT hr = session_->Check(); FAILED(hr)) return hr;
    // A refused value leaves the previous state in place.
    if (state < 0 || state > 2) return E_INVALIDARG;
    windowState_ = state;
    return S_OK;
}

HRESULT WordApplication::get_Documents(IDispatch** documents) {
    if (HRESULT hr = session_->Check(); FAILED(hr)) return hr;
    // Each call makes a new collection object, but the list itself lives in the session, so all of
    // them show the same documents.
    return Hand<WordDocuments>(documents, session_);
}

HRESULT WordApplication::GetSpellingSuggestions(BSTR word, VARIANT, VARIANT, VARIANT, VARIANT,
                                                IDispatch** suggestions) {
    if (HRESULT hr = session_->Check(); FAILED(hr)) return hr;
    std::vector<ComPtr<IDispatch>> items;
    // Each WordSuggestion copies its string, so the returned list does not depend on how long the
    // engine keeps its own.
    for (const std::string& s : session_->engine->Suggestions(Utf8Of(word)))
        items.emplace_back(com::MakeCom<WordSuggestion>(s).get());
    return Hand<WordList>(suggestions, std::move(items));
}

HRESULT WordApplication::Quit(VARIANT, VARIANT, VARIANT) {
    if (HRESULT hr = session_->Check(); FAILED(hr)) return hr;
    // From here on Check() fails for everything sharing the session, including documents a client
    // still holds; a second Quit gets RPC_E_DISCONNECTED too.
    session_->quit = true;
    session_->documents.clear();
    return S_OK;
}

// --- Documents ------------------------------------------------------------

HRESULT WordDocuments::get_Count(LONG* count) {
    if (!count) return E_POINTER;
    if (HRESULT hr = session_->Check(); FAILED(hr)) return hr;
    *count = static_cast<LONG>(session_->documents.size());
    return S_OK;
}

HRESULT WordDocuments::Item(LONG index, IDispatch** document) {
    if (HRESULT hr = session_->Check(); FAILED(hr)) return hr;
    return ItemAt(session_->documents, index, document);
}

HRESULT WordDocuments::Add(VARIANT, VARIANT, VARIANT, VARIANT, IDispatch** document) {
    if (!document) return E_POINTER;
    if (HRESULT hr = session_->Check(); FAILED(hr)) return hr;
    // The session's reference keeps the document open even when the client drops the one returned
    // below.
    session_->documents.push_back(com::MakeCom<WordDocument>(session_));
    ComPtr<IDispatch> added(session_->documents.back().get());
    return added.CopyTo(document);
}

// --- Document -------------------------------------------------------------

HRESULT WordDocument::Check() const {
    // The session is asked first, so a document that was closed before Quit reports
    // RPC_E_DISCONNECTED afterwards, not E_FAIL.
    if (HRESULT hr = session_->Check(); FAILED(hr)) return hr;
    if (closed_) {
        com::SetErrorDescription("The object has been deleted.");
        return E_FAIL;
    }
    return S_OK;
}

void WordDocument::SetText(std::string text) {
    text_ = std::move(text);
    // Any assignment counts as a change, even one with the same text.
    saved_ = false;
}

HRESULT WordDocument::get_Content(IDispatch** range) {
    if (HRESULT hr = Check(); FAILED(hr)) return hr;
    // The range keeps a reference to this document and no copy of its text, so it reads and writes
    // whatever the document holds at that moment.
    return Hand<WordRange>(range, this);
}

HRESULT WordDocument::Activate() {
    return Check();
}

HRESULT WordDocument::get_SpellingErrors(IDispatch** errors) {
    if (HRESULT hr = Check(); FAILED(hr)) return hr;
    std::vector<ComPtr<IDispatch>> items;
    // These ranges are built from a string and have no document, so writing to one changes only
    // that range, not the text it was found in.
    for (std::string& word : session_->engine->MisspeltWords(text_))
        items.emplace_back(com::MakeCom<WordRange>(std::move(word)).get());
    return Hand<WordList>(errors, std::move(items));
}

HRESULT WordDocument::get_Saved(VARIANT_BOOL* saved) {
    if (!saved) return E_POINTER;
    if (HRESULT hr = Check(); FAILED(hr)) return hr;
    *saved = saved_ ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT WordDocument::put_Saved(VARIANT_BOOL saved) {
    if (HRESULT hr = Check(); FAILED(hr)) return hr;
    saved_ = saved != VARIANT_FALSE;
    return S_OK;
}

HRESULT WordDocument::Close(VARIANT, VARIANT, VARIANT) {
    if (HRESULT hr = Check(); FAILED(hr)) return hr;
    ComPtr<WordDocument> self(this);  // the list may hold the last reference
    // The object can outlive its place in the list; the flag makes later calls on it, and on its
    // content range, fail in Check().
    closed_ = true;
    auto& docs = session_->documents;
    docs.erase(std::remove(docs.begin(), docs.end(), self), docs.end());
    return S_OK;
}

// --- Range, list, suggestion ------------------------------------------------

HRESULT WordRange::get_Text(BSTR* text) {
    if (!text) return E_POINTER;
    // With a document the range is a live window on its content and fails once that is closed;
    // without one it answers from its own text_.
    if (document_) {
        if (HRESULT hr = document_->Check(); FAILED(hr)) return hr;
        return Bstr(document_->text()).CopyTo(text);
    }
    return Bstr(text_).CopyTo(text);
}

HRESULT WordRange::put_Text(BSTR text) {
    std::string utf8 = Utf8Of(text);
    if (!document_) {
        text_ = std::move(utf8);
        return S_OK;
    }
    if (HRESULT hr = document_->Check(); FAILED(hr)) return hr;
    // SetText also clears the document's saved flag, which is why the range does not write the
    // text directly.
    document_->SetText(std::move(utf8));
    return S_OK;
}

HRESULT WordList::get_Count(LONG* count) {
    if (!count) return E_POINTER;
    *count = static_cast<LONG>(items_.size());
    return S_OK;
}

// No session is asked here, so a list already handed out stays readable after Quit.
HRESULT WordList::Item(LONG index, IDispatch** item) {
    return ItemAt(items_, index, item);
}

HRESULT WordSuggestion::get_Name(BSTR* name) {
    return Bstr(name_).CopyTo(name);
}

}  // namespace speller
