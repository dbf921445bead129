#pragma once
// The object model's objects. The application is the only one a client
// creates; documents are made by its Documents collection, and ranges,
// lists and suggestions by the documents and the application.
#include <string>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/speller/WordSession.h"

namespace speller {

class WordApplication final
    : public com::ComObject<WordApplication, com::DispatchImpl<IWordApplication>> {
  public:
    explicit WordApplication(std::shared_ptr<WordSession> session) : session_(std::move(session)) {}
    ~WordApplication() override;

    HRESULT get_Visible(VARIANT_BOOL* visible) override;
    HRESULT put_Visible(VARIANT_BOOL visible) override;
    HRESULT get_WindowState(LONG* state) override;
    HRESULT put_WindowState(LONG state) override;
    HRESULT get_Documents(IDispatch** documents) override;
    HRESULT GetSpellingSuggestions(BSTR word, VARIANT, VARIANT, VARIANT, VARIANT,
                                   IDispatch** suggestions) override;
    HRESULT Quit(VARIANT, VARIANT, VARIANT) override;

  private:
    std::shared_ptr<WordSession> session_;
    VARIANT_BOOL visible_ = VARIANT_TRUE;
    LONG windowState_ = 0;
};

class WordDocuments final
    : public com::ComObject<WordDocuments, com::DispatchImpl<IWordDocuments>> {
  public:
    explicit WordDocuments(std::shared_ptr<WordSession> session) : session_(std::move(session)) {}
    HRESULT get_Count(LONG* count) override;
    HRESULT Item(LONG index, IDispatch** document) override;
    HRESULT Add(VARIANT, VARIANT, VARIANT, VARIANT, IDispatch** document) override;

  private:
    std::shared_ptr<WordSession> session_;
};

// A document holds plain text; its spelling errors are worked out from the
// text each time they are asked for.
class WordDocument final : public com::ComObject<WordDocument, com::DispatchImpl<IWordDocument>> {
  public:
    explicit WordDocument(std::shared_ptr<WordSession> session) : session_(std::move(session)) {}
    HRESULT get_Content(IDispatch** range) override;
    HRESULT Activate() override;
    HRESULT get_SpellingErrors(IDispatch** errors) override;
    HRESULT get_Saved(VARIANT_BOOL* saved) override;
    HRESULT put_Saved(VARIANT_BOOL saved) override;
    HRESULT Close(VARIANT, VARIANT, VARIANT) override;

    // For the content range.
    HRESULT Check() const;
    const std::string& text() const { return text_; }
    void SetText(std::string text);

  private:
    std::shared_ptr<WordSession> session_;
    std::string text_;
    bool saved_ = true;
    bool closed_ = false;
};

// The whole content of a document, or a piece of text of its own (a
// spelling error).
class WordRange final : public com::ComObject<WordRange, com::DispatchImpl<IWordRange>> {
  public:
    explicit WordRange(WordDocument* document) : document_(document) {}
    explicit WordRange(std::string text) : text_(std::move(text)) {}
    HRESULT get_Text(BSTR* text) override;
    HRESULT put_Text(BSTR text) override;

  private:
    ComPtr<WordDocument> document_;
    std::string text_;
};

class WordList final : public com::ComObject<WordList, com::DispatchImpl<IWordList>> {
  public:
    explicit WordList(std::vector<ComPtr<IDispatch>> items) : items_(std::move(items)) {}
    HRESULT get_Count(LONG* count) override;
    HRESULT Item(LONG index, IDispatch** item) override;

  private:
    std::vector<ComPtr<IDispatch>> items_;
};

class WordSuggestion final
    : public com::ComObject<WordSuggestion, com::DispatchImpl<IWordSuggestion>> {
  public:
    explicit WordSuggestion(std::string name) : name_(std::move(name)) {}
    HRESULT get_Name(BSTR* name) override;

  private:
    std::string name_;
};

}  // namespace speller
