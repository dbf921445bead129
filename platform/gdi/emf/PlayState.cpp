// The records that set state: the header and end of file, comments, the
// metafile's mapping, the drawing modes and colours, and saved states.

#include <cmath>
#include <iterator>

#include "platform/gdi/emf/EmfPlayer.h"
#include "platform/gdi/emf/RecordFields.h"
#include "platform/gdi/emf/RecordKind.h"

namespace gdi::emf {

namespace {

// A record of one 32-bit value, or of two (a point or a size).
struct OneValue {
    // The value follows the record's type and size words, 4 bytes each, so it starts at 8 and the
    // record ends at 12.
    static constexpr uint32_t kValue = 8, kSize = 12;
};
struct TwoValues {
    static constexpr uint32_t kX = 8, kY = 12, kSize = 16;
};
// EMR_SCALEVIEWPORTEXTEX, EMR_SCALEWINDOWEXTEX.
struct ScaleExtents {
    // Two ratios, each a numerator then a denominator: four 32-bit values from 8 end at 24.
    static constexpr uint32_t kXNum = 8, kXDenom = 12, kYNum = 16, kYDenom = 20, kSize = 24;
};
// EMR_SETWORLDTRANSFORM, EMR_MODIFYWORLDTRANSFORM (which adds the mode).
struct WorldTransform {
    // Six floats take 24 bytes from offset 8, so the transform ends at 32. That is the whole of a
    // set record and the place where a modify record keeps its mode.
    static constexpr uint32_t kXform = 8, kMode = 32, kSetSize = 32, kModifySize = 36;
};
// EMR_GDICOMMENT: the data's size, then the data.
struct Comment {
    // The data starts where the fixed part ends, so a comment with no data is exactly 12 bytes
    // long.
    static constexpr uint32_t kDataSize = 8, kData = 12, kSize = 12;
};
// Smallest header the reader takes (the first record, checked by EmfFile).
constexpr uint32_t kHeaderSize = 88;
// EMR_EOF: palette entry count and offset, then the size again.
constexpr uint32_t kEofSize = 20;

// Compares the declared data size with the bytes really there: a 20-byte record may declare 8
// bytes (12 + 8 = 20) but not 9. Has() subtracts instead of adding, so a huge declared size cannot
// wrap round and pass.
bool CommentSound(const RecordView& r) {
    return r.Has(Comment::kData, r.U32(Comment::kDataSize));
}

int32_t Value(const RecordView& r) {
    return r.I32(OneValue::kValue);
}
int32_t X(const RecordView& r) {
    return r.I32(TwoValues::kX);
}
int32_t Y(const RecordView& r) {
    return r.I32(TwoValues::kY);
}

// The mapping handlers change the player's own mapping and leave the DC alone. Their rows in
// kKinds are marked kRemaps, which has the transform applied afterwards; with kState the new
// mapping would not reach the DC.
void WindowExt(EmfPlayer& p, const RecordView& r) {
    p.Mapping().SetWindowExt(X(r), Y(r));
}
void WindowOrg(EmfPlayer& p, const RecordView& r) {
    p.Mapping().SetWindowOrg(X(r), Y(r));
}
void ViewportExt(EmfPlayer& p, const RecordView& r) {
    p.Mapping().SetViewportExt(X(r), Y(r));
}
void ViewportOrg(EmfPlayer& p, const RecordView& r) {
    p.Mapping().SetViewportOrg(X(r), Y(r));
}
void MapMode(EmfPlayer& p, const RecordView& r) {
    p.Mapping().SetMapMode(Value(r));
}
void ScaleViewport(EmfPlayer& p, const RecordView& r) {
    p.Mapping().ScaleViewportExt(r.I32(ScaleExtents::kXNum), r.I32(ScaleExtents::kXDenom),
                                 r.I32(ScaleExtents::kYNum), r.I32(ScaleExtents::kYDenom));
}
void ScaleWindow(EmfPlayer& p, const RecordView& r) {
    p.Mapping().ScaleWindowExt(r.I32(ScaleExtents::kXNum), r.I32(ScaleExtents::kXDenom),
                               r.I32(ScaleExtents::kYNum), r.I32(ScaleExtents::kYDenom));
}
void SetWorld(EmfPlayer& p, const RecordView& r) {
    p.Mapping().SetWorld(XformAt(r, WorldTransform::kXform));
}
void ModifyWorld(EmfPlayer& p, const RecordView& r) {
    p.Mapping().ModifyWorld(XformAt(r, WorldTransform::kXform), r.U32(WorldTransform::kMode));
}

// From here to Layout the handlers set the DC directly, so their rows are kState and they play
// even while the mapping is unusable.
void BrushOrg(EmfPlayer& p, const RecordView& r) {
    SetBrushOrgEx(p.Dc(), X(r), Y(r), nullptr);
}
void MapperFlags(EmfPlayer& p, const RecordView& r) {
    SetMapperFlags(p.Dc(), r.U32(OneValue::kValue));
}
void BkMode(EmfPlayer& p, const RecordView& r) {
    SetBkMode(p.Dc(), Value(r));
}
void PolyFillMode(EmfPlayer& p, const RecordView& r) {
    SetPolyFillMode(p.Dc(), Value(r));
}
void Rop2(EmfPlayer& p, const RecordView& r) {
    SetROP2(p.Dc(), Value(r));
}
void StretchMode(EmfPlayer& p, const RecordView& r) {
    SetStretchBltMode(p.Dc(), Value(r));
}
void TextAlign(EmfPlayer& p, const RecordView& r) {
    SetTextAlign(p.Dc(), r.U32(OneValue::kValue));
}
// The word is passed on as a COLORREF, red in the low byte: 0x000000FF is pure red.
void TextColor(EmfPlayer& p, const RecordView& r) {
    SetTextColor(p.Dc(), r.U32(OneValue::kValue));
}
void BkColor(EmfPlayer& p, const RecordView& r) {
    SetBkColor(p.Dc(), r.U32(OneValue::kValue));
}
void ArcDirection(EmfPlayer& p, const RecordView& r) {
    SetArcDirection(p.Dc(), Value(r));
}
void MiterLimit(EmfPlayer& p, const RecordView& r) {
    // Written as an integer by some recorders and as a float by others.
    const uint32_t raw = r.U32(OneValue::kValue);
    // The size of the raw word tells the two forms apart. A raw 10 is below 0x10000 and becomes
    // 10.0, while 10.0 stored as a float is 0x41200000 and is read as one. No usable float is
    // lost, since bit patterns below 0x10000 are tiny fractions.
    const float limit = raw < 0x10000u ? static_cast<float>(raw) : r.F32(OneValue::kValue);
    // NaN, infinity and anything under 1, such as a raw 0, leave the DC's current limit in place.
    if (std::isfinite(limit) && limit >= 1.0f) SetMiterLimit(p.Dc(), limit, nullptr);
}
// The pair is not a point here: the first value is the total extra space, the second the number of
// break characters sharing it.
void TextJustification(EmfPlayer& p, const RecordView& r) {
    SetTextJustification(p.Dc(), X(r), Y(r));
}
void Layout(EmfPlayer& p, const RecordView& r) {
    SetLayout(p.Dc(), r.U32(OneValue::kValue));
}
void Save(EmfPlayer& p, const RecordView&) {
    p.Save();
}
// The value must be read as signed: a stored 0xFFFFFFFF reaches Restore() as -1, a level relative
// to the current one.
void Restore(EmfPlayer& p, const RecordView& r) {
    p.Restore(Value(r));
}

constexpr Effect kState = Effect::kState, kRemaps = Effect::kRemaps;

// Each row gives the type, fixed size, check, handler and effect. A handler may read its fixed
// fields without testing because the size covers them. Rows with a null handler are still listed
// so that their own minimum size, and the comment's check, apply in place of the 8-byte default
// for unknown kinds. Row order is free, as KindOf() indexes by type.
constexpr RecordKind kKinds[] = {
    {Emr::Header, kHeaderSize, nullptr, nullptr, kState},
    {Emr::Eof, kEofSize, nullptr, nullptr, kState},
    {Emr::GdiComment, Comment::kSize, CommentSound, nullptr, kState},
    {Emr::SetWindowExtEx, TwoValues::kSize, nullptr, WindowExt, kRemaps},
    {Emr::SetWindowOrgEx, TwoValues::kSize, nullptr, WindowOrg, kRemaps},
    {Emr::SetViewportExtEx, TwoValues::kSize, nullptr, ViewportExt, kRemaps},
    {Emr::SetViewportOrgEx, TwoValues::kSize, nullptr, ViewportOrg, kRemaps},
    {Emr::SetMapMode, OneValue::kSize, nullptr, MapMode, kRemaps},
    {Emr::ScaleViewportExtEx, ScaleExtents::kSize, nullptr, ScaleViewport, kRemaps},
    {Emr::ScaleWindowExtEx, ScaleExtents::kSize, nullptr, ScaleWindow, kRemaps},
    {Emr::SetWorldTransform, WorldTransform::kSetSize, nullptr, SetWorld, kRemaps},
    {Emr::ModifyWorldTransform, WorldTransform::kModifySize, nullptr, ModifyWorld, kRemaps},
    {Emr::SetBrushOrgEx, TwoValues::kSize, nullptr, BrushOrg, kState},
    {Emr::SetMapperFlags, OneValue::kSize, nullptr, MapperFlags, kState},
    {Emr::SetBkMode, OneValue::kSize, nullptr, BkMode, kState},
    {Emr::SetPolyFillMode, OneValue::kSize, nullptr, PolyFillMode, kState},
    {Emr::SetRop2, OneValue::kSize, nullptr, Rop2, kState},
    {Emr::SetStretchBltMode, OneValue::kSize, nullptr, StretchMode, kState},
    {Emr::SetTextAlign, OneValue::kSize, nullptr, TextAlign, kState},
    {Emr::SetTextColor, OneValue::kSize, nullptr, TextColor, kState},
    {Emr::SetBkColor, OneValue::kSize, nullptr, BkColor, kState},
    {Emr::SetArcDirection, OneValue::kSize, nullptr, ArcDirection, kState},
    {Emr::SetMiterLimit, OneValue::kSize, nullptr, MiterLimit, kState},
    {Emr::SetTextJustification, TwoValues::kSize, nullptr, TextJustification, kState},
    {Emr::SetLayout, OneValue::kSize, nullptr, Layout, kState},
    {Emr::SetIcmMode, OneValue::kSize, nullptr, nullptr, kState},
    {Emr::SaveDc, 8, nullptr, Save, kState},
    {Emr::RestoreDc, OneValue::kSize, nullptr, Restore, kState},
};

}  // namespace

// Hands out a pointer into a table of static lifetime, so KindOf()'s index can keep the addresses
// of its rows.
RecordFamily StateRecords() {
    return {kKinds, std::size(kKinds)};
}

}  // namespace gdi::emf
