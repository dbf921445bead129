/*
 * Declares the COM face of one markup pointer, made for a given edit context. Other COM objects of
 * the engine reach the wrapped pointer by passing an interface pointer through From() and then
 * calling pointer(), while context() lets them check that two pointers belong together.
 */
#pragma once
// IMarkupPointer over a live MarkupPointer; holds the edit context so the
// pointer's registry outlives it.
#include <memory>

#include "platform/html/com/EditInterfaces.h"
#include "platform/html/com/OwnObject.h"
#include "platform/html/edit/EditContext.h"

namespace html {

class MarkupPointerObject final : public OwnObject<MarkupPointerObject, IMarkupPointer> {
  public:
    static constexpr IID kOwnIid = com::MakeGuid("9D4F7C20-5B1E-4E8A-A3C2-6E1D0F4B02F1");
    explicit MarkupPointerObject(std::shared_ptr<EditContext> context)
        : context_(std::move(context)), pointer_(context_->pointers()) {}
    MarkupPointer& pointer() { return pointer_; }
    EditContext* context() const { return context_.get(); }

    HRESULT IsPositioned(BOOL* positioned) override;
    HRESULT Unposition() override;
    HRESULT MoveAdjacentToElement(IHTMLElement* element, ELEMENT_ADJACENCY where) override;
    HRESULT MoveToPointer(IMarkupPointer* other) override;
    HRESULT CurrentScope(IHTMLElement** scope) override;
    HRESULT SetGravity(POINTER_GRAVITY gravity) override;
    HRESULT Gravity(POINTER_GRAVITY* gravity) override;
    HRESULT IsEqualTo(IMarkupPointer* other, BOOL* result) override;
    HRESULT IsLeftOf(IMarkupPointer* other, BOOL* result) override;
    HRESULT IsRightOf(IMarkupPointer* other, BOOL* result) override;

  private:
    HRESULT CompareWith(IMarkupPointer* other, int* order);
    // Must stay declared before pointer_: members are built in this order and destroyed in
    // reverse, so the context is there when pointer_ registers and is still held when pointer_
    // goes.
    std::shared_ptr<EditContext> context_;
    MarkupPointer pointer_;
};

}  // namespace html
