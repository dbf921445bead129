#pragma once
// A bounds-checked window on one record's bytes. Every read past the end
// yields zero, so a player that trusts the validator still cannot read
// outside the record when the two disagree.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace gdi::emf {

class RecordView {
  public:
    RecordView() = default;
    RecordView(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint32_t Type() const { return U32(0); }
    size_t Size() const { return size_; }
    const uint8_t* Data() const { return data_; }

    bool Has(uint64_t offset, uint64_t bytes) const {
        return offset <= size_ && bytes <= size_ - offset;
    }
    uint32_t U32(size_t off) const { return Read<uint32_t>(off); }
    int32_t I32(size_t off) const { return Read<int32_t>(off); }
    uint16_t U16(size_t off) const { return Read<uint16_t>(off); }
    int16_t I16(size_t off) const { return Read<int16_t>(off); }
    uint8_t U8(size_t off) const { return off < size_ ? data_[off] : 0; }
    float F32(size_t off) const { return Read<float>(off); }
    // Null unless [off, off + bytes) lies inside the record.
    const uint8_t* At(uint64_t off, uint64_t bytes) const {
        return Has(off, bytes) ? data_ + off : nullptr;
    }

  private:
    template <typename T>
    T Read(size_t off) const {
        T v{};
        if (Has(off, sizeof(T))) std::memcpy(&v, data_ + off, sizeof(T));
        return v;
    }

    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace gdi::emf
