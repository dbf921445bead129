// EMF_render through its native path (a target DC) and its Java path (a
// stand-in JNI environment that provides the array calls it makes).

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "pixmeld/CDIB.h"
#include "pixmeld/PinnedDib.h"
#include "pixmeld/Pixmeld.h"
#include "platform/gdi/emf/tests/EmfBuilder.h"

namespace {

using gdi::emf::testing::EmfBuilder;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBackground = RGB(0x40, 0x80, 0xC0);
constexpr COLORREF kUntouched = RGB(1, 2, 3);
constexpr uint32_t kCreatePen = 38, kCreateBrush = 39, kSelect = 37, kRectangle = 43;

// An 8 x 8 picture with a red rectangle (outline and fill) over the given box.
std::vector<uint8_t> RedBox(int l, int t, int r, int b) {
    return EmfBuilder(8, 8, 3)
        .Add(kCreatePen, {1, 0, 0, 0, kRed})
        .Add(kCreateBrush, {2, 0, kRed, 0})
        .Add(kSelect, {1})
        .Add(kSelect, {2})
        .Add(kRectangle, {uint32_t(l), uint32_t(t), uint32_t(r), uint32_t(b)})
        .Finish();
}

// A target bitmap filled with kUntouched.
struct Target {
    pixmeld::CDIB dib;
    int width, height;
    Target(int w, int h) : width(w), height(h) {
        EXPECT_TRUE(dib.Create(w, h, 24));
        HBRUSH b = CreateSolidBrush(kUntouched);
        RECT all{0, 0, w, h};
        FillRect(dib.Dc(), &all, b);
        DeleteObject(b);
    }
    COLORREF At(int x, int y) const {
        const size_t stride = (size_t(width) * 3 + 3) / 4 * 4;
        const auto* p =
            static_cast<const uint8_t*>(dib.Bits()) + size_t(height - 1 - y) * stride + x * 3;
        return RGB(p[2], p[1], p[0]);
    }
};

jbyteArray Render(HDC target, const std::vector<uint8_t>& emf, RECT src, RECT dst,
                  JNIEnv* env = nullptr) {
    return EMF_render(env, target, emf.data(), UINT(emf.size()), src, dst, RECT{0, 0, 8, 8},
                      kBackground);
}

TEST(EmfRender, NativeCallDrawsIntoTheTargetAndReturnsNull) {
    Target t(8, 8);
    EXPECT_EQ(Render(t.dib.Dc(), RedBox(2, 2, 6, 6), {0, 0, 8, 8}, {0, 0, 8, 8}), nullptr);
    EXPECT_EQ(t.At(2, 2), kRed);
    EXPECT_EQ(t.At(5, 5), kRed);
    EXPECT_EQ(t.At(1, 1), kBackground);
    EXPECT_EQ(t.At(6, 6), kRed);  // playback draws rectangles with their right and bottom edges
    EXPECT_EQ(t.At(7, 7), kBackground);
}

TEST(EmfRender, SourceWindowMagnifiesShrinksAndFlips) {
    struct Case {
        const char* what;
        RECT src;
        POINT red, background;
    };
    const Case cases[] = {
        {"half the picture magnifies it", {0, 0, 4, 4}, {6, 6}, {7, 7}},
        {"twice the picture shrinks it", {0, 0, 16, 16}, {1, 1}, {3, 3}},
        {"negative width mirrors it", {8, 0, 0, 8}, {6, 1}, {1, 1}},
        {"negative height flips it", {0, 8, 8, 0}, {1, 6}, {1, 1}},
    };
    for (const Case& c : cases) {
        Target t(8, 8);
        Render(t.dib.Dc(), RedBox(0, 0, 3, 3), c.src, {0, 0, 8, 8});
        EXPECT_EQ(t.At(c.red.x, c.red.y), kRed) << c.what;
        EXPECT_EQ(t.At(c.background.x, c.background.y), kBackground) << c.what;
    }
}

TEST(EmfRender, DestinationOffsetKeepsTheLeadingBandsInTheBackground) {
    // The bitmap is destination-sized, but the clip is the destination
    // rectangle in the bitmap's own pixels: its first 2 columns and 3 rows
    // stay background, and the bitmap lands on the target at 2,3.
    Target t(10, 11);
    Render(t.dib.Dc(), RedBox(0, 0, 8, 8), {0, 0, 8, 8}, {2, 3, 10, 11});
    EXPECT_EQ(t.At(1, 1), kUntouched);
    EXPECT_EQ(t.At(2 + 1, 3 + 2), kBackground);  // bitmap column 1, row 2
    EXPECT_EQ(t.At(2 + 2, 3 + 3), kRed);
    EXPECT_EQ(t.At(9, 10), kRed);
}

// An 8 x 8 picture of a red box and a hatched one: the hatch is aligned to
// the bitmap's own origin.
std::vector<uint8_t> HatchedBoxes() {
    return EmfBuilder(8, 8, 4)
        .Add(kCreatePen, {1, 0, 0, 0, kRed})
        .Add(kCreateBrush, {2, 0, kRed, 0})
        .Add(kCreateBrush, {3, 2, RGB(0, 0, 255), 5})
        .Add(kSelect, {1})
        .Add(kSelect, {2})
        .Add(kRectangle, {1, 1, 4, 4})
        .Add(kSelect, {3})
        .Add(kRectangle, {3, 2, 8, 8})
        .Finish();
}

bool SameBytes(const Target& a, const Target& b) {
    return std::memcmp(a.dib.Bits(), b.dib.Bits(), a.dib.ImageSize()) == 0;
}

// A native caller's plain 24-bit bitmap is played into directly; it must end
// up with exactly the bytes of the off-screen bitmap copied there, which is
// what a target with a clip region still gets (here one over all of it).
TEST(EmfRender, PlayingIntoTheTargetGivesTheBytesOfTheCopy) {
    struct Case {
        const char* what;
        RECT src, dst;
        POINT targetOrigin;
    };
    const Case cases[] = {
        {"the picture as recorded", {0, 0, 8, 8}, {0, 0, 8, 8}, {0, 0}},
        {"magnified, at an offset", {0, 0, 5, 5}, {2, 3, 11, 12}, {0, 0}},
        {"mirrored and flipped", {8, 8, 0, 0}, {1, 0, 10, 9}, {0, 0}},
        {"shrunk onto a shifted target", {0, 0, 16, 16}, {0, 0, 7, 7}, {3, 2}},
        {"an empty source window leaves the bitmap black", {0, 0, 0, 8}, {1, 1, 9, 9}, {0, 0}},
    };
    for (const Case& c : cases) {
        Target direct(12, 12), copied(12, 12);
        SetViewportOrgEx(direct.dib.Dc(), c.targetOrigin.x, c.targetOrigin.y, nullptr);
        SetViewportOrgEx(copied.dib.Dc(), c.targetOrigin.x, c.targetOrigin.y, nullptr);
        HRGN all = CreateRectRgn(0, 0, 12, 12);
        SelectClipRgn(copied.dib.Dc(), all);
        DeleteObject(all);
        Render(direct.dib.Dc(), HatchedBoxes(), c.src, c.dst);
        Render(copied.dib.Dc(), HatchedBoxes(), c.src, c.dst);
        EXPECT_TRUE(SameBytes(direct, copied)) << c.what;
        EXPECT_NE(
            direct.At(c.dst.right - 1 + c.targetOrigin.x, c.dst.bottom - 1 + c.targetOrigin.y),
            kUntouched)
            << c.what;
    }
    // The target's clip region still keeps the copy out of it.
    Target t(8, 8);
    HRGN left = CreateRectRgn(0, 0, 4, 8);
    SelectClipRgn(t.dib.Dc(), left);
    DeleteObject(left);
    Render(t.dib.Dc(), RedBox(0, 0, 8, 8), {0, 0, 8, 8}, {0, 0, 8, 8});
    EXPECT_EQ(t.At(3, 3), kRed);
    EXPECT_EQ(t.At(4, 3), kUntouched);
}

TEST(EmfRender, FailuresReturnNullAndDrawNothing) {
    const auto emf = RedBox(0, 0, 8, 8);
    const std::vector<uint8_t> junk(200, 0x41);
    struct Case {
        const char* what;
        const std::vector<uint8_t>* bytes;
        RECT dst;
    };
    const Case cases[] = {
        {"zero width", &emf, {0, 0, 0, 8}},
        {"zero height", &emf, {0, 4, 8, 4}},
        {"inverted", &emf, {8, 0, 0, 8}},
        {"100000 x 100000 is beyond the size limit", &emf, {0, 0, 100000, 100000}},
        {"one column past 2^28 pixels", &emf, {0, 0, 16385, 16384}},
        {"no metafile", &junk, {0, 0, 8, 8}},
    };
    for (const Case& c : cases) {
        Target t(8, 8);
        EXPECT_EQ(Render(t.dib.Dc(), *c.bytes, {0, 0, 8, 8}, c.dst), nullptr) << c.what;
        EXPECT_EQ(t.At(0, 0), kUntouched) << c.what;
        EXPECT_EQ(t.At(7, 7), kUntouched) << c.what;
    }
}

// The JNI entry saturates a Java caller's doubles to the 32-bit limits, so
// every rectangle can reach them; extents that do not fit 32 bits are refused
// before anything is made, and the rest draws without overflowing.
TEST(EmfRender, SaturatedRectanglesAreRefusedOrDrawnWithoutOverflow) {
    constexpr LONG kMin = INT32_MIN, kMax = INT32_MAX;
    struct Case {
        const char* what;
        RECT src, dst, page;
        bool drawn;
    };
    const RECT pic{0, 0, 8, 8};
    const Case cases[] = {
        {"source spanning the whole range", {kMin, kMin, kMax, kMax}, pic, pic, false},
        {"source mirrored across the whole range", {kMax, 0, kMin, 8}, pic, pic, false},
        {"source flipped across the whole range", {0, kMax, 8, kMin}, pic, pic, false},
        {"destination spanning the whole range", pic, {kMin, 0, kMax, 8}, pic, false},
        {"destination height spanning it", pic, {0, kMin, 8, kMax}, pic, false},
        {"source of the largest width", {0, 0, kMax, kMax}, pic, pic, true},
        {"source of the largest width, below zero", {kMin, kMin, -1, -1}, pic, pic, true},
        {"source of the most negative width", {kMax, kMax, 0, 0}, pic, pic, true},
        {"page spanning the whole range", pic, pic, {kMin, kMin, kMax, kMax}, true},
    };
    for (const Case& c : cases) {
        Target t(8, 8);
        EXPECT_EQ(EMF_render(nullptr, t.dib.Dc(), RedBox(2, 2, 6, 6).data(),
                             UINT(RedBox(2, 2, 6, 6).size()), c.src, c.dst, c.page, kBackground),
                  nullptr)
            << c.what;
        EXPECT_EQ(t.At(7, 7) != kUntouched, c.drawn) << c.what;
    }
}

// The calls EMF_render makes on a JNI environment, over plain vectors. No
// other call may come while an array is pinned. A pin may move the array
// first, as a collector may between two pins (the old bytes are freed, so a
// stale pointer into them is caught), or hand out a copy, as a VM that
// cannot pin does.
struct FakeJava {
    enum class Pin { InPlace, Moved, Copied };
    JNINativeInterface_ table{};
    JNIEnv env{};
    std::vector<std::vector<jbyte>> arrays;
    bool refuse = false, refusePin = false;
    Pin pin = Pin::InPlace;
    int pinsLeft = -1;  // pins granted before it runs out of memory; -1: no end
    std::unique_ptr<jbyte[]> copy;
    int pinned = 0, pins = 0, dropped = 0;

    FakeJava() {
        table.NewByteArray = &NewByteArray;
        table.SetByteArrayRegion = &SetByteArrayRegion;
        table.GetArrayLength = &GetArrayLength;
        table.GetPrimitiveArrayCritical = &GetPrimitiveArrayCritical;
        table.ReleasePrimitiveArrayCritical = &ReleasePrimitiveArrayCritical;
        table.DeleteLocalRef = &DeleteLocalRef;
        table.ExceptionCheck = &ExceptionCheck;
        env.functions = &table;
        current = this;
    }
    static FakeJava* current;
    static std::vector<jbyte>& Of(jobject a) {
        return current->arrays.at(reinterpret_cast<size_t>(a) - 1);
    }
    static jbyteArray JNICALL NewByteArray(JNIEnv*, jsize n) {
        EXPECT_EQ(current->pinned, 0);
        if (current->refuse) return nullptr;
        current->arrays.emplace_back(size_t(n));
        return reinterpret_cast<jbyteArray>(current->arrays.size());  // 1-based index
    }
    static void JNICALL SetByteArrayRegion(JNIEnv*, jbyteArray a, jsize start, jsize n,
                                           const jbyte* from) {
        EXPECT_EQ(current->pinned, 0);
        auto& v = Of(a);
        ASSERT_LE(size_t(start) + size_t(n), v.size());
        std::memcpy(v.data() + start, from, size_t(n));
    }
    static jsize JNICALL GetArrayLength(JNIEnv*, jarray a) {
        EXPECT_EQ(current->pinned, 0);
        return jsize(Of(a).size());
    }
    static void* JNICALL GetPrimitiveArrayCritical(JNIEnv*, jarray a, jboolean* isCopy) {
        EXPECT_EQ(current->pinned, 0);
        if (isCopy) *isCopy = current->pin == Pin::Copied ? JNI_TRUE : JNI_FALSE;
        if (current->refusePin || current->pinsLeft == 0) return nullptr;
        if (current->pinsLeft > 0) --current->pinsLeft;
        ++current->pinned;
        ++current->pins;
        auto& v = Of(a);
        if (current->pin == Pin::Moved) std::vector<jbyte>(v).swap(v);
        if (current->pin != Pin::Copied) return v.data();
        current->copy.reset(new jbyte[v.size()]);
        std::memcpy(current->copy.get(), v.data(), v.size());
        return current->copy.get();
    }
    static void JNICALL ReleasePrimitiveArrayCritical(JNIEnv*, jarray a, void* bytes, jint mode) {
        EXPECT_EQ(mode, 0);
        if (current->pin == Pin::Copied) {
            EXPECT_EQ(bytes, current->copy.get());
            std::memcpy(Of(a).data(), bytes, Of(a).size());
            current->copy.reset();
        } else {
            EXPECT_EQ(bytes, Of(a).data());
        }
        --current->pinned;
    }
    static jboolean JNICALL ExceptionCheck(JNIEnv*) { return JNI_FALSE; }
    static void JNICALL DeleteLocalRef(JNIEnv*, jobject) {
        EXPECT_EQ(current->pinned, 0);
        ++current->dropped;
    }
};
FakeJava* FakeJava::current = nullptr;

TEST(EmfRender, JavaCallerGetsThePackedDib) {
    FakeJava java;
    const RECT dst{0, 0, 5, 3};  // rows of 15 bytes padded to 16
    jbyteArray a = Render(nullptr, RedBox(0, 0, 8, 8), {0, 0, 8, 8}, dst, &java.env);
    ASSERT_NE(a, nullptr);
    const auto& dib = java.arrays.at(reinterpret_cast<size_t>(a) - 1);
    ASSERT_EQ(dib.size(), 40u + ((5 * 24 + 31) / 32 * 4) * 3);
    BITMAPINFOHEADER h;
    std::memcpy(&h, dib.data(), sizeof(h));
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 5);
    EXPECT_EQ(h.biHeight, 3);
    EXPECT_EQ(h.biBitCount, 24);
    EXPECT_EQ(h.biSizeImage, 48u);
    // The bottom row comes first, blue-green-red.
    EXPECT_EQ(uint8_t(dib[40]), 0);
    EXPECT_EQ(uint8_t(dib[42]), 255);

    EXPECT_EQ(java.pins, 1);  // drawn into the array itself
    EXPECT_EQ(java.pinned, 0);

    // Where the array cannot be pinned the picture is copied in: the same
    // bytes, also where the background does not reach (an empty source
    // window leaves a new bitmap black, as a new array is).
    for (RECT src : {RECT{0, 0, 8, 8}, RECT{0, 0, 0, 8}}) {
        java.refusePin = false;
        jbyteArray pinned = Render(nullptr, HatchedBoxes(), src, {1, 2, 9, 9}, &java.env);
        java.refusePin = true;
        jbyteArray copied = Render(nullptr, HatchedBoxes(), src, {1, 2, 9, 9}, &java.env);
        ASSERT_TRUE(pinned && copied);
        EXPECT_EQ(FakeJava::Of(pinned), FakeJava::Of(copied));
    }
    EXPECT_EQ(java.dropped, 2);  // the arrays that could not be pinned
    EXPECT_EQ(java.pinned, 0);

    java.refuse = true;
    EXPECT_EQ(Render(nullptr, RedBox(0, 0, 8, 8), {0, 0, 8, 8}, dst, &java.env), nullptr);
}

// Drawn into a Java array that is let go and pinned again every few records
// (some forty times a picture), each public picture comes out byte for byte
// as in one go into a bitmap of its own: also where the array moves between
// records or the VM copies it, and whatever the records read back (a flood
// fill, ROPs and blends of what lies below, text over a picture).
TEST(PinnedDib, DrawsAsInOneGoWhileTheArrayMovesBetweenRecords) {
    const std::string dir = std::string(PIXMELD_CORPUS_DIR) + "/emf/";
    FakeJava java;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        HENHMETAFILE emf = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
        ASSERT_NE(emf, nullptr) << entry.path();
        ENHMETAHEADER header{};
        GetEnhMetaFileHeader(emf, sizeof header, &header);
        const RECT bounds = header.rclBounds;
        const int w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
        auto prepare = [&](HDC dc) {
            SetMapMode(dc, MM_ANISOTROPIC);
            SetWindowOrgEx(dc, bounds.left, bounds.top, nullptr);
            SetWindowExtEx(dc, w, h, nullptr);
            SetViewportExtEx(dc, w, h, nullptr);
            FillRect(dc, &bounds, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        };
        pixmeld::CDIB whole;
        ASSERT_TRUE(whole.Create(w, h, 24));
        prepare(whole.Dc());
        PlayEnhMetaFile(whole.Dc(), emf, &bounds);

        for (FakeJava::Pin mode : {FakeJava::Pin::Moved, FakeJava::Pin::Copied}) {
            java.pin = mode;
            java.pins = 0;
            jbyteArray array = java.env.NewByteArray(jsize(40 + whole.ImageSize()));
            const int every = int(header.nRecords / 40) + 1;
            pixmeld::PinnedDib pinned(pixmeld::PinnedDib::Clock::duration::zero(), every);
            ASSERT_TRUE(pinned.Open(&java.env, array, w, h));
            prepare(pinned.Dc());
            EXPECT_TRUE(pinned.Play(emf, bounds));
            pinned.Release();
            EXPECT_EQ(java.pinned, 0);
            // Pinned again after each record, unless the VM copies the array.
            EXPECT_EQ(java.pins > 1, mode == FakeJava::Pin::Moved) << entry.path();
            const auto& dib = FakeJava::Of(array);
            EXPECT_EQ(std::memcmp(dib.data() + 40, whole.Bits(), whole.ImageSize()), 0)
                << entry.path() << (mode == FakeJava::Pin::Moved ? " moved" : " copied");
        }
        DeleteEnhMetaFile(emf);
        ++files;
    }
    EXPECT_GT(files, 70);

    // A VM out of memory for the next pin ends the playing there, and says so.
    java.pin = FakeJava::Pin::InPlace;
    java.pinsLeft = 2;
    jbyteArray array = java.env.NewByteArray(jsize(40 + pixmeld::CDIB::ImageSizeFor(8, 8, 24)));
    pixmeld::PinnedDib pinned(pixmeld::PinnedDib::Clock::duration::zero(), 1);
    ASSERT_TRUE(pinned.Open(&java.env, array, 8, 8));
    const std::vector<uint8_t> boxes = HatchedBoxes();
    HENHMETAFILE emf = SetEnhMetaFileBits(UINT(boxes.size()), boxes.data());
    const RECT page{0, 0, 8, 8};
    EXPECT_FALSE(pinned.Play(emf, page));
    pinned.Release();
    EXPECT_EQ(java.pinned, 0);
    EXPECT_EQ(java.pinsLeft, 0);
    DeleteEnhMetaFile(emf);
}

}  // namespace
