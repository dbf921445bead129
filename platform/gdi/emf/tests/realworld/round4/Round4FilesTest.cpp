// Metafiles written record by record through libuemf (README.md says how),
// rendered by pixmeld-render as a host renders them. Each must be played and
// drawn, and a few pixels whose colours follow from the records must come
// out so: bitmaps of every depth and header form, blits scaled with the
// picture, each clip combination, clip rectangles under a turning transform,
// widened paths without holes, every mapping mode and world transform
// modification, the short text records, and EMF+ records skipped.

#include <string>
#include <vector>

#include "platform/gdi/emf/tests/realworld/RenderProbe.h"

namespace {

using realworld::Case;
using realworld::kBlack;
using realworld::kWhite;
using realworld::Rgb;

std::vector<Case> Cases() {
    const Rgb red{255, 0, 0}, green{0, 160, 0}, yellow{255, 200, 0}, cyan{0, 200, 200};
    const Rgb grey{200, 200, 200}, blue{0, 0, 200}, ink{0, 0, 160}, widened{220, 0, 0};
    std::vector<Case> cases = {
        // Played at twice its size: a BitBlt of 20 x 12 from (4,3) covers
        // 40 x 24, its far corner the cell of source pixel (22,13).
        {"uemf_bitmaps.emf",
         {"--dst", "0,0,800,600"},
         800,
         600,
         {{256, 160, 1, 1, {200, 100, 50}, 0, true, "BitBlt's far corner, stretched"},
          {222, 142, 1, 1, yellow, 0, true, "BitBlt's first cell, stretched"}}},
        // At its own size: 16-bit 565 bit fields, the same corner white.
        {"uemf_bitmaps.emf",
         {},
         400,
         300,
         {{247, 7, 1, 1, red, 3, true, "565 picture's first pixel"},
          {256, 160, 1, 1, kWhite, 0, true, "past the BitBlt"}}},
        // A turned clip rectangle is a diamond; a clip path under a scale;
        // a copy of a wide region held inside the meta region; a clip in a
        // y-up metric mapping.
        {"uemf_clip_transform.emf",
         {},
         400,
         300,
         {{70, 62, 1, 1, blue, 0, true, "diamond's centre"},
          {35, 25, 1, 1, kWhite, 0, true, "corner of the diamond's box"},
          {105, 25, 1, 1, kWhite, 0, true, "corner of the diamond's box"},
          {210, 30, 1, 1, {0, 150, 0}, 0, true, "scaled clip triangle"},
          {165, 90, 1, 1, kWhite, 0, true, "beside the triangle"},
          {325, 45, 1, 1, {200, 0, 0}, 0, true, "meta region and copy"},
          {295, 35, 1, 1, kWhite, 0, true, "copied region outside the meta region"},
          {325, 20, 1, 1, kWhite, 0, true, "meta region outside the copy"},
          {200, 200, 1, 1, {0, 150, 150}, 0, true, "metric clip"},
          {250, 200, 1, 1, kWhite, 0, true, "past the metric clip"}}},
        // A widened round-joined polyline filled by the alternate rule: no
        // holes at the caps and joints. TransparentBlt leaves out black,
        // MaskBlt keeps the grey where its mask is 0, AlphaBlend by pixel,
        // PlgBlt, a user-style pen of 8 on and 4 off.
        {"uemf_blits.emf",
         {},
         400,
         300,
         {{220, 230, 1, 1, widened, 0, true, "widened path's first cap"},
          {260, 278, 1, 1, widened, 0, true, "widened path's joint"},
          {300, 231, 1, 1, widened, 0, true, "widened path's joint"},
          {340, 279, 1, 1, widened, 0, true, "widened path's last cap"},
          {54, 22, 1, 1, grey, 0, true, "transparent black cell"},
          {14, 14, 1, 1, red, 0, true, "red cell kept"},
          {230, 15, 1, 1, cyan, 0, true, "mask 1 takes the picture"},
          {222, 15, 1, 1, grey, 0, true, "mask 0 keeps the destination"},
          {141, 25, 1, 1, blue, 12, true, "opaque end of the alpha ramp"},
          {81, 25, 1, 1, grey, 12, true, "clear end of the alpha ramp"},
          {321, 37, 3, 3, cyan, 0, true, "parallelogram's cell"},
          {14, 230, 1, 1, blue, 0, true, "user-style dash"},
          {20, 230, 1, 1, kWhite, 0, true, "user-style gap"}}},
        // Every clip combination of A (upper left) with B (lower right), a
        // reset by a copy without a region, FillRgn's region in logical
        // units under a mapping of 2, InvertRgn.
        {"uemf_clip_regions.emf",
         {},
         400,
         300,
         {{105, 135, 1, 1, yellow, 0, true, "drawn after the reset"},
          {375, 270, 1, 1, {220, 0, 0}, 0, true, "region scaled by the mapping"},
          {260, 180, 1, 1, {35, 255, 255}, 0, true, "inverted red"},
          {245, 180, 1, 1, kBlack, 0, true, "inverted white"}}},
        // Bitmaps with V4 and V5 headers (masks inside), masks after a
        // 40-byte header, a core header with 3-byte colours, a full
        // 256-colour table: each shows red, green at its first pixels.
        {"uemf_dib_headers.emf", {}, 400, 300, {}},
        // Fixed modes from the viewport origin, isotropic extents, scaled
        // extents, world transforms multiplied on each side, MWT_SET,
        // RestoreDC by -2 then -1.
        {"uemf_mapping.emf",
         {},
         400,
         300,
         {{89, 29, 1, 1, {0, 0, 80}, 0, true, "MM_LOMETRIC box"},
          {329, 29, 1, 1, {0, 0, 240}, 0, true, "MM_TWIPS box"},
          {30, 90, 1, 1, {0, 150, 0}, 0, true, "isotropic box"},
          {55, 90, 1, 1, kWhite, 0, true, "isotropic box is square"},
          {125, 80, 1, 1, {150, 0, 0}, 0, true, "viewport scaled by 3/2"},
          {135, 80, 1, 1, kWhite, 0, true, "past the scaled viewport's box"},
          {215, 75, 1, 1, {200, 100, 0}, 0, true, "window scaled by 1/2 and 2"},
          {190, 85, 1, 1, kWhite, 0, true, "below the scaled window's box"},
          {120, 160, 1, 1, {0, 100, 200}, 0, true, "scale multiplied on the left"},
          {220, 295, 1, 1, {200, 0, 200}, 0, true, "scale multiplied on the right"},
          {40, 205, 1, 1, {0, 200, 100}, 0, true, "transform set by MWT_SET"},
          {10, 205, 1, 1, {100, 100, 100}, 0, true, "identity"},
          {325, 225, 1, 1, red, 0, true, "second saved state"},
          {305, 205, 1, 1, {0, 0, 255}, 0, true, "first saved state"},
          {345, 245, 1, 1, kWhite, 0, true, "third state not restored"}}},
        // SmallTextOut of 8-bit and 16-bit characters, PolyTextOutW with
        // 14-unit steps, one font in three record forms.
        {"uemf_text.emf",
         {},
         400,
         300,
         {{10, 100, 90, 18, ink, 60, true, "8-bit SmallTextOut"},
          {10, 130, 90, 18, ink, 60, true, "16-bit SmallTextOut"},
          {140, 140, 1, 1, {255, 255, 150}, 0, true, "its opaque rectangle"},
          {108, 172, 12, 14, ink, 60, true, "last character at its step"},
          {30, 200, 100, 16, ink, 60, true, "second string"},
          {0, 200, 28, 16, ink, 100, false, "nothing before the second string"},
          {10, 10, 150, 20, ink, 60, true, "font of 92 bytes"},
          {10, 36, 150, 20, ink, 60, true, "font of 320 bytes"},
          {10, 62, 150, 20, ink, 60, true, "font with a design vector"}}},
        // EMF+ records in comments are skipped; the EMF twin draws green.
        {"uemf_emfplus_dual.emf",
         {},
         400,
         300,
         {{100, 70, 1, 1, green, 0, true, "EMF rectangle"},
          {300, 70, 1, 1, green, 0, true, "EMF ellipse"},
          {100, 70, 300, 60, red, 60, false, "EMF+ fill"},
          {200, 220, 1, 1, blue, 0, true, "shape inside a comment group"}}},
    };
    // Clip modes: A only, B only, both, per mode.
    const bool seen[5][3] = {{0, 0, 1}, {1, 1, 1}, {1, 1, 0}, {1, 0, 0}, {0, 1, 1}};
    const char* names[5] = {"RGN_AND", "RGN_OR", "RGN_XOR", "RGN_DIFF", "RGN_COPY"};
    for (int m = 0; m < 5; ++m) {
        const int x = 10 + m * 75;
        const int at[3][2] = {{x + 10, 20}, {x + 50, 60}, {x + 30, 40}};
        for (int k = 0; k < 3; ++k)
            cases[4].probes.push_back(
                {at[k][0], at[k][1], 1, 1, seen[m][k] ? blue : kWhite, 0, true, names[m]});
    }
    for (int i = 0; i < 7; ++i) {
        cases[5].probes.push_back({12 + 50 * i, 12, 1, 1, red, 0, true, "first pixel"});
        cases[5].probes.push_back({17 + 50 * i, 12, 1, 1, green, 3, true, "second pixel"});
    }
    return cases;
}

TEST(EmfRealWorldRound4, FilesDrawWhatTheirRecordsSay) {
    realworld::ExpectCases(ROUND4_DIR, Cases());
}

}  // namespace
