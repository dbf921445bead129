/*
 * Exposes the selection of one edit context to COM callers. The object keeps no selection state of
 * its own, only a shared hold on the context that its methods ask.
 */
#pragma once
// IHTMLSelectionObject over the document's selection.
#include <memory>

#include "platform/com/ComObject.h"
#include "platform/html/com/EditInterfaces.h"
#include "platform/html/edit/EditContext.h"

namespace html {

class SelectionObject final
    : public com::ComObject<SelectionObject, com::DispatchImpl<IHTMLSelectionObject>> {
  public:
    explicit SelectionObject(std::shared_ptr<EditContext> context) : context_(std::move(context)) {}

    HRESULT createRange(IDispatch** range) override;
    HRESULT empty() override;
    HRESULT clear() override;
    HRESULT get_type(BSTR* type) override;

  private:
    std::shared_ptr<EditContext> context_;
};

}  // namespace html
