#pragma once
// IHTMLCaret over the edit context's selection: the caret is the
// selection's caret, so moving it collapses the selection there.
#include <memory>

#include "platform/com/ComObject.h"
#include "platform/html/com/DisplayPointerObject.h"
#include "platform/html/com/EditInterfaces.h"
#include "platform/html/edit/DisplayPointer.h"
#include "platform/html/edit/EditContext.h"

namespace html {

class CaretObject final : public com::ComObject<CaretObject, IHTMLCaret> {
  public:
    explicit CaretObject(std::shared_ptr<EditContext> context) : context_(std::move(context)) {}

    HRESULT MoveCaretToPointer(IDisplayPointer* pointer, BOOL scrollIntoView,
                               CARET_DIRECTION direction) override;
    HRESULT MoveDisplayPointerToCaret(IDisplayPointer* pointer) override;
    HRESULT MoveMarkupPointerToCaret(IMarkupPointer* pointer) override;
    HRESULT Show(BOOL scrollIntoView) override;
    HRESULT Hide() override;
    HRESULT IsVisible(BOOL* visible) override;

  private:
    DisplayPointerObject* Ours(IDisplayPointer* p) const;
    std::shared_ptr<EditContext> context_;
};

}  // namespace html
