// Render speed over the EMF reference corpus at the caller's size: per file
// and destination scale (--dst, default 1,2,4: the base size times that in
// width and height), the median over runs of the mean milliseconds per
// EMF_render call, from SetEnhMetaFileBits to the end of playback, without a
// target DC (the Java path's work) and with one (the native caller's path,
// which adds the copy into the DC), beside the reference's timings.tsv
// columns ms_1x, ms_2x, ms_4x. Then per scale the median ratio to the
// reference with its quartiles, the files slower than it, and the ratio of
// the two paths; the solid-fill rate against memset; and peak memory of one
// render at a very large destination against its bitmap.
//
//   emf_render_bench [--ref DIR] [--runs N] [--renders M] [--only NAME]
//                    [--dst 1,2,4] [--peak MEGAPIXELS] [--no-fill]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const size_t i = size_t(at);
    const double f = at - double(i);
    return i + 1 < v.size() ? v[i] * (1 - f) + v[i + 1] * f : v[i];
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

double MsPerRender(const std::vector<uint8_t>& emf, RECT bounds, RECT dst, HDC target,
                   int renders) {
    const auto start = Clock::now();
    for (int i = 0; i < renders; ++i) {
        EMF_render(nullptr, target, emf.data(), UINT(emf.size()), bounds, dst, bounds, 0xFFFFFF);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / renders;
}

void FillRate(int runs) {
    const int w = 2000, h = 2000;
    Surface s(w, h);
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
            asm volatile("" : : "r"(s.bits) : "memory");
        }
        set.push_back(std::chrono::duration<double>(Clock::now() - t0).count() / 10);
    }
    const double mp = double(w) * h / 1e6;
    std::printf("solid fill %dx%d: %.0f Mpx/s; memset of the same bytes: %.0f Mpx/s (%.2fx)\n", w,
                h, mp / Median(fill), mp / Median(set), Median(fill) / Median(set));
    DeleteObject(brush);
}

// Peak resident memory of a child that renders `emf` once at about
// `megapixels`, less that of a child that only read it, against the bitmap.
void PeakMemory(const std::vector<uint8_t>& emf, RECT bounds, double megapixels) {
    const double aspect = double(bounds.right - bounds.left) / (bounds.bottom - bounds.top);
    const int h = int(std::sqrt(megapixels * 1e6 / aspect));
    const int w = int(h * aspect);
    auto childPeakKb = [&](bool render) -> long {
        const pid_t pid = fork();
        if (pid == 0) {
            if (render) {
                const RECT dst{0, 0, w, h};
                EMF_render(nullptr, nullptr, emf.data(), UINT(emf.size()), bounds, dst, bounds,
                           0xFFFFFF);
            }
            _exit(0);
        }
        int status = 0;
        rusage use{};
        wait4(pid, &status, 0, &use);
        return use.ru_maxrss;
    };
    const long idle = childPeakKb(false), peak = childPeakKb(true);
    const double bitmapMb = double((size_t(w) * 3 + 3) / 4 * 4) * h / 1048576.0;
    const double extraMb = double(peak - idle) / 1024.0;
    std::printf("peak memory at %dx%d (%.0f Mpx): bitmap %.0f MB, render adds %.0f MB (%.2fx)\n", w,
                h, double(w) * h / 1e6, bitmapMb, extraMb, extraMb / bitmapMb);
}

struct FileResult {
    std::string name;
    std::map<int, double> ours, withDc;
};

}  // namespace

int main(int argc, char** argv) {
    std::string ref = PIXMELD_DEFAULT_REF, only, peakFile = "stress_many_records";
    int runs = 5, renders = 20;
    double peakMp = 195;
    bool fill = true;
    std::vector<int> scales = {1, 2, 4};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--no-fill") {
            fill = false;
            continue;
        }
        ++i;
        if (a == "--ref") {
            ref = v;
        } else if (a == "--runs") {
            runs = std::max(1, std::atoi(v));
        } else if (a == "--renders") {
            renders = std::max(1, std::atoi(v));
        } else if (a == "--only") {
            only = v;
        } else if (a == "--peak") {
            peakMp = std::atof(v);
        } else if (a == "--dst") {
            scales.clear();
            std::stringstream s(v);
            for (std::string part; std::getline(s, part, ',');)
                if (std::atoi(part.c_str()) > 0) scales.push_back(std::atoi(part.c_str()));
        }
    }
    // timings.tsv: file, ms_1x, ms_2x, ms_4x, base width and height.
    std::map<std::string, std::map<int, double>> reference;
    std::map<std::string, std::pair<int, int>> size;
    {
        std::ifstream t(ref + "/timings.tsv");
        std::string line;
        std::getline(t, line);
        while (std::getline(t, line)) {
            std::istringstream ls(line);
            std::string name;
            double m1, m2, m4;
            int w, h;
            if (ls >> name >> m1 >> m2 >> m4 >> w >> h) {
                reference[name] = {{1, m1}, {2, m2}, {4, m4}};
                size[name] = {w, h};
            }
        }
    }
    if (reference.empty()) {
        std::fprintf(stderr, "no timings in %s/timings.tsv\n", ref.c_str());
        return 2;
    }
    std::printf("%-40s", "file");
    for (int s : scales) std::printf("  %dx ref ms     ms  ratio   DC ms  DC/no", s);
    std::printf("\n");
    std::vector<FileResult> results;
    for (const auto& [name, refMs] : reference) {
        if (!only.empty() && name.find(only) == std::string::npos) continue;
        const std::vector<uint8_t> emf = ReadFile(ref + "/" + name);
        HENHMETAFILE h = SetEnhMetaFileBits(UINT(emf.size()), emf.data());
        if (!h) {
            std::printf("%-40s unreadable\n", name.c_str());
            continue;
        }
        ENHMETAHEADER header{};
        GetEnhMetaFileHeader(h, sizeof(header), &header);
        DeleteEnhMetaFile(h);
        FileResult fr{name, {}, {}};
        std::printf("%-40s", name.c_str() + (name.rfind("emf/", 0) == 0 ? 4 : 0));
        for (int s : scales) {
            const RECT dst{0, 0, size[name].first * s, size[name].second * s};
            Surface target(dst.right, dst.bottom);
            const int n = std::max(1, renders / (s * s));
            // Warm: the first render of a process loads fonts.
            MsPerRender(emf, header.rclBounds, dst, nullptr, 1);
            std::vector<double> without, with;
            for (int r = 0; r < runs; ++r) {
                without.push_back(MsPerRender(emf, header.rclBounds, dst, nullptr, n));
                with.push_back(MsPerRender(emf, header.rclBounds, dst, target.dc, n));
            }
            fr.ours[s] = Median(without);
            fr.withDc[s] = Median(with);
            const double r = refMs.count(s) ? refMs.at(s) : 0;
            std::printf("  %9.3f %6.3f %6.2f %7.3f %6.2f", r, fr.ours[s], r ? fr.ours[s] / r : 0,
                        fr.withDc[s], fr.withDc[s] / fr.ours[s]);
            std::fflush(stdout);
        }
        std::printf("\n");
        results.push_back(fr);
    }
    std::printf("\n");
    for (int s : scales) {
        std::vector<double> ratios, dcRatios, dcToRef;
        std::vector<std::string> slower;
        for (const FileResult& fr : results) {
            const double r = reference[fr.name].count(s) ? reference[fr.name][s] : 0;
            if (r <= 0) continue;
            ratios.push_back(fr.ours.at(s) / r);
            dcToRef.push_back(fr.withDc.at(s) / r);
            dcRatios.push_back(fr.withDc.at(s) / fr.ours.at(s));
            if (fr.ours.at(s) > r) {
                char line[128];
                std::snprintf(line, sizeof line, "%s %.2f", fr.name.c_str() + 4, fr.ours.at(s) / r);
                slower.push_back(line);
            }
        }
        std::printf(
            "%dx: median %.2f of the reference (quartiles %.2f-%.2f), %zu slower than it; with a "
            "target DC %.2f of the reference; DC/no DC median %.2f, max %.2f\n",
            s, Median(ratios), Quantile(ratios, 0.25), Quantile(ratios, 0.75), slower.size(),
            Median(dcToRef), Median(dcRatios),
            dcRatios.empty() ? 0 : *std::max_element(dcRatios.begin(), dcRatios.end()));
        for (const std::string& l : slower) std::printf("    slower: %s\n", l.c_str());
    }
    if (fill) FillRate(runs);
    if (peakMp > 0 && only.empty()) {
        const std::string name = "emf/" + peakFile + ".emf";
        const std::vector<uint8_t> emf = ReadFile(ref + "/" + name);
        HENHMETAFILE h = SetEnhMetaFileBits(UINT(emf.size()), emf.data());
        if (h) {
            ENHMETAHEADER header{};
            GetEnhMetaFileHeader(h, sizeof(header), &header);
            DeleteEnhMetaFile(h);
            PeakMemory(emf, header.rclBounds, peakMp);
        }
    }
    return 0;
}
