#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gdi/Geometry.h"
#include "platform/gdi/text/FontMatcher.h"
#include "platform/gdi/text/FontRequest.h"

typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_SizeRec_* FT_Size;
typedef struct FT_Bitmap_ FT_Bitmap;
typedef struct hb_font_t hb_font_t;

namespace gdi::text {

// Font measurements in device pixels along the font's own axes (before any
// rotation). Positions are from the baseline, positive downwards for the
// underline and upwards for the strike-out.
struct FontMetrics {
    int emPx = 0;
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int weight = 400;
    int underlinePos = 0;
    int underlineSize = 1;
    int strikeoutPos = 0;
    int strikeoutSize = 1;
    uint16_t firstChar = 0x20;
    uint16_t lastChar = 0xFFFC;
    uint8_t pitchAndFamily = 0;
    bool fixedPitch = false;
};

// A glyph as coverage levels 0..16 (16 = fully inside), placed relative to
// the pen position: the image's top-left pixel is at (pen.x + left, pen.y - top).
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> levels;
    // Too large to keep: drawn through RenderClipped each time instead.
    bool large = false;
};

// How a font is realized on a device.
struct RealizeParams {
    int em64 = 12 * 64;  // em height in 64ths of a device pixel
    // Further transform of the glyphs in the font's y-up pixel space
    // (rotation, shear, mirroring). Identity keeps the hinted pixel-grid shapes.
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
    bool mono = false;
    // Size the face's smoothing table (gasp) is consulted at; 0 = the em.
    int gaspPpem = 0;

    bool operator==(const RealizeParams&) const = default;
    bool IsIdentity() const { return m11 == 1 && m12 == 0 && m21 == 0 && m22 == 1; }
};

// One face at one device size and orientation: its metrics, glyph images and
// outlines, computed through FreeType on first use and cached. The pixel
// rules follow the original platform: hinted outlines, integer advances,
// ascent and descent rounded from the face's Windows metrics.
// A face's own measures in design units, needed before a size is chosen.
struct FaceUnits {
    double upem = 2048;
    double winAscent = 1854;
    double winDescent = 434;
    double avgWidth = 1000;
};

class RealizedFont {
  public:
    static bool Units(const MatchedFace& face, FaceUnits& out);
    static std::shared_ptr<RealizedFont> Create(const MatchedFace& face, const FontRequest& req,
                                                const RealizeParams& params);
    ~RealizedFont();

    const FontMetrics& Metrics() const { return metrics_; }
    const MatchedFace& Face() const { return face_; }
    const RealizeParams& Params() const { return params_; }
    bool Italic() const { return italic_; }

    // Glyph index for a UTF-16 code unit (0 = the missing-glyph box). A
    // character the face lacks comes from a linked face that has it, at the
    // same size: its glyph number then carries the linked face in its top bits.
    uint32_t GlyphIndex(char32_t ch);
    // Advance width in device pixels along the baseline.
    int Advance(uint32_t glyph);
    // The glyph image, cached (an empty image for blank glyphs).
    const GlyphImage& Image(uint32_t glyph);
    // A large glyph rendered with its pen at device (penX, penY), only the
    // part inside `area` (device pixels). False when nothing of it is there.
    bool RenderClipped(uint32_t glyph, int penX, int penY, const RECT& area, GlyphImage& out);
    // The glyph outline relative to the pen, in device pixels with y down,
    // as closed figures of PT_MOVETO / PT_LINETO / PT_BEZIERTO points.
    void Outline(uint32_t glyph, std::vector<PointD>& pts, std::vector<uint8_t>& types);

    // For shaping. Faces are numbered 0 for this one and i for the i-th
    // linked face; a face's own glyph numbers become this font's by Tag().
    // A symbol font is drawn by its own codes and never shaped.
    bool Shapeable() const { return !symbolCmap_ && !face_.symbolEncoding; }
    // The face a character is drawn from (0 when no face has it).
    int FaceOf(char32_t ch);
    bool FaceHas(int face, char32_t ch);
    // The face as HarfBuzz sees it, scaled to this size in 64ths of a pixel.
    hb_font_t* Shaper(int face);
    static uint32_t Tag(int face, uint32_t glyph);
    // The slant of a made-up italic (x moved per unit of height), 0 if none.
    double Shear() const;

  private:
    struct HbFontFree {
        void operator()(hb_font_t* f) const;
    };
    RealizedFont* FaceAt(int face);
    RealizedFont() = default;
    // The linked face a glyph number names, or null for this face's own.
    RealizedFont* Linked(uint32_t glyph) const;
    uint32_t LinkedGlyph(char32_t ch);  // remembered per character
    uint32_t FindLinkedGlyph(char32_t ch);
    bool Load(uint32_t glyph, bool render);  // caller holds the FreeType lock
    static void ToLevels(const FT_Bitmap& b, GlyphImage& img);
    bool RenderMono(GlyphImage& img);  // the loaded outline, black and white

    MatchedFace face_;
    RealizeParams params_;
    bool italic_ = false;
    FT_Face ft_ = nullptr;
    FT_Size size_ = nullptr;
    bool symbolCmap_ = false;
    bool mono_ = false;  // drawn without gray levels
    bool tooLarge_ = false;
    FontMetrics metrics_;
    std::unordered_map<uint32_t, int> advances_;
    std::unordered_map<uint32_t, GlyphImage> images_;
    FontRequest request_;
    std::vector<std::shared_ptr<RealizedFont>> linked_;
    std::unordered_map<char32_t, uint32_t> linkedGlyphs_;
    bool linkedFace_ = false;
    std::unique_ptr<hb_font_t, HbFontFree> shaper_;
};

}  // namespace gdi::text
