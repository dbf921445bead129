/*
 * Implements a stream whose bytes sit in a shared vector while each stream object keeps its own
 * position. Clones therefore see each other's writes and size changes at once, but move
 * independently. The position may lie beyond the end: reads there yield nothing, and a later write
 * fills the gap with zeros. Write, Seek and SetSize hold both size and position to kMaxSize, and
 * the 64-bit arithmetic relies on that limit.
 */
#include "platform/com/OleMemoryStream.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace com {

MemoryStream::MemoryStream(std::string_view initial)
    : bytes_(std::make_shared<std::vector<BYTE>>(initial.begin(), initial.end())) {}

// Reaching the end is not an error: the answer stays S_OK and only *pcbRead shows the shortfall.
// With 10 bytes and position 8, a request for 4 copies 2 and leaves the position at 10.
HRESULT MemoryStream::Read(void* pv, ULONG cb, ULONG* pcbRead) {
    if (pcbRead) *pcbRead = 0;
    if (!pv && cb) return STG_E_INVALIDPOINTER;
    const ULONGLONG size = bytes_->size();
    // The position is compared first because size - position_ is unsigned and would wrap if the
    // position were past the end.
    ULONG n = position_ >= size ? 0 : static_cast<ULONG>(std::min<ULONGLONG>(cb, size - position_));
    if (n) std::memcpy(pv, bytes_->data() + position_, n);
    position_ += n;
    if (pcbRead) *pcbRead = n;
    return S_OK;
}

HRESULT MemoryStream::Write(const void* pv, ULONG cb, ULONG* pcbWritten) {
    if (pcbWritten) *pcbWritten = 0;
    if (!pv && cb) return STG_E_INVALIDPOINTER;
    // An empty write returns before any resizing, so it does not extend the stream even when the
    // position is past the end.
    if (!cb) return S_OK;
    // The position is at most 2^31 and cb is below 2^32, so this 64-bit sum cannot wrap before the
    // limit is tested.
    const ULONGLONG end = position_ + cb;
    if (end > kMaxSize) return STG_E_MEDIUMFULL;
    try {
        // Growing comes before the copy because resize may move the block. With 10 bytes, position
        // 8 and cb 4, end is 12: two bytes are overwritten and two added. The position has not
        // moved yet, so a failed allocation leaves it unchanged.
        if (end > bytes_->size()) bytes_->resize(end);
    } catch (const std::bad_alloc&) {
        return STG_E_INSUFFICIENTMEMORY;
    }
    std::memcpy(bytes_->data() + position_, pv, cb);
    position_ = end;
    if (pcbWritten) *pcbWritten = cb;
    return S_OK;
}

HRESULT MemoryStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) {
    LONGLONG base;
    switch (origin) {
        case STREAM_SEEK_SET:
            base = 0;
            break;
        case STREAM_SEEK_CUR:
            base = static_cast<LONGLONG>(position_);
            break;
        case STREAM_SEEK_END:
            base = static_cast<LONGLONG>(bytes_->size());
            break;
        default:
            return STG_E_INVALIDFUNCTION;
    }
    // Both terms are below 2^31 or the move is refused, so the sum cannot overflow.
    if (move.QuadPart > static_cast<LONGLONG>(kMaxSize) ||
        move.QuadPart < -static_cast<LONGLONG>(kMaxSize))
        return STG_E_INVALIDFUNCTION;
    // Seeking by -4 from the end of a 10-byte stream gives 6. A target past the end is accepted
    // without growing the block, and a refused move leaves the position as it was.
    LONGLONG target = base + move.QuadPart;
    if (target < 0 || static_cast<ULONGLONG>(target) > kMaxSize) return STG_E_INVALIDFUNCTION;
    position_ = static_cast<ULONGLONG>(target);
    if (newPosition) newPosition->QuadPart = position_;
    return S_OK;
}

HRESULT MemoryStream::SetSize(ULARGE_INTEGER size) {
    if (size.QuadPart > kMaxSize) return STG_E_MEDIUMFULL;
    try {
        // The position is not adjusted, so after shrinking it can lie past the new end, here and
        // in clones. Added bytes are zero.
        bytes_->resize(size.QuadPart);
    } catch (const std::bad_alloc&) {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

HRESULT MemoryStream::CopyTo(IStream* target, ULARGE_INTEGER cb, ULARGE_INTEGER* read,
                             ULARGE_INTEGER* written) {
    if (read) read->QuadPart = 0;
    if (written) written->QuadPart = 0;
    if (!target) return STG_E_INVALIDPOINTER;
    const ULONGLONG size = bytes_->size();
    ULONGLONG n = position_ >= size ? 0 : std::min(cb.QuadPart, size - position_);
    // A copy into a clone of ourselves may grow the shared block: hold the source bytes apart.
    std::vector<BYTE> chunk(bytes_->begin() + static_cast<std::ptrdiff_t>(position_),
                            bytes_->begin() + static_cast<std::ptrdiff_t>(position_ + n));
    // Advancing before the write matters when the target is this same stream: the copy then lands
    // after the source range instead of on top of it.
    position_ += n;
    if (read) read->QuadPart = n;
    ULONG done = 0;
    // The target may take fewer bytes than were read, so the two counts are reported separately
    // and its result is passed on.
    HRESULT hr = target->Write(chunk.data(), static_cast<ULONG>(n), &done);
    if (written) written->QuadPart = done;
    return hr;
}

HRESULT MemoryStream::Stat(STATSTG* stat, DWORD) {
    if (!stat) return STG_E_INVALIDPOINTER;
    *stat = STATSTG{};
    stat->type = STGTY_STREAM;
    stat->cbSize.QuadPart = bytes_->size();
    return S_OK;
}

// The new stream starts at the current position, and Detach hands its reference to the caller, who
// must release it.
HRESULT MemoryStream::Clone(IStream** clone) {
    if (!clone) return STG_E_INVALIDPOINTER;
    *clone = ComPtr<IStream>(new MemoryStream(bytes_, position_)).Detach();
    return S_OK;
}

}  // namespace com
