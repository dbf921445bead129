/*
 * Holds one DisplayPointer by value and exposes it as a COM object, with a way back from the
 * interface to the object for engine code that is handed an IDisplayPointer.
 */
#pragma once
// IDisplayPointer over a DisplayPointer.
#include <memory>

#include "platform/com/ComObject.h"
#include "platform/html/edit/DisplayPointer.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/editcom/EditInterfaces.h"

namespace html {

class DisplayPointerObject final : public com::ComObject<DisplayPointerObject, IDisplayPointer> {
  public:
    explicit DisplayPointerObject(std::shared_ptr<EditContext> context)
        : pointer_(std::move(context)) {}
    static DisplayPointerObject* From(IDisplayPointer* p);
    // Returns the live pointer, not a copy, so moving it through this reference moves the COM
    // object too.
    DisplayPointer& pointer() { return pointer_; }

    HRESULT MoveToPoint(LONG x, LONG y) override;
    HRESULT MoveToMarkupPointer(IMarkupPointer* pointer, IDisplayPointer* lineContext) override;
    HRESULT PositionMarkupPointer(IMarkupPointer* pointer) override;
    HRESULT GetFlowElement(IHTMLElement** element) override;
    HRESULT IsPositioned(BOOL* positioned) override;
    HRESULT Unposition() override;

  private:
    DisplayPointer pointer_;
};

}  // namespace html
