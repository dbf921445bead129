// Metafiles written by an office suite's spreadsheet charts, word processor
// pages, slides and formulas (README.md says from what), rendered by
// pixmeld-render as a host renders them. Each must be played and drawn, and a
// few pixels whose colours follow from the records must come out so: brush
// and text colours, palette images, a turned label, a width-stretched run, a
// symbol face's made-up italic.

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
        // Category labels at 44.9 degrees from their baseline origin.
        {"calc_rotated_labels.emf",
         {},
         529,
         302,
         {{60, 180, 1, 1, {0, 69, 134}, 0, true, "first series bar"},
          {80, 200, 1, 1, {255, 66, 14}, 0, true, "second series bar"},
          {100, 200, 1, 1, {255, 211, 32}, 0, true, "third series bar"},
          {55, 255, 30, 35, kBlack, 60, true, "turned label"},
          {85, 286, 15, 8, kBlack, 100, false, "where an unturned label would run"}}},
        // Ring segments as paths of Bezier arcs and lines.
        {"calc_donut.emf",
         {},
         566,
         321,
         {{200, 100, 1, 1, {0, 69, 134}, 0, true, "outer ring segment"},
          {235, 175, 10, 10, {0, 69, 134}, 100, false, "the hole"}}},
        // Hatched bars: black lines over the series colour.
        {"calc_hatch_bars.emf",
         {},
         566,
         321,
         {{90, 150, 20, 80, kBlack, 0, true, "hatch line"},
          {90, 150, 20, 80, {0, 69, 134}, 0, true, "hatch background"}}},
        // Text in 1/100 mm on a page shown as an object; red and blue words
        // in the second face asked for by its classic name.
        {"writer_fonts.emf",
         {},
         642,
         415,
         {{60, 52, 15, 8, {216, 77, 77}, 30, true, "red word"},
          {95, 52, 15, 8, {77, 77, 202}, 30, true, "blue word"}}},
        // A table with shaded cells and a green bottom border, bullets in a
        // symbol and a dingbat face, right-to-left text.
        {"writer_table_scripts.emf",
         {},
         642,
         490,
         {{30, 10, 1, 1, {255, 230, 150}, 0, true, "header shading"},
          {120, 22, 1, 1, {200, 230, 255}, 0, true, "column shading"},
          {100, 36, 1, 2, {0, 120, 0}, 0, true, "green border"},
          {250, 16, 18, 7, {200, 0, 0}, 60, true, "red figure"}}},
        // Underline and strike-out lines across whole runs, and a run whose
        // font asks for 1.6 times the face's average width.
        {"impress_text_effects.emf",
         {},
         1057,
         594,
         {{560, 128, 1, 1, {0, 96, 0}, 0, true, "underline start"},
          {690, 129, 1, 1, {0, 96, 0}, 0, true, "underline end"},
          {600, 262, 1, 1, {0, 96, 0}, 0, true, "strike-out"},
          {899, 460, 7, 23, {31, 78, 121}, 60, true, "end of the stretched run"}}},
        // Images as 24-bit and as RLE8 bitmaps copied straight, a GIF's
        // transparency as an RLE8 mask ORed under the image ANDed.
        {"draw_palette_images.emf",
         {},
         679,
         264,
         {{10, 10, 1, 1, {255, 0, 0}, 0, true, "palette image"},
          {495, 55, 1, 1, kBlack, 0, true, "monochrome image, black"},
          {580, 50, 1, 1, kWhite, 0, true, "monochrome image, white"},
          {100, 148, 1, 1, {10, 10, 10}, 20, true, "grey image, top"},
          {100, 258, 1, 1, {198, 198, 198}, 20, true, "grey image, bottom"},
          {245, 200, 1, 1, {200, 0, 0}, 0, true, "transparent image, red"},
          {330, 210, 1, 1, {0, 0, 200}, 0, true, "transparent image, blue"},
          {228, 150, 1, 1, {224, 240, 224}, 0, true, "background through it"}}},
        // Italic letters in a symbol face that has no italic: slanted, the
        // pi's top bar moved right of where the upright glyph has it.
        {"draw_formula.emf",
         {},
         717,
         453,
         {{112, 130, 2, 1, kBlack, 150, true, "slanted pi's bar"},
          {104, 130, 2, 1, kBlack, 160, false, "upright pi's bar"}}},
    };
    return cases;
}

TEST(EmfRealWorldOffice, OfficeFilesDrawWhatTheirRecordsSay) {
    realworld::ExpectCases(OFFICE_DIR, Cases());
}

}  // namespace
