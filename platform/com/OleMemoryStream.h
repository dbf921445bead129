#pragma once
// A stream over bytes in memory, as a container persisting a control into
// memory uses one. Clones share the bytes and keep their own position, as
// streams over one memory block do. Sizes stop at 2 GB (STG_E_MEDIUMFULL),
// so a hostile SetSize or Seek cannot ask for the whole address space.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/com/OleStream.h"

namespace com {

class MemoryStream final : public ComObject<MemoryStream, IStream> {
  public:
    static constexpr ULONGLONG kMaxSize = ULONGLONG{1} << 31;

    MemoryStream() : bytes_(std::make_shared<std::vector<BYTE>>()) {}
    explicit MemoryStream(std::string_view initial);

    // The whole stream's bytes, wherever the position is.
    const std::vector<BYTE>& bytes() const { return *bytes_; }

    HRESULT Read(void* pv, ULONG cb, ULONG* pcbRead) override;
    HRESULT Write(const void* pv, ULONG cb, ULONG* pcbWritten) override;
    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override;
    HRESULT SetSize(ULARGE_INTEGER size) override;
    HRESULT CopyTo(IStream* target, ULARGE_INTEGER cb, ULARGE_INTEGER* read,
                   ULARGE_INTEGER* written) override;
    HRESULT Commit(DWORD) override { return S_OK; }  // memory has nothing to flush
    HRESULT Revert() override { return S_OK; }
    HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
        return STG_E_INVALIDFUNCTION;
    }
    HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
        return STG_E_INVALIDFUNCTION;
    }
    HRESULT Stat(STATSTG* stat, DWORD flags) override;
    HRESULT Clone(IStream** clone) override;

  private:
    MemoryStream(std::shared_ptr<std::vector<BYTE>> bytes, ULONGLONG position)
        : bytes_(std::move(bytes)), position_(position) {}

    std::shared_ptr<std::vector<BYTE>> bytes_;
    ULONGLONG position_ = 0;
};

}  // namespace com
