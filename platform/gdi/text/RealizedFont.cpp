#include "platform/gdi/text/RealizedFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GASP_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/FaceCache.h"
#include "platform/gdi/text/GlyphOutline.h"
#include "platform/gdi/text/SymbolEncoding.h"

namespace gdi::text {
namespace {

int RoundHalfUp(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

// Limits that keep hostile font requests from exhausting memory.
constexpr double kMaxStretch = 1024;
// Glyph images kept in the cache; larger glyphs are rendered each time,
// clipped to what can be seen.
constexpr double kMaxGlyphSide = 2048;
constexpr double kMaxGlyphPixels = 512.0 * 512.0;
constexpr int64_t kMaxAreaPixels = int64_t(1) << 26;

// Glyph numbers of linked faces: the face's place in the list above this.
constexpr int kLinkShift = 24;
constexpr uint32_t kGlyphMask = (1u << kLinkShift) - 1;
// Linked faces one font may take in; a face set covering every script is few.
constexpr size_t kMaxLinked = 16;

// The shear of a made-up italic: about 12 degrees, as the platform slants.
constexpr double kObliqueShear = 0.2126;

FT_Fixed ToFixed(double v) {
    return static_cast<FT_Fixed>(std::lround(v * 65536.0));
}

void WinMetrics(FT_Face ft, double& winA, double& winD) {
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    winA = ft->ascender;
    winD = -ft->descender;
    if (os2 && os2->version != 0xFFFF && (os2->usWinAscent || os2->usWinDescent)) {
        winA = os2->usWinAscent;
        winD = os2->usWinDescent;
    }
    if (winA + winD <= 0) {
        winA = ft->units_per_EM * 0.8;
        winD = ft->units_per_EM * 0.2;
    }
}

// The face's own weight: its OS/2 weight class, else its bold flag.
int FaceWeight(FT_Face ft) {
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWeightClass >= 100 && os2->usWeightClass <= 1000)
        return os2->usWeightClass;
    return (ft->style_flags & FT_STYLE_FLAG_BOLD) ? 700 : 400;
}

}  // namespace

bool RealizedFont::Units(const MatchedFace& face, FaceUnits& out) {
    std::lock_guard<std::recursive_mutex> lock(FaceCache::Lock());
    FT_Face ft = FaceCache::Open(face.path, face.index);
    if (!ft) return false;
    out.upem = ft->units_per_EM ? ft->units_per_EM : 2048;
    WinMetrics(ft, out.winAscent, out.winDescent);
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    out.avgWidth = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : out.upem * 0.5;
    return true;
}

std::shared_ptr<RealizedFont> RealizedFont::Create(const MatchedFace& face, const FontRequest& req,
                                                   const RealizeParams& params) {
    std::lock_guard<std::recursive_mutex> lock(FaceCache::Lock());
    FT_Face ft = FaceCache::Open(face.path, face.index);
    if (!ft) return nullptr;
    std::shared_ptr<RealizedFont> rf(new RealizedFont());
    rf->face_ = face;
    rf->params_ = params;
    rf->params_.em64 = std::clamp(params.em64, 1, 16384 * 64);
    // FreeType's 16.16 matrices hold nothing bigger; hostile transforms are cut.
    for (double* v : {&rf->params_.m11, &rf->params_.m12, &rf->params_.m21, &rf->params_.m22})
        *v = std::isfinite(*v) ? std::clamp(*v, -kMaxStretch, kMaxStretch) : 0;
    rf->italic_ = req.italic;
    rf->request_ = req;
    rf->ft_ = ft;
    // What the face itself lacks of the style asked for is made up. The face
    // file decides: fontconfig's own synthesis already reports a roman face
    // matched for italic as oblique and a regular one matched for bold as bold.
    const int wantWeight = req.weight <= 0 ? 400 : req.weight;
    rf->face_.syntheticItalic = req.italic && !(ft->style_flags & FT_STYLE_FLAG_ITALIC);
    rf->face_.syntheticBold = wantWeight >= 600 && FaceWeight(ft) < 600;
    if (FT_New_Size(ft, &rf->size_) != 0) return nullptr;
    FT_Activate_Size(rf->size_);
    const int em64 = rf->params_.em64;
    // At 72 dpi a point is a pixel, so these are pixel sizes in 26.6.
    if (FT_Set_Char_Size(ft, em64, em64, 72, 72) != 0) return nullptr;
    const double em = em64 / 64.0;
    if (FT_Select_Charmap(ft, FT_ENCODING_UNICODE) != 0 &&
        FT_Select_Charmap(ft, FT_ENCODING_MS_SYMBOL) == 0)
        rf->symbolCmap_ = true;

    // The face says at which sizes gray smoothing helps; below that it is
    // drawn hinted in black and white.
    rf->mono_ = params.mono;
    FT_Int gasp = FT_Get_Gasp(ft, FT_UInt(params.gaspPpem > 0 ? params.gaspPpem : RoundHalfUp(em)));
    if (gasp != FT_GASP_NO_TABLE && !(gasp & FT_GASP_DO_GRAY)) rf->mono_ = true;

    FontMetrics& m = rf->metrics_;
    double upem = ft->units_per_EM ? ft->units_per_EM : 2048;
    double sy = em / upem, sx = sy;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(ft, FT_SFNT_HHEA));
    auto* post = static_cast<TT_Postscript*>(FT_Get_Sfnt_Table(ft, FT_SFNT_POST));
    double winA = 0, winD = 0;
    WinMetrics(ft, winA, winD);
    m.emPx = RoundHalfUp(em);
    m.ascent = RoundHalfUp(winA * sy);
    m.descent = RoundHalfUp(winD * sy);
    m.internalLeading = std::max(0, m.ascent + m.descent - m.emPx);
    if (hhea) {
        double gap = hhea->Line_Gap - ((winA + winD) - (hhea->Ascender - hhea->Descender));
        m.externalLeading = std::max(0, RoundHalfUp(gap * sy));
        m.maxCharWidth = RoundHalfUp(hhea->advance_Width_Max * sx);
    }
    m.aveCharWidth = os2 && os2->xAvgCharWidth > 0 ? RoundHalfUp(os2->xAvgCharWidth * sx)
                                                   : RoundHalfUp(em * 0.5);
    if (m.aveCharWidth < 1) m.aveCharWidth = 1;
    if (m.maxCharWidth < m.aveCharWidth) m.maxCharWidth = m.aveCharWidth;
    m.weight = rf->face_.syntheticBold ? 700 : FaceWeight(ft);
    if (rf->face_.syntheticBold) {
        ++m.aveCharWidth;
        ++m.maxCharWidth;
    }
    double ulPos = post ? -post->underlinePosition : upem * 0.1;
    double ulSize = post && post->underlineThickness > 0 ? post->underlineThickness : upem / 20.0;
    m.underlinePos = RoundHalfUp(ulPos * sy);
    m.underlineSize = std::max(1, RoundHalfUp(ulSize * sy));
    double soPos = os2 && os2->yStrikeoutPosition > 0 ? os2->yStrikeoutPosition : winA * 0.3;
    double soSize = os2 && os2->yStrikeoutSize > 0 ? os2->yStrikeoutSize : ulSize;
    m.strikeoutPos = RoundHalfUp(soPos * sy);
    m.strikeoutSize = std::max(1, RoundHalfUp(soSize * sy));
    if (os2 && os2->version != 0xFFFF) {
        m.firstChar = os2->usFirstCharIndex;
        m.lastChar = os2->usLastCharIndex;
    }
    m.fixedPitch = face.fixedPitch || FT_IS_FIXED_WIDTH(ft);
    uint8_t family = kFamilyRoman;
    if (m.fixedPitch) {
        family = kFamilyModern;
    } else if (os2 && os2->panose[0] == 2 && os2->panose[1] >= 11 && os2->panose[1] <= 13) {
        family = kFamilySwiss;
    } else if (os2 && os2->panose[0] == 3) {
        family = kFamilyScript;
    } else if (os2 && os2->panose[0] >= 4) {
        family = kFamilyDecorative;
    }
    // Low bits as TEXTMETRICW has them: 1 = variable pitch, 2 = vector, 4 = TrueType.
    m.pitchAndFamily = static_cast<uint8_t>(family | 0x06 | (m.fixedPitch ? 0 : 0x01));
    return rf;
}

RealizedFont::~RealizedFont() {
    std::lock_guard<std::recursive_mutex> lock(FaceCache::Lock());
    if (size_) FT_Done_Size(size_);
}

uint32_t RealizedFont::GlyphIndex(char32_t ch) {
    std::lock_guard<std::recursive_mutex> lock(FaceCache::Lock());
    if (symbolCmap_) {
        FT_Select_Charmap(ft_, FT_ENCODING_MS_SYMBOL);
        char32_t c = ch < 0x100 ? (ch | 0xF000) : ch;
        uint32_t g = FT_Get_Char_Index(ft_, c);
        return g ? g : FT_Get_Char_Index(ft_, ch);
    }
    FT_Select_Charmap(ft_, FT_ENCODING_UNICODE);
    if (face_.symbolEncoding) ch = face_.dingbats ? WingdingsToUnicode(ch) : SymbolToUnicode(ch);
    uint32_t g = FT_Get_Char_Index(ft_, ch);
    // Controls and lone surrogates keep the box; anything else is looked for
    // in the faces linked to this one.
    if (g == 0 && !linkedFace_ && ch >= 0x20 && !(ch >= 0xD800 && ch <= 0xDFFF))
        g = LinkedGlyph(ch);
    return g;
}

uint32_t RealizedFont::LinkedGlyph(char32_t ch) {
    auto known = linkedGlyphs_.find(ch);
    if (known != linkedGlyphs_.end()) return known->second;
    const uint32_t g = FindLinkedGlyph(ch);
    linkedGlyphs_.emplace(ch, g);
    return g;
}

uint32_t RealizedFont::FindLinkedGlyph(char32_t ch) {
    MatchedFace face;
    if (!FontMatcher::Covering(ch, request_.weight <= 0 ? 400 : request_.weight, request_.italic,
                               face))
        return 0;
    if (face.path == face_.path && face.index == face_.index) return 0;
    size_t i = 0;
    while (i < linked_.size() &&
           !(linked_[i]->face_.path == face.path && linked_[i]->face_.index == face.index))
        ++i;
    if (i == linked_.size()) {
        if (i == kMaxLinked) return 0;
        auto rf = Create(face, request_, params_);
        if (!rf) return 0;
        rf->linkedFace_ = true;  // links are one level deep
        linked_.push_back(std::move(rf));
    }
    uint32_t g = linked_[i]->GlyphIndex(ch) & kGlyphMask;
    return g ? (uint32_t(i + 1) << kLinkShift) | g : 0;
}

int RealizedFont::FaceOf(char32_t ch) {
    return int(GlyphIndex(ch) >> kLinkShift);
}

RealizedFont* RealizedFont::FaceAt(int face) {
    if (face == 0) return this;
    return face > 0 && size_t(face) <= linked_.size() ? linked_[size_t(face) - 1].get() : nullptr;
}

bool RealizedFont::FaceHas(int face, char32_t ch) {
    std::lock_guard<std::recursive_mutex> lock(FaceCache::Lock());
    RealizedFont* f = FaceAt(face);
    if (!f || f->symbolCmap_) return false;
    FT_Select_Charmap(f->ft_, FT_ENCODING_UNICODE);
    return FT_Get_Char_Index(f->ft_, ch) != 0;
}

void RealizedFont::HbFontFree::operator()(hb_font_t* f) const {
    hb_font_destroy(f);
}

hb_font_t* RealizedFont::Shaper(int face) {
    std::lock_guard<std::recursive_mutex> lock(FaceCache::Lock());
    RealizedFont* f = FaceAt(face);
    if (!f) return nullptr;
    if (!f->shaper_) {
        // The face's tables are read through FreeType, so only under the lock.
        hb_face_t* hf = hb_ft_face_create_cached(f->ft_);
        f->shaper_.reset(hb_font_create(hf));
        hb_face_destroy(hf);
        const int em64 = f->params_.em64;
        hb_font_set_scale(f->shaper_.get(), em64, em64);
        hb_font_set_ppem(f->shaper_.get(), unsigned(em64 + 32) / 64, unsigned(em64 + 32) / 64);
    }
    return f->shaper_.get();
}

uint32_t RealizedFont::Tag(int face, uint32_t glyph) {
    glyph &= kGlyphMask;
    return face > 0 ? (uint32_t(face) << kLinkShift) | glyph : glyph;
}

double RealizedFont::Shear() const {
    return face_.syntheticItalic ? kObliqueShear : 0;
}

RealizedFont* RealizedFont::Linked(uint32_t glyph) const {
    size_t i = glyph >> kLinkShift;
    return i > 0 && i <= linked_.size() ? linked_[i - 1].get() : nullptr;
}

void RealizedFont::ToLevels(const FT_Bitmap& b, GlyphImage& img) {
    img.width = static_cast<int>(b.width);
    img.rows = static_cast<int>(b.rows);
    img.levels.assign(size_t(img.width) * img.rows, 0);
    if (img.levels.empty()) return;  // a blank glyph (a space) has no rows to read
    for (int y = 0; y < img.rows; ++y) {
        const unsigned char* row = b.buffer + ptrdiff_t(y) * b.pitch;
        uint8_t* out = &img.levels[size_t(y) * img.width];
        if (b.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (int x = 0; x < img.width; ++x) out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 16 : 0;
        } else if (b.pixel_mode == FT_PIXEL_MODE_GRAY) {
            // Seventeen levels, as the platform's gray glyphs have.
            for (int x = 0; x < img.width; ++x) out[x] = static_cast<uint8_t>((row[x] * 17) >> 8);
        }
    }
}

bool RealizedFont::Load(uint32_t glyph, bool render) {
    FT_Activate_Size(size_);
    FT_Set_Transform(ft_, nullptr, nullptr);
    FT_Int32 flags = FT_LOAD_NO_BITMAP | (mono_ ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    if (FT_Load_Glyph(ft_, glyph, flags) != 0) return false;
    FT_GlyphSlot slot = ft_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return !render;
    if (face_.syntheticBold) {
        FT_Pos strength =
            std::max<FT_Pos>(64, FT_MulFix(ft_->units_per_EM, size_->metrics.y_scale) / 24);
        FT_Outline_EmboldenXY(&slot->outline, strength, 0);
    }
    FT_Matrix mx{0x10000, 0, 0, 0x10000};
    bool transform = false;
    if (face_.syntheticItalic) {
        mx.xy = ToFixed(kObliqueShear);
        transform = true;
    }
    if (!params_.IsIdentity()) {
        FT_Matrix t{ToFixed(params_.m11), ToFixed(params_.m21), ToFixed(params_.m12),
                    ToFixed(params_.m22)};
        FT_Matrix_Multiply(&t, &mx);  // mx = t * mx: shear first, then the transform
        transform = true;
    }
    if (transform) FT_Outline_Transform(&slot->outline, &mx);
    if (render) {
        // A glyph image larger than any surface could show is not made.
        FT_BBox box;
        FT_Outline_Get_CBox(&slot->outline, &box);
        double w = (double(box.xMax) - box.xMin) / 64.0, h = (double(box.yMax) - box.yMin) / 64.0;
        if (w > kMaxGlyphSide || h > kMaxGlyphSide || w * h > kMaxGlyphPixels) {
            tooLarge_ = true;
            return false;
        }
        if (mono_) return true;  // Image() scans it into its own box
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    }
    return true;
}

bool RealizedFont::RenderMono(GlyphImage& img) {
    // The box is every pixel the outline's control box touches, not that box
    // rounded to whole pixels: a stroke thinner than a pixel at the glyph's
    // edge keeps its dropout pixel on the side where it lies (the end of a
    // serif or a terminal), instead of having it pushed one pixel inward.
    FT_Outline* o = &ft_->glyph->outline;
    FT_BBox box;
    FT_Outline_Get_CBox(o, &box);
    auto floor64 = [](FT_Pos v) { return v & ~FT_Pos(63); };
    auto ceil64 = [](FT_Pos v) { return (v + 63) & ~FT_Pos(63); };
    const FT_Pos x0 = floor64(box.xMin), y0 = floor64(box.yMin);
    const FT_Pos x1 = ceil64(box.xMax), y1 = ceil64(box.yMax);
    FT_Bitmap bm{};
    bm.width = static_cast<unsigned>((x1 - x0) >> 6);
    bm.rows = static_cast<unsigned>((y1 - y0) >> 6);
    bm.pitch = int((bm.width + 7) / 8);
    bm.pixel_mode = FT_PIXEL_MODE_MONO;
    bm.num_grays = 2;
    std::vector<unsigned char> buffer(size_t(bm.pitch) * bm.rows, 0);
    bm.buffer = buffer.data();
    img.left = int(x0 >> 6);
    img.top = int(y1 >> 6);
    if (buffer.empty()) return true;  // a blank glyph (a space)
    FT_Outline_Translate(o, -x0, -y0);
    if (FT_Outline_Get_Bitmap(FaceCache::Library(), o, &bm) != 0) return false;
    ToLevels(bm, img);
    return true;
}

int RealizedFont::Advance(uint32_t glyph) {
    std::lock_guard<std::recursive_mutex> lock(FaceCache::Lock());
    if (RealizedFont* l = Linked(glyph)) return l->Advance(glyph & kGlyphMask);
    auto it = advances_.find(glyph);
    if (it != advances_.end()) return it->second;
    int adv = 0;
    if (Load(glyph, false)) {
        // Hinting leaves whole pixels; round what an unhinted load leaves.
        adv = static_cast<int>((ft_->glyph->advance.x + 32) >> 6);
        if (face_.syntheticBold && adv > 0) ++adv;
    }
    advances_.emplace(glyph, adv);
    return adv;
}

const GlyphImage& RealizedFont::Image(uint32_t glyph) {
    std::lock_guard<std::recursive_mutex> lock(FaceCache::Lock());
    if (RealizedFont* l = Linked(glyph)) return l->Image(glyph & kGlyphMask);
    auto it = images_.find(glyph);
    if (it != images_.end()) return it->second;
    GlyphImage img;
    tooLarge_ = false;
    if (Load(glyph, true)) {
        if (ft_->glyph->format == FT_GLYPH_FORMAT_BITMAP) {
            img.left = ft_->glyph->bitmap_left;
            img.top = ft_->glyph->bitmap_top;
            ToLevels(ft_->glyph->bitmap, img);
        } else if (mono_ && ft_->glyph->format == FT_GLYPH_FORMAT_OUTLINE && !RenderMono(img)) {
            img = GlyphImage{};
        }
    }
    img.large = tooLarge_;
    return images_.emplace(glyph, std::move(img)).first->second;
}

bool RealizedFont::RenderClipped(uint32_t glyph, int penX, int penY, const RECT& area,
                                 GlyphImage& out) {
    std::lock_guard<std::recursive_mutex> lock(FaceCache::Lock());
    if (RealizedFont* l = Linked(glyph))
        return l->RenderClipped(glyph & kGlyphMask, penX, penY, area, out);
    int64_t w = int64_t(area.right) - area.left, h = int64_t(area.bottom) - area.top;
    if (w <= 0 || h <= 0 || w * h > kMaxAreaPixels) return false;
    if (!Load(glyph, false) || ft_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    FT_Outline* o = &ft_->glyph->outline;
    // Put the area's bottom-left corner at the outline's origin.
    FT_Outline_Translate(o, FT_Pos(int64_t(penX) - area.left) * 64,
                         FT_Pos(int64_t(area.bottom) - penY) * 64);
    FT_BBox box;
    FT_Outline_Get_CBox(o, &box);
    if (box.xMax <= 0 || box.yMax <= 0 || box.xMin >= w * 64 || box.yMin >= h * 64) return false;
    std::vector<unsigned char> buffer;
    FT_Bitmap bm{};
    bm.width = static_cast<unsigned>(w);
    bm.rows = static_cast<unsigned>(h);
    bm.pitch = mono_ ? int((w + 7) / 8) : int(w);
    bm.pixel_mode = mono_ ? FT_PIXEL_MODE_MONO : FT_PIXEL_MODE_GRAY;
    bm.num_grays = mono_ ? 2 : 256;
    buffer.assign(size_t(bm.pitch) * bm.rows, 0);
    bm.buffer = buffer.data();
    if (FT_Outline_Get_Bitmap(FaceCache::Library(), o, &bm) != 0) return false;
    out.left = int(int64_t(area.left) - penX);
    out.top = int(int64_t(penY) - area.top);
    ToLevels(bm, out);
    return true;
}

void RealizedFont::Outline(uint32_t glyph, std::vector<PointD>& pts, std::vector<uint8_t>& types) {
    std::lock_guard<std::recursive_mutex> lock(FaceCache::Lock());
    if (RealizedFont* l = Linked(glyph)) return l->Outline(glyph & kGlyphMask, pts, types);
    if (!Load(glyph, false) || ft_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return;
    TraceGlyphOutline(ft_->glyph->outline, pts, types);
}

}  // namespace gdi::text
