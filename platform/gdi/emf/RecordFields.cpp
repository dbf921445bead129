/*
 * Reads point arrays and embedded bitmaps out of a record through RecordView.
 */
#include "platform/gdi/emf/RecordFields.h"

namespace gdi::emf {

std::vector<POINT> PointsAt(const RecordView& r, size_t off, uint64_t count, bool small) {
    // Allocated in full before any read, so count must already be checked against the record.
    std::vector<POINT> pts(count);
    for (uint64_t i = 0; i < count; ++i) {
        if (small) {
            // Small points are 4 bytes apart, so point 3 starts at off + 12.
            pts[i] = POINT{r.I16(off + i * 4), r.I16(off + i * 4 + 2)};
        } else {
            pts[i] = PointAt(r, off + i * 8);
        }
    }
    return pts;
}

DibCopy RecordDib(const RecordView& r, const DibFields& f, bool runLength) {
    if (r.U32(f.cbBmi) == 0) return DibCopy(r, DibLayout{});
    return DibCopy(r, DibLayout::Check(r, r.U32(f.offBmi), r.U32(f.cbBmi), r.U32(f.offBits),
                                       r.U32(f.cbBits), r.U32(f.usage), 0, runLength));
}

bool OptionalDibSound(const RecordView& r, const DibFields& f, uint32_t usage) {
    // Absent passes here, yet RecordDib() then returns a copy that is not Valid().
    if (r.U32(f.cbBmi) == 0) return true;
    return DibLayout::Check(r, r.U32(f.offBmi), r.U32(f.cbBmi), r.U32(f.offBits), r.U32(f.cbBits),
                            usage)
        .Ok();
}

}  // namespace gdi::emf
