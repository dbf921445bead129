#pragma once
// Fields that many record kinds share, read from a record at a named offset:
// points, rectangles, transforms, point arrays, and the five fields that
// place an embedded bitmap.

#include <cstdint>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/emf/Affine.h"
#include "platform/gdi/emf/DibLayout.h"
#include "platform/gdi/emf/RecordView.h"

namespace gdi::emf {

inline POINT PointAt(const RecordView& r, size_t off) {
    return POINT{r.I32(off), r.I32(off + 4)};
}

inline RECT RectAt(const RecordView& r, size_t off) {
    return RECT{r.I32(off), r.I32(off + 4), r.I32(off + 8), r.I32(off + 12)};
}

inline Affine XformAt(const RecordView& r, size_t off) {
    return Affine{r.F32(off),      r.F32(off + 4),  r.F32(off + 8),
                  r.F32(off + 12), r.F32(off + 16), r.F32(off + 20)};
}

// `count` points of 32-bit or (small) 16-bit coordinates.
std::vector<POINT> PointsAt(const RecordView& r, size_t off, uint64_t count, bool small);

// Offsets of the fields that place an embedded bitmap: its colour usage,
// the offset and size of its header, and the offset and size of its bits.
struct DibFields {
    uint32_t usage, offBmi, cbBmi, offBits, cbBits;
};

// The bitmap as the fields place it, checked; an absent one (no header
// bytes) is not Valid().
DibCopy RecordDib(const RecordView& r, const DibFields& f, bool runLength = false);
// True when the bitmap is absent or sound, its colours taken as `usage`.
bool OptionalDibSound(const RecordView& r, const DibFields& f, uint32_t usage);

}  // namespace gdi::emf
