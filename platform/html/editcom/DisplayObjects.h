/*
 * Declares the COM objects for placing and reading screen positions in a document being edited.
 * The services object holds a shared edit context and passes it to each pointer and caret it
 * makes, so a caret goes on working after the services object is released. Display pointers carry
 * their own position, while carets read and change the one selection of the context.
 */
#pragma once
// IDisplayServices, IDisplayPointer and IHTMLCaret over the edit context's
// display pointers and selection. The caret is the selection's caret, so
// moving it collapses the selection there.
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
    // Recovers the object from its interface by dynamic_cast; null for a null pointer or another
    // implementation.
    static DisplayPointerObject* From(IDisplayPointer* p);
    // Lets the caret object move the wrapped pointer directly, without a COM call.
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
    // Shared ownership: the context, through which the caret reaches the selection, lives at least
    // as long as the caret object.
    std::shared_ptr<EditContext> context_;
};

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
