#pragma once
// An IEnumVARIANT over a fixed list of values (a snapshot: later changes to
// the collection it came from do not show). Clones share the list and start
// at the clone's position.
#include <memory>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/com/OleEnumVariant.h"

namespace com {

class VariantEnumerator final : public ComObject<VariantEnumerator, IEnumVARIANT> {
  public:
    explicit VariantEnumerator(std::vector<Variant> items)
        : items_(std::make_shared<const std::vector<Variant>>(std::move(items))) {}

    HRESULT Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) override;
    HRESULT Skip(ULONG celt) override;
    HRESULT Reset() override {
        next_ = 0;
        return S_OK;
    }
    HRESULT Clone(IEnumVARIANT** ppEnum) override;

  private:
    VariantEnumerator(std::shared_ptr<const std::vector<Variant>> items, size_t next)
        : items_(std::move(items)), next_(next) {}

    std::shared_ptr<const std::vector<Variant>> items_;
    size_t next_ = 0;
};

}  // namespace com
