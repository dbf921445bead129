/*
 * Declares the COM object that owns a control range by value and forwards interface calls to it,
 * while C++ callers reach the range directly.
 */
#pragma once
// IHTMLControlRange over a ControlRange.
#include <memory>

#include "platform/com/ComObject.h"
#include "platform/html/com/EditInterfaces.h"
#include "platform/html/edit/ControlRange.h"

namespace html {

class ControlRangeObject final
    : public com::ComObject<ControlRangeObject, com::DispatchImpl<IHTMLControlRange>> {
  public:
    explicit ControlRangeObject(std::shared_ptr<EditContext> context)
        : range_(std::move(context)) {}
    // The reference points into this object, so it is valid only while the object lives.
    ControlRange& range() { return range_; }

    HRESULT select() override;
    HRESULT add(IHTMLElement* element) override;
    HRESULT remove(LONG index) override;
    HRESULT item(LONG index, IHTMLElement** element) override;
    HRESULT get_length(LONG* length) override;

  private:
    ControlRange range_;
};

}  // namespace html
