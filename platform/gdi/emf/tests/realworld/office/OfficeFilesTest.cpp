// Metafiles written by an office suite's spreadsheet charts, word processor
// pages, slides and formulas (README.md says from what), rendered by
// pixmeld-render as a host renders them. Each must be played and drawn, and a
// few pixels whose colours follow from the records must come out so: brush
// and text colours, palette images, a turned label, a width-stretched run, a
// symbol face's made-up italic.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/TempFile.h"

extern char** environ;

namespace {

struct Rgb {
    int r, g, b;
};

// A 24-bit bottom-up BMP as pixmeld-render writes it.
class Bmp {
  public:
    bool Load(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (bytes_.size() < 54 || bytes_[0] != 'B' || bytes_[1] != 'M') return false;
        width_ = I32(18);
        height_ = I32(22);
        if (width_ <= 0 || height_ <= 0 || (I32(28) & 0xFFFF) != 24) return false;
        stride_ = (size_t(width_) * 3 + 3) / 4 * 4;
        return bytes_.size() >= 54 + stride_ * size_t(height_);
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const {
        const uint8_t* p = bytes_.data() + 54 + size_t(height_ - 1 - y) * stride_ + size_t(x) * 3;
        return Rgb{p[2], p[1], p[0]};
    }

  private:
    int32_t I32(size_t at) const {
        return int32_t(uint32_t(bytes_[at]) | uint32_t(bytes_[at + 1]) << 8 |
                       uint32_t(bytes_[at + 2]) << 16 | uint32_t(bytes_[at + 3]) << 24);
    }
    std::vector<uint8_t> bytes_;
    int width_ = 0, height_ = 0;
    size_t stride_ = 0;
};

// Whether some pixel of the box (w x h at x,y) is within `tolerance` of the
// colour on every channel; a 1 x 1 box with no tolerance is that exact pixel.
struct Probe {
    int x, y, w, h;
    Rgb colour;
    int tolerance;
    bool present;
    const char* what;
};

struct Case {
    const char* file;
    int width, height;
    std::vector<Probe> probes;
};

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // Category labels at 44.9 degrees from their baseline origin.
        {"calc_rotated_labels.emf",
         529,
         302,
         {{60, 180, 1, 1, {0, 69, 134}, 0, true, "first series bar"},
          {80, 200, 1, 1, {255, 66, 14}, 0, true, "second series bar"},
          {100, 200, 1, 1, {255, 211, 32}, 0, true, "third series bar"},
          {55, 255, 30, 35, kBlack, 60, true, "turned label"},
          {85, 286, 15, 8, kBlack, 100, false, "where an unturned label would run"}}},
        // Ring segments as paths of Bezier arcs and lines.
        {"calc_donut.emf",
         566,
         321,
         {{200, 100, 1, 1, {0, 69, 134}, 0, true, "outer ring segment"},
          {235, 175, 10, 10, {0, 69, 134}, 100, false, "the hole"}}},
        // Hatched bars: black lines over the series colour.
        {"calc_hatch_bars.emf",
         566,
         321,
         {{90, 150, 20, 80, kBlack, 0, true, "hatch line"},
          {90, 150, 20, 80, {0, 69, 134}, 0, true, "hatch background"}}},
        // Text in 1/100 mm on a page shown as an object; red and blue words
        // in the second face asked for by its classic name.
        {"writer_fonts.emf",
         642,
         415,
         {{60, 52, 15, 8, {216, 77, 77}, 30, true, "red word"},
          {95, 52, 15, 8, {77, 77, 202}, 30, true, "blue word"}}},
        // A table with shaded cells and a green bottom border, bullets in a
        // symbol and a dingbat face, right-to-left text.
        {"writer_table_scripts.emf",
         642,
         490,
         {{30, 10, 1, 1, {255, 230, 150}, 0, true, "header shading"},
          {120, 22, 1, 1, {200, 230, 255}, 0, true, "column shading"},
          {100, 36, 1, 2, {0, 120, 0}, 0, true, "green border"},
          {250, 16, 18, 7, {200, 0, 0}, 60, true, "red figure"}}},
        // Underline and strike-out lines across whole runs, and a run whose
        // font asks for 1.6 times the face's average width.
        {"impress_text_effects.emf",
         1057,
         594,
         {{560, 128, 1, 1, {0, 96, 0}, 0, true, "underline start"},
          {690, 129, 1, 1, {0, 96, 0}, 0, true, "underline end"},
          {600, 262, 1, 1, {0, 96, 0}, 0, true, "strike-out"},
          {899, 460, 7, 23, {31, 78, 121}, 60, true, "end of the stretched run"}}},
        // Images as 24-bit and as RLE8 bitmaps copied straight, a GIF's
        // transparency as an RLE8 mask ORed under the image ANDed.
        {"draw_palette_images.emf",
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
         717,
         453,
         {{112, 130, 2, 1, kBlack, 150, true, "slanted pi's bar"},
          {104, 130, 2, 1, kBlack, 160, false, "upright pi's bar"}}},
    };
    return cases;
}

bool Near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Runs the tool; its exit status, or -1 when it could not be run.
int Render(const std::string& tool, const std::string& in, const std::string& out) {
    std::vector<std::string> words = {tool, in, out};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(EmfRealWorldOffice, OfficeFilesDrawWhatTheirRecordsSay) {
    const char* tool = std::getenv("PIXMELD_RENDER");
    ASSERT_NE(tool, nullptr) << "PIXMELD_RENDER names the pixmeld-render binary";
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.file);
        int fd = -1;
        const std::string out = base::CreateTempFile("office", ".bmp", &fd);
        ASSERT_FALSE(out.empty());
        close(fd);
        const int status = Render(tool, std::string(OFFICE_DIR) + "/" + c.file, out);
        Bmp bmp;
        const bool loaded = status == 0 && bmp.Load(out);
        unlink(out.c_str());
        ASSERT_EQ(status, 0) << "refused or drew nothing";
        ASSERT_TRUE(loaded);
        ASSERT_EQ(bmp.Width(), c.width);
        ASSERT_EQ(bmp.Height(), c.height);
        for (const Probe& p : c.probes) {
            bool found = false;
            for (int y = p.y; y < p.y + p.h && !found; ++y)
                for (int x = p.x; x < p.x + p.w && !found; ++x)
                    found = Near(bmp.At(x, y), p.colour, p.tolerance);
            EXPECT_EQ(found, p.present) << p.what << " at " << p.x << "," << p.y;
        }
    }
}

}  // namespace
