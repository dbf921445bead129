/*
 * Declares the COM object through which callers reach the markup editing services of one edit
 * context. It keeps the context itself to make new pointers in it, and a MarkupServices built on
 * the same context to do the edits.
 */
#pragma once
// IMarkupServices over MarkupServices.
#include <memory>

#include "platform/com/ComObject.h"
#include "platform/html/com/EditInterfaces.h"
#include "platform/html/edit/MarkupServices.h"

namespace html {

class MarkupServicesObject final : public com::ComObject<MarkupServicesObject, IMarkupServices> {
  public:
    explicit MarkupServicesObject(std::shared_ptr<EditContext> context)
        : context_(context), services_(std::move(context)) {}

    HRESULT CreateMarkupPointer(IMarkupPointer** pointer) override;
    HRESULT CreateElement(ELEMENT_TAG_ID tagId, OLECHAR* attributes,
                          IHTMLElement** element) override;
    HRESULT InsertElement(IHTMLElement* element, IMarkupPointer* start,
                          IMarkupPointer* end) override;
    HRESULT RemoveElement(IHTMLElement* element) override;
    HRESULT MovePointersToRange(IHTMLTxtRange* range, IMarkupPointer* start,
                                IMarkupPointer* end) override;
    HRESULT MoveRangeToPointers(IMarkupPointer* start, IMarkupPointer* end,
                                IHTMLTxtRange* range) override;
    HRESULT BeginUndoUnit(OLECHAR* title) override;
    HRESULT EndUndoUnit() override;

  private:
    // Must stay declared before services_: the constructor copies its argument into this member
    // first and then moves it into services_, so the other order could leave this one empty.
    std::shared_ptr<EditContext> context_;
    html::MarkupServices services_;
};

}  // namespace html
