/*
 * Declares the COM object that owns one TextRange and serves it to scripts. Being an OwnObject, it
 * can be recognised when a caller hands it back, so methods taking another range, and the markup
 * services, can get at the TextRange inside through range(). The TextRange is never shared between
 * two objects: duplicate makes a new one for the copy.
 */
#pragma once
// IHTMLTxtRange over a TextRange.
#include <memory>

#include "platform/html/com/EditInterfaces.h"
#include "platform/html/com/OwnObject.h"
#include "platform/html/edit/TextRange.h"

namespace html {

class TxtRangeObject final : public OwnObject<TxtRangeObject, com::DispatchImpl<IHTMLTxtRange>> {
  public:
    static constexpr IID kOwnIid = com::MakeGuid("9D4F7C20-5B1E-4E8A-A3C2-6E1D0F4B02F3");
    explicit TxtRangeObject(std::unique_ptr<TextRange> range) : range_(std::move(range)) {}
    static HRESULT Make(std::unique_ptr<TextRange> range, IHTMLTxtRange** out);
    // Needs range_ to be set. The constructor does not check for null, so create objects through
    // Make.
    TextRange& range() { return *range_; }

    HRESULT get_htmlText(BSTR* v) override;
    HRESULT put_text(BSTR v) override;
    HRESULT get_text(BSTR* v) override;
    HRESULT parentElement(IHTMLElement** parent) override;
    HRESULT duplicate(IHTMLTxtRange** copy) override;
    HRESULT inRange(IHTMLTxtRange* range, VARIANT_BOOL* result) override;
    HRESULT isEqual(IHTMLTxtRange* range, VARIANT_BOOL* result) override;
    HRESULT collapse(VARIANT_BOOL start) override;
    HRESULT expand(BSTR unit, VARIANT_BOOL* success) override;
    HRESULT move(BSTR unit, LONG count, LONG* actual) override;
    HRESULT moveStart(BSTR unit, LONG count, LONG* actual) override;
    HRESULT moveEnd(BSTR unit, LONG count, LONG* actual) override;
    HRESULT select() override;
    HRESULT pasteHTML(BSTR html) override;
    HRESULT moveToElementText(IHTMLElement* element) override;
    HRESULT setEndPoint(BSTR how, IHTMLTxtRange* source) override;
    HRESULT compareEndPoints(BSTR how, IHTMLTxtRange* source, LONG* result) override;
    HRESULT findText(BSTR text, LONG count, LONG flags, VARIANT_BOOL* success) override;
    HRESULT moveToPoint(LONG x, LONG y) override;

  private:
    // The public move methods differ from this one by case alone, so a slip in spelling picks
    // another function.
    HRESULT Move(BSTR unit, LONG count, LONG* actual, int which);
    TextRange* Other(IHTMLTxtRange* r);
    std::unique_ptr<TextRange> range_;
};

}  // namespace html
