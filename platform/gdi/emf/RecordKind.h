#pragma once
// One description per record kind, shared by the file check and the player:
// the fixed size every record of the kind has, the check of its variable
// part (counts, strings, embedded bitmaps and regions against the record's
// bytes), and the handler that plays it. The descriptions live with their
// handlers, one file per family of records (Play*.cpp), each with the named
// offsets of its records; KindOf() finds them by record type.

#include <cstddef>
#include <cstdint>

#include "platform/gdi/emf/EmrType.h"
#include "platform/gdi/emf/RecordView.h"

namespace gdi::emf {

class EmfPlayer;

// What playing a record does to the rest of playback.
enum class Effect : uint8_t {
    kState,   // sets state; played whatever the mapping
    kDraws,   // draws or clips with the mapping: skipped while it is unusable
    kRemaps,  // changes the metafile's mapping: the transform is applied after it
};

struct RecordKind {
    Emr type;
    uint32_t fixedSize;                           // bytes every record of the kind has
    bool (*sound)(const RecordView&);             // its variable part fits; null: none
    void (*play)(EmfPlayer&, const RecordView&);  // null: nothing to play
    Effect effect;
};

// The description of `type`; a kind we do not know is 8 bytes with nothing
// to check or play.
const RecordKind& KindOf(uint32_t type);

// Each family's descriptions, defined next to its handlers.
struct RecordFamily {
    const RecordKind* kinds;
    size_t count;
};
RecordFamily StateRecords();
RecordFamily ObjectRecords();
RecordFamily ShapeRecords();
RecordFamily PathRecords();
RecordFamily RegionRecords();
RecordFamily BitmapRecords();
RecordFamily TextRecords();

}  // namespace gdi::emf
