/*
 * Wraps one DisplayPointer, held by value, in a COM object, so that a position lives and dies with
 * its object and two objects over the same EditContext move independently.
 */
#pragma once
// IDisplayPointer over a DisplayPointer.
#include <memory>

#include "platform/html/com/EditInterfaces.h"
#include "platform/html/com/OwnObject.h"
#include "platform/html/edit/DisplayPointer.h"
#include "platform/html/edit/EditContext.h"

namespace html {

class DisplayPointerObject final : public OwnObject<DisplayPointerObject, IDisplayPointer> {
  public:
    static constexpr IID kOwnIid = com::MakeGuid("9D4F7C20-5B1E-4E8A-A3C2-6E1D0F4B02F7");
    explicit DisplayPointerObject(std::shared_ptr<EditContext> context)
        : pointer_(std::move(context)) {}
    // Gives engine code the wrapped position itself, by reference and not as a copy; the reference
    // is good only while this object lives.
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
