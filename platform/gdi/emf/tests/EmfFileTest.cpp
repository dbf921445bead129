// The reader: which files are refused outright, which records are left out,
// and that what is accepted is what the header describes.

#include <gtest/gtest.h>

#include <set>

#include "platform/gdi/emf/EmfFile.h"
#include "platform/gdi/emf/RecordKind.h"
#include "platform/gdi/emf/tests/EmfBuilder.h"

namespace gdi::emf {
namespace {

using testing::Append;
using testing::EmfBuilder;
using testing::Poke32;
using testing::Words;

// The builder writes these numbers unchecked as the first word of a record, so a wrong one would
// put a test's body under another kind's rules.
constexpr uint32_t kRectangle = 43, kPolyline = 4, kPolyPolygon16 = 91, kExtSelectClipRgn = 75,
                   kStretchDiBits = 81, kExtTextOutW = 84, kGradientFill = 118, kCreatePalette = 49,
                   kPolyTextOutW = 97;

// The vector's size goes in as the data length, so resizing a vector is how a test truncates or
// extends a file. The error pointer may stay null.
std::unique_ptr<EmfFile> Load(const std::vector<uint8_t>& bytes, EmfError* error = nullptr) {
    return EmfFile::Load(bytes.data(), bytes.size(), error);
}

TEST(EmfFile, AcceptsAWellFormedFileAndKeepsItsRecords) {
    auto bytes = EmfBuilder(20, 10, 3).Add(kRectangle, {1, 2, 5, 6}).Finish();
    bytes.resize(bytes.size() + 12, 0xEE);  // bytes past nBytes are not part of it
    EmfError error;
    auto f = Load(bytes, &error);
    ASSERT_TRUE(f);
    EXPECT_EQ(error, EmfError::None);
    // Header, rectangle and the EOF record that Finish() adds.
    EXPECT_EQ(f->RecordCount(), 3u);
    EXPECT_EQ(f->Record(1).Type(), kRectangle);
    // Offsets count from the start of the record: 8 bytes of type and size, then left at 8, top at
    // 12 and right at 16.
    EXPECT_EQ(f->Record(1).I32(16), 5);
    EXPECT_EQ(f->Header().handles, 3);
    // Bounds are inclusive, so a width of 20 gives 19, while the frame holds the full height of
    // 10.
    EXPECT_EQ(f->Header().bounds[2], 19);
    EXPECT_EQ(f->Header().frame[3], 10);
    EXPECT_EQ(f->Bytes().size(), bytes.size() - 12);
    EXPECT_EQ(f->Dropped(), 0u);
}

TEST(EmfFile, RefusesBrokenHeadersAndFraming) {
    // 152 bytes in all: 108 of header, 24 of rectangle, 20 of EOF. Each case damages its own copy
    // in one place, so the expected error has one cause.
    const std::vector<uint8_t> good = EmfBuilder().Add(kRectangle, {0, 0, 4, 4}).Finish();
    const size_t rect = 108;  // the rectangle record follows the header
    struct Case {
        const char* what;
        size_t offset;  // where to write value; SIZE_MAX truncates to value bytes
        uint32_t value;
        EmfError error;
    };
    // Values are picked to reach one check and pass those before it: 0x7FFFFFF0 is a multiple of
    // 4, so it is refused for its reach and not its alignment. Cutting the file to 120 bytes
    // leaves nBytes at 152, hence BadLength and not a record error.
    const Case cases[] = {
        {"truncated below a header", SIZE_MAX, 60, EmfError::TooSmall},
        {"first record not a header", 0, 2, EmfError::NotHeader},
        {"bad signature", 40, 0x12345678, EmfError::BadSignature},
        {"nBytes beyond the data", 48, 4000, EmfError::BadLength},
        {"header size not a multiple of 4", 4, 90, EmfError::BadHeaderSize},
        {"header size beyond nBytes", 4, 4000, EmfError::BadHeaderSize},
        {"no handle slots", 56, 0, EmfError::BadHandleCount},
        {"no reference device", 72, 0, EmfError::BadDeviceSize},
        {"record size 0", rect + 4, 0, EmfError::BadRecordSize},
        {"record size not a multiple of 4", rect + 4, 26, EmfError::BadRecordSize},
        {"record size past the end", rect + 4, 0x7FFFFFF0, EmfError::RecordPastEnd},
        {"truncated inside a record", SIZE_MAX, uint32_t(rect + 12), EmfError::BadLength},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        if (c.offset == SIZE_MAX) {
            bytes.resize(c.value);
        } else {
            Poke32(&bytes, c.offset, c.value);
        }
        // Starts as None, so a refusal that reports no reason fails the comparison below.
        EmfError error = EmfError::None;
        EXPECT_FALSE(Load(bytes, &error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
    // Null data is refused even with a plausible size, and with nowhere to store the error.
    EXPECT_FALSE(EmfFile::Load(nullptr, 200, nullptr));
}

// Records whose counts or embedded structures claim more than they hold.
TEST(EmfFile, DropsRecordsWhoseContentsLie) {
    std::vector<uint8_t> bitmapRecord;
    {
        // StretchDIBits of a 4x4 24-bit bitmap whose bits are 16 bytes short.
        std::vector<uint8_t> b = Words({0, 0, 3, 3, 0, 0, 0, 0, 4, 4});
        Append(&b, Words({72, 40, 112, 48 - 16, 0, 0x00CC0020, 4, 4}));
        Append(&b, Words({40, 4, 4, 0x00180001, 0, 0, 0, 0, 0, 0}));
        b.resize(b.size() + 48, 0);
        bitmapRecord = b;
    }
    std::vector<uint8_t> overlongHeader = bitmapRecord;
    Poke32(&overlongHeader, 64, 0x7FFFFFFF);  // biSize beyond cbBmi
    std::vector<uint8_t> bitsOutside = bitmapRecord;
    // Bodies start after type and size, so 48 here is record offset 56. With the 32 bytes of
    // cbBits the sum is 0x100000010, which cut to 32 bits is 0x10 and would look in range.
    Poke32(&bitsOutside, 48, 0xFFFFFFF0);  // offBits wraps in 32-bit arithmetic

    struct Case {
        const char* what;
        uint32_t type;
        std::vector<uint8_t> body;
    };
    // Each body is framed correctly and lies only inside. The polygon has room for four points but
    // declares three in total against a count of 4; the region claims 1000 rectangles of 16 bytes
    // and holds one; the text claims 500 wide characters with 4 bytes left after offset 76; the
    // gradient has one vertex, so index 5 is out; the palette claims 255 entries and holds one.
    const Case cases[] = {
        // 0x20000001 points of 8 bytes wrap to 8 bytes in 32-bit arithmetic.
        {"point count overflowing 32 bits", kPolyline, Words({0, 0, 1, 1, 0x20000001, 1, 1})},
        {"polygon counts not summing to the points", kPolyPolygon16,
         Words({0, 0, 1, 1, 1, 3, 4, 0, 0, 0, 0})},
        {"region with more rectangles than bytes", kExtSelectClipRgn,
         Words({48, 5, 32, 1, 1000, 16, 0, 0, 1, 1, 0, 0, 1, 1})},
        {"bitmap with short bits", kStretchDiBits, bitmapRecord},
        {"bitmap header larger than its block", kStretchDiBits, overlongHeader},
        {"bitmap bits outside the record", kStretchDiBits, bitsOutside},
        {"text longer than the record", kExtTextOutW,
         Words({0, 0, 1, 1, 1, 0, 0, 0, 0, 500, 76, 0, 0, 0, 0, 0, 0, 0})},
        {"poly text with too many strings", kPolyTextOutW,
         Words({0, 0, 1, 1, 1, 0, 0, 0x10000000})},
        {"small text longer than the record", 108, Words({0, 0, 1000, 0x200, 1, 0, 0})},
        {"gradient vertex index out of range", kGradientFill,
         Words({0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 5})},
        {"palette with more entries than bytes", kCreatePalette, Words({1, 0x00FF0300, 0})},
        {"record shorter than its fixed part", kRectangle, Words({0, 0})},
    };
    for (const Case& c : cases) {
        // The sound rectangle behind the bad record shows that reading goes on after a drop.
        const auto bytes =
            EmfBuilder().AddBytes(c.type, c.body).Add(kRectangle, {0, 0, 2, 2}).Finish();
        auto f = Load(bytes);
        ASSERT_TRUE(f) << c.what;
        EXPECT_EQ(f->Dropped(), 1u) << c.what;
        // The header's nRecords says 4 here, so the count is of records kept. A fatal check,
        // because Record(1) is read next.
        ASSERT_EQ(f->RecordCount(), 3u) << c.what;  // header, rectangle, EOF
        EXPECT_EQ(f->Record(1).Type(), kRectangle) << c.what;
    }
}

TEST(EmfFile, KeepsSoundVariableRecordsAndStopsAtEof) {
    // The fixed part ends at 76, where the two characters start; they take 4 bytes, so the
    // advances lie at 80.
    std::vector<uint8_t> text = Words({0, 0, 1, 1, 1, 0, 0, 0, 0, 2, 76, 0, 0, 0, 0, 0, 80});
    Append(&text, Words({0x00620061, 7, 8}));  // "ab" and two advances
    // ETO_PDY with one advance per character, as some recorders write it.
    std::vector<uint8_t> pdyText = text;
    // The options field is at record offset 52. With this flag two characters would normally need
    // four advances, 16 bytes, but the 8 present must be accepted.
    Poke32(&pdyText, 52 - 8, 0x2000);
    const auto bytes = EmfBuilder()
                           .AddBytes(kExtTextOutW, text)
                           .AddBytes(kExtTextOutW, pdyText)
                           .Add(kPolyline, {0, 0, 1, 1, 2, 0, 0, 5, 5})
                           .Add(kExtSelectClipRgn, {0, 5})  // reset, no region
                           .Finish();
    std::vector<uint8_t> withTail = bytes;
    // A record after EOF inside nBytes is not played.
    const std::vector<uint8_t> tail = Words({kRectangle, 24, 0, 0, 1, 1});
    Append(&withTail, tail);
    // Without the new nBytes the tail would be mere trailing data, and the stop at EOF would go
    // untested.
    Poke32(&withTail, 48, uint32_t(withTail.size()));
    auto f = Load(withTail);
    ASSERT_TRUE(f);
    // The rectangle after EOF counts neither as dropped nor as kept, so EOF stays last, at index
    // 5.
    EXPECT_EQ(f->Dropped(), 0u);
    EXPECT_EQ(f->RecordCount(), 6u);
    EXPECT_EQ(f->Record(5).Type(), 14u);
}

// Each kind is described by exactly one family, and that description is the
// one the reader and the player find.
TEST(EmfFile, EveryRecordKindIsDescribedOnce) {
    // Shared by all families, so a type listed in two of them is caught as well as one listed
    // twice in the same table.
    std::set<uint32_t> seen;
    for (RecordFamily family : {StateRecords(), ObjectRecords(), ShapeRecords(), PathRecords(),
                                RegionRecords(), BitmapRecords(), TextRecords()}) {
        for (size_t i = 0; i < family.count; ++i) {
            const RecordKind& k = family.kinds[i];
            const uint32_t type = static_cast<uint32_t>(k.type);
            EXPECT_TRUE(seen.insert(type).second) << "record type " << type << " twice";
            // Compares addresses: the lookup must return the table entry itself, not an equal
            // copy.
            EXPECT_EQ(&KindOf(type), &k) << type;
            // Type and size alone take 8 bytes, and record sizes are multiples of 4.
            EXPECT_GE(k.fixedSize, 8u) << type;
            EXPECT_EQ(k.fixedSize % 4, 0u) << type;
        }
    }
    // An unlisted type still gets a description, with the smallest fixed size and a null play, so
    // play must be tested before use.
    EXPECT_EQ(KindOf(0xFFFF).fixedSize, 8u);
    EXPECT_EQ(KindOf(0xFFFF).play, nullptr);
}

}  // namespace
}  // namespace gdi::emf
