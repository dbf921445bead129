// Bitmaps embedded in records: which headers are refused, and the plain
// copy handed to the GDI calls.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/emf/DibLayout.h"
#include "platform/gdi/emf/tests/EmfBuilder.h"

namespace gdi::emf {
namespace {

using testing::Append;
using testing::Words;

// A record-like block: 8 bytes of record head, the header at 8, the colour
// table or masks behind it, the bits at bitsAt.
struct Block {
    std::vector<uint8_t> bytes;
    uint32_t bmiSize = 0, bitsAt = 0, bitsSize = 0;
    RecordView View() const { return RecordView(bytes.data(), bytes.size()); }
    DibLayout Check(uint32_t usage = 0, uint64_t rows = 0) const {
        return DibLayout::Check(View(), 8, bmiSize, bitsAt, bitsSize, usage, rows);
    }
};

Block Make(std::vector<uint32_t> header, const std::vector<uint8_t>& afterHeader,
           const std::vector<uint8_t>& bits) {
    Block b;
    b.bytes = Words({81, 0});
    for (uint32_t v : header) Append(&b.bytes, Words({v}));
    Append(&b.bytes, afterHeader);
    b.bmiSize = uint32_t(b.bytes.size() - 8);
    b.bitsAt = uint32_t(b.bytes.size());
    Append(&b.bytes, bits);
    b.bitsSize = uint32_t(bits.size());
    return b;
}

std::vector<uint32_t> Header(int32_t w, int32_t h, uint16_t bpp, uint32_t compression = 0,
                             uint32_t used = 0) {
    return {40, uint32_t(w), uint32_t(h), uint32_t(1 | (bpp << 16)), compression, 0, 0, 0, used, 0};
}

TEST(DibLayout, RefusesHeadersThatLieOrAreUnsupported) {
    const std::vector<uint8_t> bits(64, 0);
    struct Case {
        const char* what;
        std::vector<uint32_t> header;
    };
    const Case cases[] = {
        {"zero width", Header(0, 2, 24)},
        {"zero height", Header(2, 0, 24)},
        {"two planes", {40, 2, 2, uint32_t(2 | (24 << 16)), 0, 0, 0, 0, 0, 0}},
        {"three bits per pixel", Header(2, 2, 3)},
        {"run-length compressed", Header(2, 2, 8, BI_RLE8)},
        {"bit fields at 24 bits", Header(2, 2, 24, BI_BITFIELDS)},
        {"more rows than bits", Header(4, 100, 24)},
        {"beyond the pixel limit", Header(1 << 14, 1 << 13, 1)},
        {"header size beyond its block", {4000, 2, 2, uint32_t(1 | (24 << 16)), 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Block b = Make(c.header, {}, bits);
        EXPECT_FALSE(b.Check().Ok()) << c.what;
        EXPECT_FALSE(DibCopy(b.View(), b.Check()).Valid()) << c.what;
    }
    const Block fine = Make(Header(2, 2, 24), {}, bits);
    EXPECT_TRUE(fine.Check().Ok());
    EXPECT_FALSE(fine.Check(2).Ok());  // no such colour usage
    EXPECT_FALSE(DibLayout::Check(fine.View(), 8, fine.bmiSize, fine.bitsAt, 1000, 0).Ok());
}

TEST(DibLayout, RunLengthBitsAreKeptCompressedWhereAdmitted) {
    const std::vector<uint8_t> rle = {4, 1, 0, 1};  // four of colour 1, end of bitmap
    const Block b = Make(Header(4, 1, 8, BI_RLE8, 2), Words({0, 0xFFFFFF}), rle);
    auto check = [](const Block& blk, bool admit) {
        return DibLayout::Check(blk.View(), 8, blk.bmiSize, blk.bitsAt, blk.bitsSize, 0, 0, admit);
    };
    EXPECT_FALSE(b.Check().Ok());
    const DibLayout l = check(b, true);
    ASSERT_TRUE(l.Ok());
    const std::vector<uint8_t> packed = DibCopy(b.View(), l).Packed();
    ASSERT_EQ(packed.size(), 40u + 8 + rle.size());
    uint32_t compression, sizeImage;
    std::memcpy(&compression, packed.data() + 16, 4);
    std::memcpy(&sizeImage, packed.data() + 20, 4);
    EXPECT_EQ(compression, uint32_t(BI_RLE8));
    EXPECT_EQ(sizeImage, rle.size());
    EXPECT_EQ(std::vector<uint8_t>(packed.end() - 4, packed.end()), rle);
    // Top-down rows and a depth other than the compression's are refused.
    EXPECT_FALSE(check(Make(Header(4, -1, 8, BI_RLE8, 2), Words({0, 0}), rle), true).Ok());
    EXPECT_FALSE(check(Make(Header(4, 1, 4, BI_RLE8, 2), Words({0, 0}), rle), true).Ok());
    EXPECT_TRUE(check(Make(Header(4, 1, 4, BI_RLE4, 2), Words({0, 0}), rle), true).Ok());
}

TEST(DibLayout, MonochromeRowsComeTopDownInWords) {
    // 10 x 3, bottom-up rows of 4 bytes; rows of a device bitmap take 2.
    const Block b = Make(Header(10, 3, 1), Words({0x000000, 0xFFFFFF}),
                         {0x11, 0x12, 0, 0, 0x21, 0x22, 0, 0, 0x31, 0x32, 0, 0});
    const DibCopy copy(b.View(), b.Check());
    ASSERT_TRUE(copy.Valid());
    EXPECT_EQ(copy.MonoRows(), (std::vector<uint8_t>{0x31, 0x32, 0x21, 0x22, 0x11, 0x12}));
    const std::vector<uint8_t> packed = copy.Packed();
    ASSERT_EQ(packed.size(), 40u + 8 + 12);
    EXPECT_EQ(packed[40 + 4], 0xFF);  // second colour follows the first
    EXPECT_EQ(packed[48], 0x11);      // bits follow the two colours
}

TEST(DibLayout, MasksShortTablesAndPartialScansAreNormalised) {
    // 16-bit bit fields, masks behind a 40-byte header.
    const Block fields =
        Make(Header(2, 1, 16, BI_BITFIELDS), Words({0xF800, 0x07E0, 0x001F}), {1, 2, 3, 4});
    const DibCopy f(fields.View(), fields.Check());
    ASSERT_TRUE(f.Valid());
    const std::vector<uint8_t> p = f.Packed();
    ASSERT_EQ(p.size(), 40u + 12 + 4);
    uint32_t red;
    std::memcpy(&red, p.data() + 40, 4);
    EXPECT_EQ(red, 0xF800u);

    // 256 colours asked for, 2 present: the rest reads as black.
    const Block shortTable =
        Make(Header(4, 1, 8, BI_RGB, 256), Words({0x0000FF, 0x00FF00}), {0, 1, 2, 3});
    const DibLayout l = shortTable.Check();
    ASSERT_TRUE(l.Ok());
    EXPECT_EQ(l.colours, 256u);
    EXPECT_EQ(l.coloursPresent, 2u);
    EXPECT_EQ(DibCopy(shortTable.View(), l).Packed().size(), 40u + 1024 + 4);

    // SetDIBitsToDevice may carry 2 of 4 scan lines: the copy has all 4.
    const Block scans = Make(Header(1, 4, 24), {}, std::vector<uint8_t>(8, 0x7F));
    EXPECT_FALSE(scans.Check(0, 0).Ok());
    const DibLayout two = scans.Check(0, 2);
    ASSERT_TRUE(two.Ok());
    const std::vector<uint8_t> all = DibCopy(scans.View(), two).Packed();
    ASSERT_EQ(all.size(), 40u + 16);
    EXPECT_EQ(all[40 + 7], 0x7F);
    EXPECT_EQ(all[40 + 8], 0);
}

TEST(DibLayout, CoreHeadersBecomePlainOnes) {
    // A 12-byte core header (16-bit width and height, planes, depth) with a
    // table of 3-byte colours: the copy has a 40-byte header and 4-byte
    // colours, blue, green, red as they came.
    Block b;
    b.bytes = Words({81, 0, 12, 2 | (3u << 16), 1 | (1u << 16)});
    Append(&b.bytes, {0x01, 0x02, 0x03, 0x11, 0x12, 0x13});
    b.bmiSize = uint32_t(b.bytes.size() - 8);
    b.bitsAt = uint32_t(b.bytes.size());
    Append(&b.bytes, std::vector<uint8_t>(12, 0x40));
    b.bitsSize = 12;
    const DibLayout l = b.Check();
    ASSERT_TRUE(l.Ok());
    EXPECT_EQ(l.width, 2);
    EXPECT_EQ(l.height, 3);
    const std::vector<uint8_t> p = DibCopy(b.View(), l).Packed();
    ASSERT_EQ(p.size(), 40u + 8 + 12);
    uint32_t size, first, second;
    std::memcpy(&size, p.data(), 4);
    std::memcpy(&first, p.data() + 40, 4);
    std::memcpy(&second, p.data() + 44, 4);
    EXPECT_EQ(size, 40u);
    EXPECT_EQ(first, 0x030201u);
    EXPECT_EQ(second, 0x131211u);
    // A core header short of its bits is refused like any other.
    b.bitsSize = 8;
    EXPECT_FALSE(b.Check().Ok());
}

}  // namespace
}  // namespace gdi::emf
