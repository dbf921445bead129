#pragma once
// Renders a metafile through pixmeld-render, as a host renders it, and looks
// for pixels whose colours follow from its records. Shared by the tests of
// files written by other programs.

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

namespace realworld {

struct Rgb {
    int r, g, b;
};

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};

// Whether some pixel of the box (w x h at x,y) is within `tolerance` of the
// colour on every channel; a 1 x 1 box with no tolerance is that exact pixel.
struct Probe {
    int x, y, w, h;
    Rgb colour;
    int tolerance;
    bool present;
    const char* what;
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

inline bool Near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Runs the tool; its exit status, or -1 when it could not be run.
inline int Render(const std::string& tool, const std::string& in, const std::string& out,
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

// Renders `file` with `args` (PIXMELD_RENDER names the tool), expects a
// bitmap of the given size and checks every probe.
inline void ExpectRender(const std::string& file, const std::vector<std::string>& args, int width,
                         int height, const std::vector<Probe>& probes) {
    SCOPED_TRACE(file);
    const char* tool = std::getenv("PIXMELD_RENDER");
    ASSERT_NE(tool, nullptr) << "PIXMELD_RENDER names the pixmeld-render binary";
    int fd = -1;
    const std::string out = base::CreateTempFile("realworld", ".bmp", &fd);
    ASSERT_FALSE(out.empty());
    close(fd);
    const int status = Render(tool, file, out, args);
    Bmp bmp;
    const bool loaded = status == 0 && bmp.Load(out);
    unlink(out.c_str());
    ASSERT_EQ(status, 0) << "refused or drew nothing";
    ASSERT_TRUE(loaded);
    ASSERT_EQ(bmp.Width(), width);
    ASSERT_EQ(bmp.Height(), height);
    for (const Probe& p : probes) {
        bool found = false;
        for (int y = p.y; y < p.y + p.h && !found; ++y)
            for (int x = p.x; x < p.x + p.w && !found; ++x)
                found = Near(bmp.At(x, y), p.colour, p.tolerance);
        EXPECT_EQ(found, p.present) << p.what << " at " << p.x << "," << p.y;
    }
}

// A file to render, the arguments it needs, the size it comes out at and
// what must (or must not) be in it.
struct Case {
    const char* file;
    std::vector<std::string> args;
    int width, height;
    std::vector<Probe> probes;
};

// Every case of a folder of such files.
inline void ExpectCases(const std::string& dir, const std::vector<Case>& cases) {
    for (const Case& c : cases)
        ExpectRender(dir + "/" + c.file, c.args, c.width, c.height, c.probes);
}

}  // namespace realworld
