/*
 * Holds a shared reference to one EditContext and makes display pointers and carets over it;
 * sharing ownership keeps the context alive for as long as a caller keeps this services object.
 */
#pragma once
// IDisplayServices: display pointers and the caret of one document.
#include <memory>

#include "platform/com/ComObject.h"
#include "platform/html/com/EditInterfaces.h"
#include "platform/html/edit/DisplayPointer.h"
#include "platform/html/edit/EditContext.h"

namespace html {

class DisplayServicesObject final : public com::ComObject<DisplayServicesObject, IDisplayServices> {
  public:
    explicit DisplayServicesObject(std::shared_ptr<EditContext> context)
        : context_(std::move(context)) {}
    HRESULT CreateDisplayPointer(IDisplayPointer** pointer) override;
    HRESULT GetCaret(IHTMLCaret** caret) override;

  private:
    std::shared_ptr<EditContext> context_;
};

}  // namespace html
