/*
 * Turns a block of bytes into an EmfFile or refuses it with an EmfError. Load checks the header
 * fields first, then walks the records from offset 0 in its own copy, passing each to
 * RecordIsSound. Offsets and sizes of the accepted records go into two vectors that share an
 * index, which Record relies on.
 */
#include "platform/gdi/emf/EmfFile.h"

#include "platform/gdi/emf/RecordKind.h"

namespace gdi::emf {

namespace {

constexpr uint32_t kSignature = 0x464D4520;  // " EMF"

}  // namespace

bool RecordIsSound(const RecordView& r) {
    const RecordKind& kind = KindOf(r.Type());
    // The size test has to come first: the kind's own check reads fixed offsets, for example a
    // blit's bitmap fields below byte 100.
    if (r.Size() < kind.fixedSize) return false;
    return !kind.sound || kind.sound(r);
}

std::unique_ptr<EmfFile> EmfFile::Load(const uint8_t* data, size_t size, EmfError* error) {
    auto fail = [&](EmfError e) {
        if (error) *error = e;
        return std::unique_ptr<EmfFile>();
    };
    const uint32_t kMinHeader = KindOf(static_cast<uint32_t>(Emr::Header)).fixedSize;
    if (data == nullptr || size < kMinHeader) return fail(EmfError::TooSmall);
    const RecordView head(data, size);
    if (head.U32(0) != static_cast<uint32_t>(Emr::Header)) return fail(EmfError::NotHeader);
    if (head.U32(40) != kSignature) return fail(EmfError::BadSignature);
    const uint32_t headerSize = head.U32(4);
    const uint32_t bytes = head.U32(48);
    // Bytes beyond the declared length are tolerated: with 200 given and 160 declared, only the
    // first 160 are copied.
    if (bytes > size || bytes < kMinHeader) return fail(EmfError::BadLength);
    if (headerSize < kMinHeader || headerSize % 4 != 0 || headerSize > bytes) {
        return fail(EmfError::BadHeaderSize);
    }
    const uint16_t handles = head.U16(56);
    if (handles == 0) return fail(EmfError::BadHandleCount);
    EmfHeaderInfo h;
    for (int i = 0; i < 4; ++i) {
        h.bounds[i] = head.I32(8 + 4 * i);
        h.frame[i] = head.I32(24 + 4 * i);
    }
    h.bytes = bytes;
    h.records = head.U32(52);
    h.handles = handles;
    h.device[0] = head.I32(72);
    h.device[1] = head.I32(76);
    h.millimeters[0] = head.I32(80);
    h.millimeters[1] = head.I32(84);
    h.headerSize = headerSize;
    // EmfPlayer::Begin divides by the millimetres and scales by the pixels, so neither may be zero
    // or negative.
    if (h.device[0] <= 0 || h.device[1] <= 0 || h.millimeters[0] <= 0 || h.millimeters[1] <= 0) {
        return fail(EmfError::BadDeviceSize);
    }

    auto file = std::make_unique<EmfFile>();
    file->header_ = h;
    file->bytes_.assign(data, data + bytes);
    const uint8_t* base = file->bytes_.data();
    uint64_t off = 0;
    while (off < bytes) {
        if (bytes - off < 8) return fail(EmfError::RecordPastEnd);
        const RecordView at(base + off, bytes - off);
        const uint32_t type = at.U32(0);
        const uint32_t recSize = at.U32(4);
        // A record of size 0 would leave off unchanged and the loop would never end.
        if (recSize < 8 || recSize % 4 != 0) return fail(EmfError::BadRecordSize);
        if (recSize > bytes - off) return fail(EmfError::RecordPastEnd);
        const RecordView rec(base + off, recSize);
        // Only the first record is the header; a later one is ignored.
        const bool misplacedHeader = off != 0 && type == static_cast<uint32_t>(Emr::Header);
        if (!misplacedHeader && RecordIsSound(rec)) {
            file->records_.push_back(static_cast<uint32_t>(off));
            file->sizes_.push_back(recSize);
        } else {
            ++file->dropped_;
        }
        off += recSize;
        // An end record stops the walk even if it was dropped; without one, the walk ends when off
        // reaches bytes exactly.
        if (type == static_cast<uint32_t>(Emr::Eof)) break;
    }
    if (error) *error = EmfError::None;
    return file;
}

}  // namespace gdi::emf
