// Files written by other drawing programs (README.md says which and from
// what), rendered by pixmeld-render as a host renders them. Each must be
// played and drawn, and a few pixels whose colours follow from the records
// (a brush's colour, a mask ORed under an image, where a run of lpDx steps
// ends) must come out so.

#include <string>
#include <vector>

#include "platform/gdi/emf/tests/realworld/RenderProbe.h"

namespace {

using realworld::kBlack;
using realworld::kWhite;
using realworld::Probe;

using realworld::Case;

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // 40 bars of 127 units (4.795 pixels) each: the last starts at 207.8
        // pixels, its stem at 210; rounding every step to 5 would put it at 218.
        {"lo_text_run.emf",
         {},
         453,
         112,
         {{209, 20, 2, 12, kBlack, 60, true, "last bar where the lpDx sum puts it"},
          {215, 20, 5, 12, kBlack, 200, false, "no bar where rounded steps would put it"},
          {22, 20, 2, 12, kBlack, 60, true, "first bar"}}},
        // An image with 70% alpha as an RLE8 grey mask ORed in, then the
        // image ANDed: (green | 180) & (200, 30, 30) over the green box,
        // (white | 180) & (200, 30, 30) below it.
        {"lo_masked_images.emf",
         {},
         679,
         453,
         {{113, 100, 1, 1, {128, 20, 20}, 0, true, "masked image over green"},
          {113, 140, 1, 1, {200, 30, 30}, 0, true, "masked image over white"},
          {60, 60, 1, 1, {0, 160, 0}, 0, true, "green box"}}},
        {"lo_slide.emf",
         {},
         959,
         539,
         {{740, 130, 1, 1, kWhite, 0, true, "box under its shadow"},
          {700, 300, 1, 1, {56, 97, 154}, 0, true, "background strip"}}},
        // Bars in a solid brush and in a monochrome pattern brush, whose
        // zeros take the text colour.
        {"gnuplot_histogram.emf",
         {},
         800,
         600,
         {{610, 300, 1, 1, {127, 206, 184}, 0, true, "solid bar"},
          {436, 300, 8, 8, {148, 0, 211}, 0, true, "pattern bar, text colour"},
          {436, 300, 8, 8, kWhite, 0, true, "pattern bar, background"}}},
        // Narrow text in code page 1252: a degree sign, not a replacement
        // character's black diamond filling the cell.
        {"gnuplot_latin1_text.emf",
         {},
         400,
         200,
         {{169, 65, 5, 5, kBlack, 160, true, "ring of the degree sign"},
          {168, 71, 8, 6, kBlack, 100, false, "ink below the degree sign"}}},
        // Its reference device has 1200 pixels an inch: drawn smaller.
        {"fig2dev_shapes.emf",
         {"--dst", "0,0,1000,798"},
         1000,
         798,
         {{130, 80, 1, 1, {255, 255, 0}, 0, true, "rectangle"},
          {640, 285, 1, 1, {192, 128, 64}, 0, true, "ellipse"},
          {865, 285, 1, 1, {128, 255, 128}, 0, true, "circle"},
          {395, 460, 1, 1, {0, 255, 255}, 0, true, "pie"},
          {460, 80, 1, 1, kWhite, 0, true, "inside the round rectangle's outline"}}},
        // A star clip path over an image, an image under a rotating world
        // transform, a sheared and a rotated shape.
        {"inkscape_clip_transform.emf",
         {"--dst", "0,0,1000,755"},
         1000,
         755,
         {{60, 60, 1, 1, kWhite, 0, true, "image outside the star"},
          {400, 400, 1, 1, kWhite, 0, true, "image outside the star"},
          {240, 240, 20, 20, kWhite, 0, false, "white inside the star"},
          {560, 240, 1, 1, kWhite, 0, true, "outside the turned image"},
          {840, 240, 1, 1, kWhite, 0, true, "outside the turned image"},
          {690, 140, 20, 20, kWhite, 0, false, "white inside the turned image"},
          {750, 500, 1, 1, {32, 160, 32}, 0, true, "turned ellipse"},
          {250, 600, 1, 1, {255, 127, 127}, 0, true, "sheared quadrilateral"}}},
        // Text records whose fonts are bare 92-byte LOGFONTs.
        {"inkscape_text.emf",
         {"--dst", "0,0,1000,755"},
         1000,
         755,
         {{28, 39, 530, 46, kBlack, 40, true, "first line"},
          {29, 274, 430, 33, {192, 0, 0}, 40, true, "red line"},
          {300, 585, 310, 65, kBlack, 40, true, "bold line"}}},
    };
    return cases;
}

TEST(EmfRealWorld, FilesOfOtherProgramsDrawWhatTheirRecordsSay) {
    realworld::ExpectCases(REALWORLD_DIR, Cases());
}

}  // namespace
