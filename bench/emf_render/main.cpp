// Render speed over the EMF reference corpus: per file, the median (over
// several runs) of the mean milliseconds per EMF_render call, from
// SetEnhMetaFileBits to the end of playback, at the default size and at four
// times the width and height, beside the reference's timings.tsv. Then the
// raw fill rates: a full-bitmap solid fill against memset of the same bytes,
// and 10,000 random polygons.
//
//   emf_render_bench [--ref DIR] [--runs N] [--renders M] [--only NAME]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "pixmeld/Pixmeld.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times EMF playback for the files listed in timings.tsv and prints each result beside its
// reference time. After reading that table, main loads each file as raw bytes, has GDI parse it
// once for its bounds, and passes bytes and bounds to MsPerRender in batches at two scales. Median
// reduces the batches to one figure; it sorts its own copy, averages the middle two of an even
// count and gives 0 for an empty list. FillRates runs last and needs none of the EMF data.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A path that can't be opened gives an empty vector, not an error; main then leaves it to
// SetEnhMetaFileBits to judge the bytes.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives the mean of one batch, so renders must be at least 1; main clamps it. The target starts at
// the origin whatever the bounds: left 10, right 110 and scale 4 give a target 400 wide.
double MsPerRender(const std::vector<uint8_t>& emf, RECT bounds, int scale, int renders) {
    const RECT dst{0, 0, (bounds.right - bounds.left) * scale,
                   (bounds.bottom - bounds.top) * scale};
    const auto start = Clock::now();
    for (int i = 0; i < renders; ++i) {
        EMF_render(nullptr, nullptr, emf.data(), UINT(emf.size()), bounds, dst, bounds, 0xFFFFFF);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / renders;
}

// Owns a memory DC with a 24-bit DIB section selected into it; bits points straight at the pixels,
// so memset can write the same memory that GDI fills.
struct Surface {
    HDC dc = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    void* bits = nullptr;
    Surface(int w, int h) {
        BITMAPINFO info{};
        info.bmiHeader = BITMAPINFOHEADER{40, w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        dc = CreateCompatibleDC(nullptr);
        bmp = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        old = SelectObject(dc, bmp);
    }
    ~Surface() {
        // The first bitmap goes back in before the deletes, because GDI doesn't delete a bitmap
        // that is still selected into a DC.
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
};

void FillRates(int runs) {
    const int w = 2000, h = 2000;
    Surface s(w, h);
    // DIB rows are padded to a multiple of four bytes. Here 2000 * 3 = 6000 needs no padding, so
    // memset covers 12,000,000 bytes.
    const size_t bytes = size_t((w * 3 + 3) / 4 * 4) * h;
    HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
    RECT all{0, 0, w, h};
    std::vector<double> fill, set;
    for (int r = 0; r < runs; ++r) {
        auto t0 = Clock::now();
        for (int i = 0; i < 10; ++i) FillRect(s.dc, &all, brush);
        fill.push_back(std::chrono::duration<double>(Clock::now() - t0).count() / 10);
        t0 = Clock::now();
        for (int i = 0; i < 10; ++i) {
            std::memset(s.bits, i, bytes);
            // The empty asm claims to read the buffer, so the compiler can't drop a memset whose
            // bytes the next one overwrites.
            asm volatile("" : : "r"(s.bits) : "memory");
        }
        set.push_back(std::chrono::duration<double>(Clock::now() - t0).count() / 10);
    }
    // Both medians are seconds per pass over the bitmap, so 4 megapixels divided by them gives the
    // rates. The last figure is fill time over memset time: 2.00x means that the fill takes twice
    // as long.
    const double mp = double(w) * h / 1e6;
    std::printf("solid fill %dx%d: %.0f Mpx/s; memset of the same bytes: %.0f Mpx/s (%.2fx)\n", w,
                h, mp / Median(fill), mp / Median(set), Median(fill) / Median(set));

    // The fixed seed makes separate executions draw the same shapes. The generator isn't reset
    // between runs, so each run gets new polygons.
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> coord(0, 999);
    Surface p(1000, 1000);
    SelectObject(p.dc, brush);
    std::vector<double> polys;
    for (int r = 0; r < runs; ++r) {
        // Four points per polygon, so polygon i starts at index 4 * i. They are made before the
        // clock starts, which keeps the random generator out of the figure.
        std::vector<POINT> pts(10000 * 4);
        for (auto& pt : pts) pt = POINT{coord(rng), coord(rng)};
        const auto t0 = Clock::now();
        for (int i = 0; i < 10000; ++i) Polygon(p.dc, &pts[size_t(i) * 4], 4);
        polys.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    std::printf("10,000 random quadrilaterals in 1000x1000: %.1f ms (%.0f polygons/s)\n",
                Median(polys) * 1e3, 10000 / Median(polys));
    DeleteObject(brush);
}

}  // namespace

int main(int argc, char** argv) {
    std::string ref = PIXMELD_DEFAULT_REF, only;
    int runs = 5, renders = 20;
    // Arguments are taken in pairs: a last flag without a value is ignored, and an unknown flag is
    // skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--ref")
            ref = argv[i + 1];
        else if (a == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--renders")
            renders = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--only")
            only = argv[i + 1];
    }
    std::map<std::string, double> reference;
    {
        std::ifstream t(ref + "/timings.tsv");
        std::string line;
        // The first line of the table is dropped unread, as a heading.
        std::getline(t, line);
        while (std::getline(t, line)) {
            std::istringstream ls(line);
            std::string name;
            double ms;
            // A line without a name and a number adds nothing, and a repeated name keeps its last
            // time. Names end at white space.
            if (ls >> name >> ms) reference[name] = ms;
        }
    }
    if (reference.empty()) {
        std::fprintf(stderr, "no timings in %s/timings.tsv\n", ref.c_str());
        return 2;
    }
    std::printf("%-44s %9s %9s %9s %7s\n", "file", "ref ms", "ms", "4x ms", "ratio");
    std::vector<double> ours, theirs, ratios;
    for (const auto& [name, refMs] : reference) {
        // Matches any part of the name, so one --only value can select several files.
        if (!only.empty() && name.find(only) == std::string::npos) continue;
        const std::vector<uint8_t> emf = ReadFile(ref + "/" + name);
        HENHMETAFILE h = SetEnhMetaFileBits(UINT(emf.size()), emf.data());
        if (!h) {
            std::printf("%-44s unreadable\n", name.c_str());
            continue;
        }
        ENHMETAHEADER header{};
        GetEnhMetaFileHeader(h, sizeof(header), &header);
        // The handle served only to read the header; EMF_render gets the raw bytes, so it can go
        // before the timing.
        DeleteEnhMetaFile(h);
        std::vector<double> base, big;
        for (int r = 0; r < runs; ++r) {
            base.push_back(MsPerRender(emf, header.rclBounds, 1, renders));
            // Four times the width and height is 16 times the area, so this batch is a quarter as
            // long: 5 renders for the default 20, and never fewer than one.
            big.push_back(MsPerRender(emf, header.rclBounds, 4, std::max(1, renders / 4)));
        }
        const double m = Median(base), m4 = Median(big);
        ours.push_back(m);
        theirs.push_back(refMs);
        // Below 1 means faster than the reference. The summary takes the median of these ratios,
        // which can differ from the ratio of the two medians.
        ratios.push_back(m / refMs);
        std::printf("%-44s %9.3f %9.3f %9.3f %7.2f\n", name.c_str(), refMs, m, m4, m / refMs);
    }
    std::printf("\nmedian over %zu files: reference %.3f ms, ours %.3f ms; median ratio %.2f\n",
                ours.size(), Median(theirs), Median(ours), Median(ratios));
    FillRates(runs);
    return 0;
}
