// Files written by other drawing programs (README.md says which and from
// what), rendered by pixmeld-render as a host renders them. Each must be
// played and drawn, and a few pixels whose colours follow from the records
// (a brush's colour, a mask ORed under an image, where a run of lpDx steps
// ends) must come out so.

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
        if (width_ <= 0 || height_ <= 0 || I32(28) >> 16 != 0 || (I32(28) & 0xFFFF) != 24)
            return false;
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
    std::vector<std::string> args;
    int width, height;
    std::vector<Probe> probes;
};

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};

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

bool Near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Runs the tool; its exit status, or -1 when it could not be run.
int Render(const std::string& tool, const std::string& in, const std::string& out,
           const std::vector<std::string>& args) {
    std::vector<std::string> words = {tool, in, out};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(EmfRealWorld, FilesOfOtherProgramsDrawWhatTheirRecordsSay) {
    const char* tool = std::getenv("PIXMELD_RENDER");
    ASSERT_NE(tool, nullptr) << "PIXMELD_RENDER names the pixmeld-render binary";
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.file);
        int fd = -1;
        const std::string out = base::CreateTempFile("realworld", ".bmp", &fd);
        ASSERT_FALSE(out.empty());
        close(fd);
        const int status = Render(tool, std::string(REALWORLD_DIR) + "/" + c.file, out, c.args);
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
