#pragma once
// An enhanced metafile accepted by the reader: a private copy of the bytes
// and the offsets of the records that passed every check. Framing faults
// (a record of size 0, not a multiple of 4, or running past the end) and a
// bad header reject the whole file; a record whose contents lie (counts
// beyond its bytes, a bitmap header that does not fit) is left out, so the
// rest of the picture still plays. Nothing that reaches the player can make
// it read outside the copy.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/emf/RecordView.h"

namespace gdi::emf {

enum class EmfError {
    None,
    TooSmall,
    NotHeader,
    BadSignature,
    BadHeaderSize,
    BadLength,
    BadHandleCount,
    BadDeviceSize,
    BadRecordSize,
    RecordPastEnd,
};

struct EmfHeaderInfo {
    int32_t bounds[4] = {};  // device units, inclusive
    int32_t frame[4] = {};   // .01 mm, inclusive
    uint32_t bytes = 0;
    uint32_t records = 0;
    uint16_t handles = 0;
    int32_t device[2] = {};       // reference device in pixels
    int32_t millimeters[2] = {};  // and in millimetres
    uint32_t headerSize = 0;
};

class EmfFile {
  public:
    static std::unique_ptr<EmfFile> Load(const uint8_t* data, size_t size, EmfError* error);

    const EmfHeaderInfo& Header() const { return header_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    size_t RecordCount() const { return records_.size(); }
    RecordView Record(size_t i) const { return RecordView(bytes_.data() + records_[i], sizes_[i]); }
    // Records left out because their contents did not check out.
    size_t Dropped() const { return dropped_; }

  private:
    EmfHeaderInfo header_;
    std::vector<uint8_t> bytes_;
    std::vector<uint32_t> records_;  // offsets of the sound records, header first
    std::vector<uint32_t> sizes_;
    size_t dropped_ = 0;
};

// True when a record has its kind's fixed size and every count and offset
// inside it fits its bytes (RecordKind). Kinds we do not know are sound.
bool RecordIsSound(const RecordView& r);

}  // namespace gdi::emf
