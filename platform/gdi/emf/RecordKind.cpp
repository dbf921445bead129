/*
 * Finds a record type's description in a table gathered from the family lists.
 */
#include "platform/gdi/emf/RecordKind.h"

#include <array>

namespace gdi::emf {

namespace {

// Record types run below 128; the table is indexed by them directly.
constexpr uint32_t kTypes = 128;

struct Index {
    std::array<const RecordKind*, kTypes> byType{};
    Index() {
        for (RecordFamily family : {StateRecords(), ObjectRecords(), ShapeRecords(), PathRecords(),
                                    RegionRecords(), BitmapRecords(), TextRecords()}) {
            for (size_t i = 0; i < family.count; ++i) {
                const RecordKind& k = family.kinds[i];
                // Stores the row's address, not a copy; if two rows share a type, the later one
                // wins.
                byType[static_cast<uint32_t>(k.type)] = &k;
            }
        }
    }
};

}  // namespace

const RecordKind& KindOf(uint32_t type) {
    // Built on the first call, then shared.
    static const Index index;
    static constexpr RecordKind kUnknown{Emr{0}, 8, nullptr, nullptr, Effect::kState};
    // The range test comes first; gaps in the table are null and also give kUnknown.
    const RecordKind* k = type < kTypes ? index.byType[type] : nullptr;
    return k ? *k : kUnknown;
}

}  // namespace gdi::emf
