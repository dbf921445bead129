#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/DeviceFont.h"
#include "platform/gdi/text/ShapedRun.h"
#include "platform/gdi/text/tests/TextCanvas.h"

namespace gdi::text {
namespace {

using testing::Box;
using testing::TextCanvas;

constexpr COLORREF kWhite = RGB(255, 255, 255);

UINT Len(const char16_t* s) {
    return UINT(std::char_traits<char16_t>::length(s));
}

bool SamePixels(const TextCanvas& a, const TextCanvas& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

// Ink inside [left, right) x [top, bottom) only.
Box InkIn(const TextCanvas& c, int left, int top, int right, int bottom) {
    Box b{c.Width(), c.Height(), 0, 0};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (c.At(x, y) != kWhite) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x + 1);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y + 1);
            }
    return b.Empty() ? Box{} : b;
}

Box InkInRows(const TextCanvas& c, int top, int bottom) {
    return InkIn(c, 0, top, c.Width(), bottom);
}

// Where the pen ends after drawing the run at x = 10 (TA_UPDATECP).
LONG PenAfter(TextCanvas& c, const char16_t* text, const INT* dx = nullptr, UINT options = 0) {
    SetTextAlign(c.dc(), TA_UPDATECP);
    MoveToEx(c.dc(), 10, 10, nullptr);
    EXPECT_TRUE(ExtTextOutW(c.dc(), 0, 0, options, nullptr, text, Len(text), dx));
    POINT cp{};
    GetCurrentPositionEx(c.dc(), &cp);
    SetTextAlign(c.dc(), TA_TOP | TA_LEFT);
    return cp.x - 10;
}

TEST(ShapedText, TextNeedingNoShapingDrawsAsEachCharactersOwnGlyph) {
    // Ligatures and kerning the faces have are not applied, and no run is
    // drawn differently from its characters one by one.
    struct Case {
        const char16_t* face;
        const char16_t* text;
    } cases[] = {
        {u"Calibri", u"office fi AV To"},
        {u"Times New Roman",
         u"\u0391\u03b8\u03ae\u03bd\u03b1 \u041c\u043e\u0441\u043a\u0432\u0430"},
        {u"Arial", u"\u6771\u4eac \u05e9\u05dc\u05d5\u05dd"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.text[0]));
        EXPECT_FALSE(ShapedRun::Needed(k.text, Len(k.text)));
        TextCanvas a(260, 40), b(260, 40);
        a.UseFont(k.face, -20);
        b.UseFont(k.face, -20);
        ASSERT_TRUE(ExtTextOutW(a.dc(), 5, 5, 0, nullptr, k.text, Len(k.text), nullptr));
        // Reversed by hand where the run is right-to-left, so both draw the same order.
        std::u16string shown(k.text);
        if (k.text[0] == 0x6771) std::reverse(shown.begin() + 3, shown.end());
        ASSERT_TRUE(ExtTextOutW(b.dc(), 5, 5, ETO_IGNORELANGUAGE, nullptr, shown.c_str(),
                                UINT(shown.size()), nullptr));
        EXPECT_TRUE(SamePixels(a, b));
    }
    // Latin shaped for the sake of a mark keeps the same: Calibri's "ffi"
    // stays three letters and "AV" unkerned, up to where the marked letter starts.
    TextCanvas marked(260, 40), plain(260, 40);
    marked.UseFont(u"Calibri", -30);
    plain.UseFont(u"Calibri", -30);
    ASSERT_TRUE(TextOutW(marked.dc(), 5, 2, u"office AVe\u0301", 11));
    ASSERT_TRUE(TextOutW(plain.dc(), 5, 2, u"office AVe", 10));
    SIZE before{};
    GetTextExtentPoint32W(plain.dc(), u"office AV", 9, &before);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 5 + before.cx - 2; ++x)
            ASSERT_EQ(marked.At(x, y), plain.At(x, y)) << x << "," << y;
}

TEST(ShapedText, DevanagariVowelSignIIsDrawnBeforeItsConsonant) {
    // क + ि: the sign comes first in display, so the consonant moves right
    // by the sign's width; below the headline the consonant alone is found
    // again exactly at that shift. The pair keeps the sum of its advances.
    TextCanvas ka(80, 50), ki(80, 50);
    ka.UseFont(u"Arial", -32);
    ki.UseFont(u"Arial", -32);
    ASSERT_TRUE(TextOutW(ka.dc(), 10, 5, u"\u0915", 1));
    const INT dx[2] = {20, 9};
    ASSERT_TRUE(ExtTextOutW(ki.dc(), 10, 5, 0, nullptr, u"\u0915\u093F", 2, dx));
    const Box k = ka.Ink();
    ASSERT_GT(k.Height(), 10);
    const int top = k.top + k.Height() / 3, bottom = k.bottom;
    int found = -1;
    for (int s = 0; s < 20 && found < 0; ++s) {
        bool match = true;
        for (int y = top; y < bottom && match; ++y)
            for (int x = k.left; x < k.right && match; ++x) match = ka.At(x, y) == ki.At(x + s, y);
        if (match) found = s;
    }
    EXPECT_GE(found, 3);
    // The sign's stem stands left of the consonant.
    EXPECT_LT(InkInRows(ki, top, bottom).left, k.left + found - 1);
    EXPECT_EQ(PenAfter(ki, u"\u0915\u093F", dx), 29);
}

TEST(ShapedText, ALinkedFaceShapesAsTheFaceItself) {
    // Arial has no Devanagari: the linked face shapes each piece, joiners
    // and virama included, exactly as when it is asked for by name.
    const char16_t* cases[] = {
        u"\u0915\u093F",              // vowel sign i
        u"\u0915\u094D\u0937",        // conjunct ksa
        u"\u0915\u094D\u200D\u0937",  // half ka asked for by a joiner
        u"\u0930\u094D\u0915",        // reph
    };
    for (const char16_t* text : cases) {
        SCOPED_TRACE(int(text[2]));
        TextCanvas linked(100, 60), own(100, 60);
        linked.UseFont(u"Arial", -30);
        own.UseFont(u"Lohit Devanagari", -30);
        // On one baseline, and with no background band, which follows
        // each font's own ascent.
        for (HDC dc : {linked.dc(), own.dc()}) {
            SetTextAlign(dc, TA_BASELINE);
            SetBkMode(dc, TRANSPARENT);
        }
        ASSERT_TRUE(TextOutW(linked.dc(), 10, 40, text, int(Len(text))));
        ASSERT_TRUE(TextOutW(own.dc(), 10, 40, text, int(Len(text))));
        ASSERT_FALSE(own.Ink().Empty());
        EXPECT_TRUE(SamePixels(linked, own));
    }
    // The joiner changes the drawing: it is shaped with its neighbours.
    TextCanvas joined(100, 60), conjunct(100, 60);
    joined.UseFont(u"Arial", -30);
    conjunct.UseFont(u"Arial", -30);
    ASSERT_TRUE(TextOutW(joined.dc(), 10, 5, cases[2], 4));
    ASSERT_TRUE(TextOutW(conjunct.dc(), 10, 5, cases[1], 3));
    EXPECT_FALSE(SamePixels(joined, conjunct));
}

TEST(ShapedText, LamAlefIsOneGlyphTakingBothAdvances) {
    // The ligature is the face's lam-alef, the glyph its presentation form
    // draws, placed where the pair starts and spanning both advances.
    TextCanvas pair(80, 40), form(80, 40);
    pair.UseFont(u"DejaVu Sans", -24);
    form.UseFont(u"DejaVu Sans", -24);
    const INT dx[2] = {9, 7}, one[1] = {16};
    ASSERT_TRUE(ExtTextOutW(pair.dc(), 10, 5, 0, nullptr, u"\u0644\u0627", 2, dx));
    ASSERT_TRUE(ExtTextOutW(form.dc(), 10, 5, ETO_IGNORELANGUAGE, nullptr, u"\uFEFB", 1, one));
    ASSERT_FALSE(pair.Ink().Empty());
    EXPECT_TRUE(SamePixels(pair, form));
    EXPECT_EQ(PenAfter(pair, u"\u0644\u0627", dx), 16);
    // Without lpDx the pair advances by the ligature's own width.
    SIZE lig{};
    GetTextExtentPoint32W(form.dc(), u"\uFEFB", 1, &lig);
    EXPECT_EQ(PenAfter(pair, u"\u0644\u0627"), lig.cx);
    SIZE ext{};
    GetTextExtentPoint32W(pair.dc(), u"\u0644\u0627", 2, &ext);
    EXPECT_EQ(ext.cx, lig.cx);
    // In a word, the letters after it follow in display order: the word is
    // the same as its shaped forms laid out by hand, right to left.
    TextCanvas word(120, 40), byHand(120, 40);
    word.UseFont(u"DejaVu Sans", -24);
    byHand.UseFont(u"DejaVu Sans", -24);
    const INT wdx[3] = {10, 9, 7}, hdx[2] = {16, 10};
    ASSERT_TRUE(ExtTextOutW(word.dc(), 10, 5, 0, nullptr, u"\u0628\u0644\u0627", 3, wdx));
    ASSERT_TRUE(
        ExtTextOutW(byHand.dc(), 10, 5, ETO_IGNORELANGUAGE, nullptr, u"\uFEFC\uFE91", 2, hdx));
    EXPECT_TRUE(SamePixels(word, byHand));
}

TEST(ShapedText, MarksSitOnTheirBaseAndAddNoAdvance) {
    struct Case {
        const char16_t* face;
        const char16_t* base;
        const char16_t* marked;
    } cases[] = {
        {u"DejaVu Sans", u"m", u"m\u0301"},             // acute over a wide letter
        {u"DejaVu Sans", u"W", u"W\u0308"},             // diaeresis
        {u"DejaVu Sans", u"\u05E9", u"\u05E9\u05B8"},   // Hebrew qamats under shin
        {u"DejaVu Sans", u"\u0628", u"\u0628\u064E"},   // Arabic fatha over beh
        {u"Garuda", u"\u0E01", u"\u0E01\u0E34\u0E48"},  // Thai vowel and tone above
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.marked[1]));
        for (int withDx = 0; withDx < 2; ++withDx) {
            TextCanvas base(80, 60), marked(80, 60);
            base.UseFont(k.face, -30);
            marked.UseFont(k.face, -30);
            std::vector<INT> dx(Len(k.marked), 0);
            dx[0] = 25;
            const INT* d = withDx ? dx.data() : nullptr;
            ASSERT_TRUE(ExtTextOutW(base.dc(), 10, 12, 0, nullptr, k.base, 1, d));
            ASSERT_TRUE(ExtTextOutW(marked.dc(), 10, 12, 0, nullptr, k.marked, Len(k.marked), d));
            const Box b = base.Ink(), m = marked.Ink();
            // The mark adds ink above or below, centred on the base (within
            // a pixel and a half), not hanging from where the base ends.
            ASSERT_TRUE(m.top < b.top || m.bottom > b.bottom);
            const Box mark = m.top < b.top ? InkInRows(marked, m.top, b.top)
                                           : InkInRows(marked, b.bottom, m.bottom);
            EXPECT_LE(std::abs((mark.left + mark.right) - (b.left + b.right)), 3);
            EXPECT_EQ(PenAfter(marked, k.marked, d), PenAfter(base, k.base, d));
        }
    }
    // On a turned baseline the mark turns with its base: a quarter turn puts
    // the acute left of the m, centred on it.
    TextCanvas tb(80, 80), tm(80, 80);
    tb.UseFont(u"DejaVu Sans", -30, FW_NORMAL, 900);
    tm.UseFont(u"DejaVu Sans", -30, FW_NORMAL, 900);
    ASSERT_TRUE(TextOutW(tb.dc(), 10, 70, u"m", 1));
    ASSERT_TRUE(TextOutW(tm.dc(), 10, 70, u"m\u0301", 2));
    const Box b = tb.Ink(), m = tm.Ink();
    ASSERT_LT(m.left, b.left);
    const Box acute = InkIn(tm, m.left, 0, b.left, tm.Height());
    EXPECT_LE(std::abs((acute.top + acute.bottom) - (b.top + b.bottom)), 3);
    // Thai stacks the tone mark above the vowel sign, higher than it sits alone.
    TextCanvas tone(80, 60), stacked(80, 60);
    tone.UseFont(u"Garuda", -30);
    stacked.UseFont(u"Garuda", -30);
    ASSERT_TRUE(TextOutW(tone.dc(), 10, 12, u"\u0E01\u0E48", 2));
    ASSERT_TRUE(TextOutW(stacked.dc(), 10, 12, u"\u0E01\u0E34\u0E48", 3));
    EXPECT_LT(stacked.Ink().top, tone.Ink().top - 2);
}

TEST(ShapedText, InAPathTheShapedGlyphsBecomeOutlinesWhereTheyAreDrawn) {
    for (const char16_t* text : {u"m\u0301", u"\u0915\u093F", u"\u0644\u0627"}) {
        SCOPED_TRACE(int(text[0]));
        TextCanvas c(120, 60);
        c.UseFont(u"DejaVu Sans", -40);
        SetBkMode(c.dc(), TRANSPARENT);
        ASSERT_TRUE(TextOutW(c.dc(), 10, 5, text, 2));
        const Box drawn = c.Ink();
        c.Fill(kWhite);
        ASSERT_TRUE(BeginPath(c.dc()));
        ASSERT_TRUE(TextOutW(c.dc(), 10, 5, text, 2));
        ASSERT_TRUE(EndPath(c.dc()));
        SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
        SelectObject(c.dc(), GetStockObject(NULL_PEN));
        ASSERT_TRUE(FillPath(c.dc()));
        const Box filled = c.Ink();
        EXPECT_NEAR(filled.left, drawn.left, 1);
        EXPECT_NEAR(filled.top, drawn.top, 1);
        EXPECT_NEAR(filled.right, drawn.right, 1);
        EXPECT_NEAR(filled.bottom, drawn.bottom, 1);
    }
}

TEST(ShapedText, ClustersCoverEveryCharacterOnceInDisplayOrder) {
    TextCanvas c(40, 40);
    c.UseFont(u"Arial", -20);
    // Arial lacks Devanagari (a linked face draws it), has the acute, and
    // has no face for U+10FFFD; the string mixes directions.
    const std::u16string cases[] = {
        u"\u0301x",                              // a mark first
        u"\u0915\u094D\u0937\u093F a\u0301",     // a conjunct with its vowel sign, Latin
        u"\u0915\u0301",                         // a cluster across a face change
        {0xD800, u'a', 0xDC00, 0x0301, 0xD83D},  // lone surrogates
        {0xDBFF, 0xDFFD, 0x0301},                // a pair no face has
        u"ab \u05E9\u05B8\u05DC \u0644\u0627 12 \u0915\u093F",
    };
    auto dc = LookupDc(c.dc());
    ASSERT_TRUE(dc);
    DeviceFont df;
    ASSERT_TRUE(DeviceFont::For(*dc, df));
    for (const std::u16string& str : cases) {
        SCOPED_TRACE(int(str[0]));
        const char16_t* text = str.c_str();
        const UINT n = UINT(str.size());
        ASSERT_TRUE(ShapedRun::Needed(text, n));
        for (bool rtl : {false, true}) {
            ShapedRun run;
            ASSERT_TRUE(run.Shape(*df.font, text, n, rtl));
            std::vector<int> times(n, 0);
            size_t nextGlyph = 0;
            for (const ShapedCluster& cl : run.Clusters()) {
                ASSERT_LE(cl.first + cl.count, n);
                for (UINT i = cl.first; i < cl.first + cl.count; ++i) ++times[i];
                EXPECT_EQ(cl.glyph0, nextGlyph);
                nextGlyph += cl.glyphCount;
            }
            EXPECT_EQ(nextGlyph, run.Glyphs().size());
            for (UINT i = 0; i < n; ++i) EXPECT_EQ(times[i], 1) << "unit " << i;
            // Through the public call, with lpDx, each character's advance counts once.
            std::vector<INT> dx(n, 7);
            EXPECT_EQ(PenAfter(c, text, dx.data(), rtl ? ETO_RTLREADING : 0), LONG(7 * n));
        }
    }
    EXPECT_FALSE(ShapedRun::Needed(u"", 0));
    EXPECT_TRUE(ExtTextOutW(c.dc(), 5, 5, 0, nullptr, u"", 0, nullptr));
}

TEST(ShapedText, ThreadsShapingWithSharedFontsGetTheSamePixels) {
    // The fonts are new, so their shapers and linked faces are made while
    // the threads draw.
    const int sizes[] = {-15, -21, -26, -33};
    HFONT fonts[4];
    for (int i = 0; i < 4; ++i)
        fonts[i] = CreateFontW(sizes[i], 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                               u"Times New Roman");
    const char16_t* text = u"\u0915\u093F e\u0301 \u0644\u0627\u0645 \u0E01\u0E34\u0E48";
    auto draw = [&](std::vector<COLORREF>& out, int i) {
        TextCanvas c(160, 50);
        HGDIOBJ old = SelectObject(c.dc(), fonts[i]);
        TextOutW(c.dc(), 4, 4, text, int(Len(text)));
        SelectObject(c.dc(), old);
        out.clear();
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 160; ++x) out.push_back(c.At(x, y));
    };
    std::vector<COLORREF> got[8][4];
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 4; ++round) draw(got[t][(t + round) % 4], (t + round) % 4);
        });
    for (auto& th : threads) th.join();
    for (int i = 0; i < 4; ++i) {
        std::vector<COLORREF> want;
        draw(want, i);
        for (int t = 0; t < 8; ++t)
            EXPECT_TRUE(got[t][i] == want) << "thread " << t << " font " << i;
    }
    for (HFONT f : fonts) DeleteObject(f);
}

TEST(ShapedText, HugeRunsShapeInBoundedTime) {
    // A million units alternating between faces with a mark each time: every
    // piece is shaped on its own, so the cost stays linear.
    std::u16string text;
    while (text.size() + 3 <= (1u << 20)) text += u"a\u0301\u0915";
    TextCanvas c(64, 64);
    c.UseFont(u"Arial", -12);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(ExtTextOutW(c.dc(), 0, 0, 0, nullptr, text.c_str(), UINT(text.size()), nullptr));
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(s, 60.0);
}

}  // namespace
}  // namespace gdi::text
