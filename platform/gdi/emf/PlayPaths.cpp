// The records that build, change and use the path.

#include <iterator>

#include "platform/gdi/emf/EmfPlayer.h"
#include "platform/gdi/emf/RecordKind.h"

namespace gdi::emf {

namespace {

// EMR_FILLPATH, EMR_STROKEANDFILLPATH, EMR_STROKEPATH carry their bounds.
constexpr uint32_t kBoundedSize = 24;

// Wraps one GDI path call as a record handler. The path itself lives in the device context, so no
// field of the record is read, and the call's BOOL result is dropped.
template <BOOL (*kCall)(HDC)>
void Play(EmfPlayer& p, const RecordView&) {
    kCall(p.Dc());
}

constexpr Effect kState = Effect::kState, kDraws = Effect::kDraws;

// Only the three calls that paint are marked kDraws. GDI discards the path once they have used it,
// so another paint needs a new path bracket.
constexpr RecordKind kKinds[] = {
    {Emr::BeginPath, 8, nullptr, Play<BeginPath>, kState},
    {Emr::EndPath, 8, nullptr, Play<EndPath>, kState},
    {Emr::CloseFigure, 8, nullptr, Play<CloseFigure>, kState},
    {Emr::FillPath, kBoundedSize, nullptr, Play<FillPath>, kDraws},
    {Emr::StrokeAndFillPath, kBoundedSize, nullptr, Play<StrokeAndFillPath>, kDraws},
    {Emr::StrokePath, kBoundedSize, nullptr, Play<StrokePath>, kDraws},
    {Emr::FlattenPath, 8, nullptr, Play<FlattenPath>, kState},
    {Emr::WidenPath, 8, nullptr, Play<WidenPath>, kState},
    {Emr::AbortPath, 8, nullptr, Play<AbortPath>, kState},
};

}  // namespace

RecordFamily PathRecords() {
    return {kKinds, std::size(kKinds)};
}

}  // namespace gdi::emf
