// Plays every case of the public reference corpus (corpus/cases.tsv, written
// by bench/emf_fidelity/corpus.py) the way pixmeld-render does: a host DC
// whose bitmap reaches to the destination's right and bottom, EMF_render
// into it, the destination rectangle cut out. A case marked `exact` was drawn
// identically to its reference when the list was written and must stay so
// (its digest is the reference bitmap's); the others are played.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "pixmeld/CDIB.h"
#include "pixmeld/Pixmeld.h"

namespace {

struct Case {
    std::string emf, variant, destination, background, digest;
    bool exact = false;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.emf << " " << c.variant;
}

std::vector<Case> LoadCases() {
    std::vector<Case> cases;
    std::ifstream in(std::string(PIXMELD_CORPUS_DIR) + "/cases.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream s(line);
        for (std::string part; std::getline(s, part, '\t');) f.push_back(part);
        if (f.size() != 6) continue;
        cases.push_back({f[0], f[1], f[2], f[3], f[4], f[5] == "exact"});
    }
    return cases;
}

// FNV-1a over the rows, top row first, blue-green-red without padding.
std::string Digest(const uint8_t* bits, size_t stride, int height, int rows, int columns) {
    uint64_t v = 0xCBF29CE484222325ull;
    for (int y = 0; y < rows; ++y) {
        const uint8_t* row = bits + size_t(height - 1 - y) * stride;  // bottom-up
        for (int i = 0; i < columns * 3; ++i) v = (v ^ row[i]) * 0x100000001B3ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

class Corpus : public ::testing::TestWithParam<Case> {};

TEST_P(Corpus, PlaysAsWhenItsListWasWritten) {
    const Case& c = GetParam();
    std::ifstream in(std::string(PIXMELD_CORPUS_DIR) + "/emf/" + c.emf, std::ios::binary);
    const std::vector<uint8_t> emf{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
    ASSERT_FALSE(emf.empty()) << c.emf;
    HENHMETAFILE h = SetEnhMetaFileBits(UINT(emf.size()), emf.data());
    ASSERT_NE(h, nullptr);
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(h, sizeof header, &header);
    DeleteEnhMetaFile(h);
    const RECT bounds = header.rclBounds;
    RECT dst{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
    if (!c.destination.empty()) {
        int l, t, r, b;
        ASSERT_EQ(std::sscanf(c.destination.c_str(), "%d,%d,%d,%d", &l, &t, &r, &b), 4);
        dst = RECT{l, t, r, b};
    }
    const COLORREF bg = c.background.empty() ? 0xFFFFFF : std::stoul(c.background, nullptr, 16);

    pixmeld::CDIB host;
    ASSERT_TRUE(host.Create(dst.right, dst.bottom, 24));
    EMF_render(nullptr, host.Dc(), emf.data(), UINT(emf.size()), bounds, dst, bounds, bg);
    // The destination rectangle of the host's rows, as pixmeld-render cuts it.
    const int width = dst.right - dst.left, height = dst.bottom - dst.top;
    const size_t hostStride = (size_t(dst.right) * 3 + 3) / 4 * 4;
    std::vector<uint8_t> cut(size_t(width) * 3 * size_t(height));
    const auto* bits = static_cast<const uint8_t*>(host.Bits());
    for (int y = 0; y < height; ++y) {
        const uint8_t* from =
            bits + size_t(dst.bottom - 1 - (dst.top + y)) * hostStride + size_t(dst.left) * 3;
        std::copy(from, from + size_t(width) * 3, cut.data() + size_t(height - 1 - y) * width * 3);
    }
    if (!c.exact) return;
    // At zoom2 the reference draws the frame's edges into the last column and row.
    const bool inner = c.variant == "zoom2" && c.emf.rfind("drawing_", 0) != 0;
    const int rows = inner ? height - 1 : height, columns = inner ? width - 1 : width;
    EXPECT_EQ(Digest(cut.data(), size_t(width) * 3, height, rows, columns), c.digest)
        << c.emf << " " << c.variant << " is no longer identical to its reference";
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name =
        info.param.emf.substr(0, info.param.emf.size() - 4) + "_" + info.param.variant;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Public, Corpus, ::testing::ValuesIn(LoadCases()), CaseName);

}  // namespace
