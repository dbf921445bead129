// Metafiles written by a PostScript converter, a library that records a
// GDI-like API and Java's metafile driver (README.md says from what), rendered
// by pixmeld-render as a host renders them. Each must be played and drawn,
// and a few pixels whose colours follow from the records must come out so:
// wide CreatePen dashes drawn solid, fill modes, fonts named the PostScript
// way, lpDx steps, current-position runs, a refused pen, mappings inside
// SaveDC, wide joins without cracks, thin pens' dashes in logical units, text
// under a uniform world scale drawn as the font of the scaled size.

#include <string>
#include <vector>

#include "platform/gdi/emf/tests/realworld/RenderProbe.h"

namespace {

using realworld::kBlack;
using realworld::kWhite;
using realworld::Probe;

using realworld::Case;

const std::vector<Case>& Cases() {
    using realworld::Rgb;
    static const Rgb gold{230, 179, 0}, purple{153, 0, 153};
    static const Rgb teal{0, 120, 120}, hatch{200, 0, 0}, hatchBack{220, 255, 220};
    static const Rgb sky{100, 180, 255}, green{0, 160, 0};
    static const std::vector<Case> cases = {
        // A PostScript dash as a PS_DASH pen 3 wide: solid. The star filled
        // by the winding rule has its centre, the alternate one not.
        {"pstoedit_shapes.emf",
         {},
         360,
         250,
         {{0, 129, 60, 3, kWhite, 0, false, "gap in the wide dashed line"},
          {70, 59, 1, 1, gold, 0, true, "winding star's centre"},
          {290, 110, 1, 1, kWhite, 0, true, "alternate star's centre"},
          {289, 70, 1, 1, purple, 0, true, "alternate star's arm"}}},
        // Faces by PostScript names, runs turned by their escapement.
        {"pstoedit_text.emf",
         {},
         305,
         240,
         {{0, 20, 170, 12, {204, 0, 0}, 0, true, "bold red line"},
          {25, 185, 16, 36, kBlack, 100, true, "run turned upward"},
          {285, 160, 20, 25, kBlack, 100, true, "end of the run turned 30 degrees"},
          {260, 206, 40, 12, kBlack, 100, false, "where an unturned run would go"}}},
        // lpDx of 11 units puts the 19th character near 218; the font's own
        // advances would end the run by 170. Runs that update the current
        // position follow one another from the move, not from 0,0. An opaque
        // clipped run recorded with an empty rectangle draws nothing.
        {"libemf_text.emf",
         {},
         512,
         384,
         {{218, 20, 10, 16, {0, 0, 200}, 60, true, "last character at its lpDx place"},
          {232, 18, 40, 18, {0, 0, 200}, 100, false, "nothing past the lpDx run"},
          {20, 50, 200, 20, {255, 255, 180}, 0, true, "opaque run's background"},
          {85, 322, 25, 12, kBlack, 100, true, "third run after the current position"},
          {0, 2, 45, 12, kBlack, 100, false, "no run at the origin"},
          {0, 340, 512, 44, {200, 230, 255}, 0, false, "no box for the empty rectangle"},
          {302, 228, 40, 14, kBlack, 100, false, "right-aligned run ends at its point"}}},
        // The user-style pen without entries is refused, so its line is
        // drawn by the 12-unit pen still selected. Hatches fill the gaps with
        // the background colour only when the mode is opaque.
        {"libemf_shapes.emf",
         {},
         512,
         384,
         {{480, 250, 1, 1, teal, 0, true, "line of the pen still selected"},
          {50, 260, 40, 30, hatchBack, 0, true, "opaque hatch background"},
          {183, 222, 14, 16, hatch, 0, true, "transparent hatch lines"},
          {183, 222, 14, 16, hatchBack, 0, false, "transparent hatch background"},
          {184, 254, 12, 12, hatch, 0, false, "alternate star's centre"}}},
        // A path with an ellipse hole, a rectangle under a turning world
        // transform, an ellipse through a mapping set inside SaveDC.
        {"libemf_paths.emf",
         {},
         512,
         384,
         {{130, 60, 1, 1, sky, 0, true, "filled path"},
          {80, 65, 1, 1, kWhite, 0, true, "the path's hole"},
          {120, 230, 1, 1, sky, 0, true, "turned rectangle"},
          {210, 210, 1, 1, kWhite, 0, true, "where the unturned one would be"},
          {480, 250, 1, 1, green, 0, true, "mapped ellipse"},
          {505, 250, 1, 1, kWhite, 0, true, "past the mapped ellipse"}}},
        // An 8-pixel bevel-joined chord flattened into short segments: no
        // light pixel inside its stroke where the joins meet. Stripes clipped
        // to a circle; an image as ALPHABLEND.
        {"freehep_shapes.emf",
         {},
         500,
         360,
         {{368, 128, 1, 2, kWhite, 40, false, "inside the chord's stroke"},
          {393, 128, 1, 2, kWhite, 40, false, "inside the chord's stroke"},
          {345, 135, 3, 4, kWhite, 40, false, "inside the chord's stroke"},
          {336, 141, 2, 2, kWhite, 40, false, "inside the chord's stroke"},
          {432, 148, 1, 2, kWhite, 40, false, "inside the chord's stroke"},
          {240, 185, 30, 60, {255, 0, 0}, 0, true, "red stripe"},
          {181, 131, 6, 6, {255, 0, 0}, 0, false, "stripe outside the clip circle"},
          {330, 240, 96, 72, {255, 0, 0}, 0, true, "blended image"},
          {225, 55, 10, 10, {150, 30, 60}, 0, true, "pie"}}},
        // JFreeChart's grid: a pen of 10 units with dashes of 40 under the
        // 0.05 scale, a pixel wide with 2-pixel dashes.
        {"freehep_chart.emf",
         {},
         500,
         340,
         {{53, 46, 2, 1, {192, 192, 192}, 0, true, "grid dash"},
          {51, 46, 2, 1, kWhite, 0, true, "grid gap"},
          {80, 250, 1, 1, {255, 85, 85}, 0, true, "bar"}}},
        // 280-unit Times New Roman under a 0.05 scale is the 14-pixel font,
        // drawn black and white as the face asks at 14 pixels: no half-covered
        // pixel in the first line.
        {"freehep_text.emf",
         {},
         500,
         300,
         {{10, 12, 160, 14, {0, 0, 180}, 0, true, "first line's colour"},
          {10, 12, 160, 14, {128, 128, 218}, 70, false, "half-covered pixel"}}},
    };
    return cases;
}

TEST(EmfRealWorldRound3, FilesDrawWhatTheirRecordsSay) {
    realworld::ExpectCases(ROUND3_DIR, Cases());
}

}  // namespace
