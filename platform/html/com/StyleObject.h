#pragma once
// IHTMLStyle over an element's style attribute: the named members, and any
// other CSS property by name (a script's style.backgroundColor), each write
// one undo step.
#include <string>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/html/com/Interfaces.h"
#include "platform/html/dom/Element.h"

namespace html {

class StyleObject final : public com::ComObject<StyleObject, com::DispatchImpl<IHTMLStyle>> {
  public:
    explicit StyleObject(Ref<Element> element) : element_(std::move(element)) {}
    HRESULT put_position(BSTR v) override;
    HRESULT get_position(BSTR* v) override;
    HRESULT put_zIndex(VARIANT v) override;
    HRESULT get_zIndex(VARIANT* v) override;
    HRESULT put_cssText(BSTR v) override;
    HRESULT get_cssText(BSTR* v) override;
    HRESULT setAttribute(BSTR name, VARIANT value, LONG flags) override;
    HRESULT getAttribute(BSTR name, LONG flags, VARIANT* value) override;
    HRESULT removeAttribute(BSTR name, LONG flags, VARIANT_BOOL* success) override;

  protected:
    // Any CSS property by name, as scripts write style.backgroundColor.
    HRESULT DynamicIdOfName(std::u16string_view name, DISPID* id) override;
    HRESULT DynamicInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                          EXCEPINFO* excep, UINT* argErr) override;

  private:
    Ref<Element> element_;
    std::vector<std::u16string> names_;
};

}  // namespace html
