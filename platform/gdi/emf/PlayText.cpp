// The text records: one run (EMR_EXTTEXTOUTA/W), several (EMR_POLYTEXTOUTA/W)
// and the short form without advances (EMR_SMALLTEXTOUT). A run is read out
// of its record into UTF-16 with one advance per unit, then drawn.

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/gdi/emf/EmfPlayer.h"
#include "platform/gdi/emf/NarrowText.h"
#include "platform/gdi/emf/RecordFields.h"
#include "platform/gdi/emf/RecordKind.h"

namespace gdi::emf {

namespace {

// EMRTEXT, the run inside the records below (offsets from its start; the
// string and advances are at offsets from the record's start).
struct EmrText {
    static constexpr uint32_t kReference = 0, kChars = 8, kOffString = 12, kOptions = 16,
                              kRect = 20, kOffDx = 36, kSize = 40;
};
// EMR_EXTTEXTOUTA/W: bounds, the graphics mode the run was recorded in, the
// scales, then one EMRTEXT.
struct ExtTextOut {
    static constexpr uint32_t kGraphicsMode = 24, kText = 36, kSize = kText + EmrText::kSize;
};
// EMR_POLYTEXTOUTA/W: the same header, a count, then that many EMRTEXTs.
struct PolyTextOut {
    static constexpr uint32_t kGraphicsMode = 24, kStrings = 36, kTexts = 40, kSize = 40;
};
// EMR_SMALLTEXTOUT: the reference point, the count, the options, the
// graphics mode and scales, then the rectangle (unless kNoRect) and the
// characters (one byte each with kSmallChars, else two).
struct SmallTextOut {
    static constexpr uint32_t kReference = 8, kChars = 16, kOptions = 20, kGraphicsMode = 24,
                              kRect = 36, kSize = 36;
    static constexpr uint32_t kNoRect = 0x100, kSmallChars = 0x200;
};

bool TextSound(const RecordView& r, uint64_t at, uint64_t charSize) {
    if (!r.Has(at, EmrText::kSize)) return false;
    const uint64_t chars = r.U32(at + EmrText::kChars);
    const uint64_t offString = r.U32(at + EmrText::kOffString);
    const uint64_t offDx = r.U32(at + EmrText::kOffDx);
    if (chars == 0) return true;
    if (!r.Has(offString, chars * charSize)) return false;
    // With ETO_PDY a pair per character is due, but some recorders write one
    // value per character; the player draws what the pairs reach.
    if (offDx != 0 && !r.Has(offDx, chars * 4)) return false;
    return true;
}

template <uint64_t kCharSize>
bool ExtTextSound(const RecordView& r) {
    return TextSound(r, ExtTextOut::kText, kCharSize);
}

template <uint64_t kCharSize>
bool PolyTextSound(const RecordView& r) {
    const uint64_t strings = r.U32(PolyTextOut::kStrings);
    if (!r.Has(PolyTextOut::kTexts, strings * EmrText::kSize)) return false;
    for (uint64_t i = 0; i < strings; ++i) {
        if (!TextSound(r, PolyTextOut::kTexts + i * EmrText::kSize, kCharSize)) return false;
    }
    return true;
}

bool SmallTextSound(const RecordView& r) {
    using R = SmallTextOut;
    const uint32_t options = r.U32(R::kOptions);
    const uint64_t rect = (options & R::kNoRect) ? 0 : 16;
    const uint64_t charSize = (options & R::kSmallChars) ? 1 : 2;
    return r.Has(R::kRect, rect + uint64_t{r.U32(R::kChars)} * charSize);
}

// A run as it is drawn: UTF-16 and an advance per unit (or none).
struct TextRun {
    POINT reference{};
    UINT options = 0;
    RECT rect{};
    bool hasRect = false;  // the options use the rectangle
    std::vector<char16_t> text;
    std::vector<INT> dx;
};

// The advances present; some recorders store one value per character even
// with ETO_PDY: then only the characters the pairs reach are drawn, the last
// one's missing vertical advance reading as 0.
std::vector<int32_t> ReadAdvances(const RecordView& r, uint32_t offDx, bool pdy, uint32_t* chars) {
    uint64_t ints = 0;
    if (offDx && *chars) {
        const uint64_t room = offDx < r.Size() ? (r.Size() - offDx) / 4 : 0;
        ints = std::min<uint64_t>(uint64_t{*chars} * (pdy ? 2 : 1), room);
        if (pdy) *chars = static_cast<uint32_t>((ints + 1) / 2);
    }
    std::vector<int32_t> dx(ints ? size_t{*chars} * (pdy ? 2 : 1) : 0, 0);
    if (ints) std::memcpy(dx.data(), r.At(offDx, ints * 4), ints * 4);
    return dx;
}

// The EMRTEXT at `at`: wide text as it is, narrow text decoded in the
// selected font's code page.
TextRun ReadRun(HDC dc, const RecordView& r, uint32_t at, bool wide) {
    TextRun run;
    run.reference = PointAt(r, at + EmrText::kReference);
    uint32_t chars = r.U32(at + EmrText::kChars);
    const uint32_t offString = r.U32(at + EmrText::kOffString);
    run.options = r.U32(at + EmrText::kOptions);
    run.rect = RectAt(r, at + EmrText::kRect);
    run.hasRect = (run.options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
    const bool pdy = (run.options & ETO_PDY) != 0;
    const std::vector<int32_t> rawDx = ReadAdvances(r, r.U32(at + EmrText::kOffDx), pdy, &chars);
    if (wide) {
        run.text.resize(chars);
        if (chars)
            std::memcpy(run.text.data(), r.At(offString, uint64_t{chars} * 2), size_t{chars} * 2);
        run.dx.assign(rawDx.begin(), rawDx.end());
        return run;
    }
    const uint8_t* s = chars ? r.At(offString, chars) : nullptr;
    // A symbol font's narrow text is the font's own codes, not a code page:
    // the realized font's character set decides, as a symbol face asked for
    // with the default set is still a symbol font.
    TEXTMETRICW tm{};
    const uint8_t charSet = GetTextMetricsW(dc, &tm) ? tm.tmCharSet : DEFAULT_CHARSET;
    if (s)
        NarrowToWide(s, chars, rawDx.empty() ? nullptr : rawDx.data(), pdy, &run.text, &run.dx,
                     charSet);
    return run;
}

// EMR_SMALLTEXTOUT's run: no advances, the characters in one byte each (the
// low byte of the UTF-16 unit) or two, the rectangle optional.
TextRun ReadSmallRun(const RecordView& r) {
    using R = SmallTextOut;
    TextRun run;
    run.reference = PointAt(r, R::kReference);
    const uint32_t chars = r.U32(R::kChars);
    const uint32_t options = r.U32(R::kOptions);
    const bool rect = !(options & R::kNoRect);
    if (rect) run.rect = RectAt(r, R::kRect);
    const size_t at = rect ? R::kRect + 16 : R::kRect;
    run.text.resize(chars);
    if (options & R::kSmallChars) {
        const uint8_t* s = r.At(at, chars);
        for (uint32_t i = 0; s && i < chars; ++i) run.text[i] = s[i];
    } else if (chars) {
        std::memcpy(run.text.data(), r.At(at, uint64_t{chars} * 2), size_t{chars} * 2);
    }
    run.options = options & ~(R::kNoRect | R::kSmallChars);
    run.hasRect = rect && (run.options & (ETO_OPAQUE | ETO_CLIPPED));
    return run;
}

void DrawRun(EmfPlayer& p, const TextRun& run, uint32_t graphicsMode) {
    HDC dc = p.Dc();
    const INT* pdx = run.dx.empty() ? nullptr : run.dx.data();
    const UINT n = static_cast<UINT>(run.text.size());
    const auto* str = reinterpret_cast<LPCWSTR>(run.text.data());
    // Text recorded in the compatible mode stays upright whatever the
    // mapping's signs: when playback runs in the advanced mode, draw it
    // through an equivalent window and viewport if the mapping allows.
    const bool emulate = graphicsMode == GM_COMPATIBLE && GetGraphicsMode(dc) == GM_ADVANCED &&
                         p.UseCompatibleMapping(p.Mapping().ToDevice() * p.PlayToDevice());
    ExtTextOutW(dc, run.reference.x, run.reference.y, run.options,
                run.hasRect ? &run.rect : nullptr, str, n, pdx);
    if (emulate) p.ApplyTransform();
}

template <bool kWide>
void PlayExtText(EmfPlayer& p, const RecordView& r) {
    DrawRun(p, ReadRun(p.Dc(), r, ExtTextOut::kText, kWide), r.U32(ExtTextOut::kGraphicsMode));
}

template <bool kWide>
void PlayPolyText(EmfPlayer& p, const RecordView& r) {
    const uint32_t strings = r.U32(PolyTextOut::kStrings);
    for (uint32_t i = 0; i < strings; ++i) {
        DrawRun(p, ReadRun(p.Dc(), r, PolyTextOut::kTexts + i * EmrText::kSize, kWide),
                r.U32(PolyTextOut::kGraphicsMode));
    }
}

void PlaySmallText(EmfPlayer& p, const RecordView& r) {
    DrawRun(p, ReadSmallRun(r), r.U32(SmallTextOut::kGraphicsMode));
}

constexpr Effect kDraws = Effect::kDraws;

constexpr RecordKind kKinds[] = {
    {Emr::ExtTextOutA, ExtTextOut::kSize, ExtTextSound<1>, PlayExtText<false>, kDraws},
    {Emr::ExtTextOutW, ExtTextOut::kSize, ExtTextSound<2>, PlayExtText<true>, kDraws},
    {Emr::PolyTextOutA, PolyTextOut::kSize, PolyTextSound<1>, PlayPolyText<false>, kDraws},
    {Emr::PolyTextOutW, PolyTextOut::kSize, PolyTextSound<2>, PlayPolyText<true>, kDraws},
    {Emr::SmallTextOut, SmallTextOut::kSize, SmallTextSound, PlaySmallText, kDraws},
};

}  // namespace

RecordFamily TextRecords() {
    return {kKinds, std::size(kKinds)};
}

}  // namespace gdi::emf
