// Render speed and memory over the EMF reference corpus.
//
// For every file of timings.tsv and every scale of --dst (the destination is
// that many times the base size), in alternating runs: EMF_render without a
// target DC; with one (a 24-bit DIB section of the destination's size, the
// native caller's path); and through the JNI entry from a Java VM in this
// process. Each time is the mean per render from SetEnhMetaFileBits to the
// end, as the reference's were taken. Per scale it reports the median ratio
// to the reference with its quartiles and the files slower than it, the
// target path against the plain one, and the JNI entry against the native
// call it makes (EMF_render with the same JNI environment, which builds the
// same array), and against the plain path, with the part of that which is the VM's making of
// the returned array alone. Then the peak memory of one very large render on each path (the
// JNI entry's in a VM of its own), and the raw fill rates: a full-bitmap solid fill against
// memset of the same bytes, and 10,000 random polygons.
//
//   emf_render_bench [--ref DIR] [--dst 1,2,4] [--runs N] [--budget MS | --renders M]
//                    [--only NAME] [--no-jni] [--no-fill] [--peak MEGAPIXELS]
//                    [--peak-file NAME]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/emf_render/Corpus.h"
#include "bench/emf_render/JavaCaller.h"
#include "bench/emf_render/PeakMemory.h"
#include "bench/emf_render/Stats.h"
#include "pixmeld/Pixmeld.h"

namespace {

using bench::CorpusFile;
using bench::Median;
using bench::Quantile;
using Clock = std::chrono::steady_clock;

constexpr COLORREF kBackground = 0xFFFFFF;

struct Options {
    std::string ref = PIXMELD_DEFAULT_REF, only, classes = PIXMELD_BENCH_CLASSES;
    std::vector<int> scales{1, 2, 4};
    int runs = 5;
    double budgetMs = 10;  // per timed sample
    int renders = 0;       // per timed sample, if given instead of the budget
    bool jni = true, rates = true;
    std::string peakFile = "emf/stress_many_records.emf";
    double peakMegapixels = 195;  // 0: not measured
};

// A 24-bit DIB section selected into a memory DC: a native caller's bitmap.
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
        if (bmp) old = SelectObject(dc, bmp);
    }
    ~Surface() {
        if (old) SelectObject(dc, old);
        if (bmp) DeleteObject(bmp);
        DeleteDC(dc);
    }
};

template <typename F>
double MsPer(int count, F&& f) {
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) f();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / count;
}

void Render(const CorpusFile& f, RECT dst, HDC target) {
    EMF_render(nullptr, target, f.bytes.data(), UINT(f.bytes.size()), f.bounds, dst, f.bounds,
               kBackground);
}

// One file at one scale: medians over runs of each path's ms per render,
// and of the per-run ratios of the paths measured side by side.
struct Timing {
    double plain = 0, withDc = 0, dcRatio = 0, jniRatio = 0, javaRatio = 0, arrayRatio = 0;
};

Timing TimeFile(const CorpusFile& f, int scale, const Options& o, bench::JavaCaller* java) {
    const RECT dst = f.Destination(scale);
    Surface host(dst.right, dst.bottom);
    Render(f, dst, nullptr);  // warm: fonts, caches
    const double once = MsPer(1, [&] { Render(f, dst, nullptr); });
    const int count =
        o.renders > 0 ? o.renders : int(std::clamp(o.budgetMs / std::max(once, 1e-3), 1.0, 500.0));
    const bool jni = java && java->Prepare(f.bytes, f.bounds, dst, f.bounds, kBackground);
    const size_t length = jni ? java->Render(1) : 0;
    std::vector<double> plain, withDc, dcRatio, jniRatio, javaRatio, arrayRatio;
    for (int r = 0; r < o.runs; ++r) {
        const double a = MsPer(count, [&] { Render(f, dst, nullptr); });
        const double b = MsPer(count, [&] { Render(f, dst, host.dc); });
        plain.push_back(a);
        withDc.push_back(b);
        dcRatio.push_back(b / a);
        if (jni) {
            const double j = MsPer(1, [&] { java->Render(count); }) / count;
            const double n = MsPer(1, [&] { java->RenderDirect(count); }) / count;
            const double v = MsPer(1, [&] { java->AllocateOnly(count, length); }) / count;
            jniRatio.push_back(j / n);
            javaRatio.push_back(j / a);
            arrayRatio.push_back(v / a);
        }
    }
    auto median = [](const std::vector<double>& v) { return v.empty() ? 0 : Median(v); };
    return Timing{Median(plain),    Median(withDc),    Median(dcRatio),
                  median(jniRatio), median(javaRatio), median(arrayRatio)};
}

struct Named {
    double value;
    std::string name;
};

std::string Short(const std::string& name) {
    std::string s = name.substr(name.rfind('/') + 1);
    return s.size() > 4 && s.compare(s.size() - 4, 4, ".emf") == 0 ? s.substr(0, s.size() - 4) : s;
}

// `listAll` names every file above `flagAbove`; otherwise the worst ten.
void Summary(const char* what, const std::vector<Named>& v, double flagAbove, bool listAll) {
    std::vector<double> x;
    for (const Named& n : v) x.push_back(n.value);
    if (x.empty()) return;
    std::printf("  %-36s median %.2f, quartiles %.2f - %.2f, max %.2f", what, Median(x),
                Quantile(x, 0.25), Quantile(x, 0.75), *std::max_element(x.begin(), x.end()));
    if (flagAbove > 0) {
        std::vector<Named> over;
        for (const Named& n : v)
            if (n.value > flagAbove) over.push_back(n);
        std::sort(over.begin(), over.end(),
                  [](const Named& a, const Named& b) { return a.value > b.value; });
        std::printf("; %zu above %.2f", over.size(), flagAbove);
        const size_t shown = listAll ? over.size() : std::min<size_t>(over.size(), 10);
        for (size_t i = 0; i < shown; ++i)
            std::printf("%s %s %.2f", i ? "," : ":", Short(over[i].name).c_str(), over[i].value);
        if (shown < over.size()) std::printf(", ...");
    }
    std::printf("\n");
}

void PeakMemory(const std::vector<CorpusFile>& corpus, const Options& o) {
    auto f = std::find_if(corpus.begin(), corpus.end(),
                          [&](const CorpusFile& c) { return c.name == o.peakFile; });
    if (f == corpus.end()) return;
    // The picture's own shape at about that many pixels.
    const double aspect =
        double(f->bounds.right - f->bounds.left) / double(f->bounds.bottom - f->bounds.top);
    const int height = int(std::sqrt(o.peakMegapixels * 1e6 / aspect));
    const int width = int(height * aspect);
    const RECT dst{0, 0, width, height};
    const double bitmap = double((size_t(width) * 3 + 3) / 4 * 4) * height;
    std::unique_ptr<Surface> host;
    // The caller's bitmap, painted as a caller would have it before the call.
    auto makeHost = [&] {
        host = std::make_unique<Surface>(width, height);
        if (host->bits) std::memset(host->bits, 0x80, size_t(bitmap));
    };
    const double plain = bench::PeakBytes([] {}, [&] { Render(*f, dst, nullptr); });
    const double total = bench::PeakBytes([] {},
                                          [&] {
                                              makeHost();
                                              Render(*f, dst, host->dc);
                                          });
    const double beyond = bench::PeakBytes(makeHost, [&] { Render(*f, dst, host->dc); });
    std::printf(
        "\npeak memory, %s at %dx%d (%.0f Mpx, a %.0f MB bitmap): without a target DC %.2fx the "
        "bitmap; with one, the caller's bitmap included %.2fx, beyond it %.2fx\n",
        Short(f->name).c_str(), width, height, double(width) * height / 1e6, bitmap / 1e6,
        plain / bitmap, total / bitmap, beyond / bitmap);
    if (!o.jni) return;
    // A Java caller: the VM started and warmed up (fonts loaded) first, then
    // one render, the returned array included.
    std::unique_ptr<bench::JavaCaller> java;
    bool ready = false;
    const double viaJni = bench::PeakBytes(
        [&] {
            java = std::make_unique<bench::JavaCaller>(o.classes);
            ready = java->Ready() &&
                    java->Prepare(f->bytes, f->bounds, f->Destination(1), f->bounds, kBackground) &&
                    java->Render(1) > 0 &&
                    java->Prepare(f->bytes, f->bounds, dst, f->bounds, kBackground);
        },
        [&] {
            if (!ready || java->Render(1) == 0) _exit(1);  // no figure
        });
    if (viaJni > 0)
        std::printf("  through the JNI entry, the returned Java array included: %.2fx the bitmap\n",
                    viaJni / bitmap);
}

void FillRates(const Options& o) {
    const int w = 2000, h = 2000;
    Surface s(w, h);
    const size_t bytes = size_t((w * 3 + 3) / 4 * 4) * h;
    HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
    RECT all{0, 0, w, h};
    std::vector<double> ratio, fillRate;
    FillRect(s.dc, &all, brush);  // a new bitmap's pages come in on first touch
    for (int r = 0; r < o.runs; ++r) {
        const double fill = MsPer(10, [&] { FillRect(s.dc, &all, brush); });
        int v = 0;
        const double set = MsPer(10, [&] {
            std::memset(s.bits, v++, bytes);
            asm volatile("" : : "r"(s.bits) : "memory");
        });
        ratio.push_back(fill / set);
        fillRate.push_back(double(w) * h / 1e3 / fill);
    }
    std::printf("\nsolid fill %dx%d: %.0f Mpx/s, %.2fx the time of memset of the same bytes\n", w,
                h, Median(fillRate), Median(ratio));

    std::mt19937 rng(5);
    std::uniform_int_distribution<int> coord(0, 999);
    Surface p(1000, 1000);
    SelectObject(p.dc, brush);
    std::vector<double> polys;
    for (int r = 0; r < o.runs; ++r) {
        std::vector<POINT> pts(10000 * 4);
        for (auto& pt : pts) pt = POINT{coord(rng), coord(rng)};
        polys.push_back(MsPer(1, [&] {
            for (int i = 0; i < 10000; ++i) Polygon(p.dc, &pts[size_t(i) * 4], 4);
        }));
    }
    std::printf("10,000 random quadrilaterals in 1000x1000: %.1f ms\n", Median(polys));
    DeleteObject(brush);
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--no-jni" || a == "--no-fill") {
            (a == "--no-jni" ? o.jni : o.rates) = false;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string v = argv[++i];
        if (a == "--ref") {
            o.ref = v;
        } else if (a == "--only") {
            o.only = v;
        } else if (a == "--runs") {
            o.runs = std::max(1, std::atoi(v.c_str()));
        } else if (a == "--budget") {
            o.budgetMs = std::max(0.01, std::atof(v.c_str()));
        } else if (a == "--renders") {
            o.renders = std::max(1, std::atoi(v.c_str()));
        } else if (a == "--peak") {
            o.peakMegapixels = std::max(0.0, std::atof(v.c_str()));
        } else if (a == "--peak-file") {
            o.peakFile = "emf/" + v + ".emf";
        } else if (a == "--dst") {
            o.scales.clear();
            std::istringstream in(v);
            std::string s;
            while (std::getline(in, s, ','))
                if (int k = std::atoi(s.c_str()); k > 0) o.scales.push_back(k);
            if (o.scales.empty()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> parsed = Parse(argc, argv);
    if (!parsed) {
        std::fprintf(stderr,
                     "usage: emf_render_bench [--ref DIR] [--dst 1,2,4] [--runs N] [--budget MS | "
                     "--renders M] [--only NAME] [--no-jni] [--no-fill] [--peak MEGAPIXELS] "
                     "[--peak-file NAME]\n");
        return 2;
    }
    const Options& o = *parsed;
    const std::vector<CorpusFile> corpus = bench::LoadCorpus(o.ref, o.only);
    if (corpus.empty()) {
        std::fprintf(stderr, "no files from %s/timings.tsv\n", o.ref.c_str());
        return 2;
    }
    if (o.rates) FillRates(o);
    // Before the VM starts, so that the child processes are small.
    if (o.peakMegapixels > 0) PeakMemory(corpus, o);

    std::unique_ptr<bench::JavaCaller> java;
    if (o.jni) {
        java = std::make_unique<bench::JavaCaller>(o.classes);
        if (!java->Ready()) {
            std::printf("JNI entry not timed: %s\n", java->Error().c_str());
            java.reset();
        }
    }

    std::printf("\n%-34s", "file");
    for (int k : o.scales)
        std::printf(" | %dx: %7s %7s %5s %5s %5s", k, "ref ms", "ms", "/ref", "dc", "jni");
    std::printf("\n");
    struct PerScale {
        std::vector<Named> vsRef, dc, jni, java, array, javaBeyondArray;
        std::vector<double> dcVsRef;
    };
    std::vector<PerScale> per(o.scales.size());
    for (const CorpusFile& f : corpus) {
        std::printf("%-34s", Short(f.name).c_str());
        for (size_t s = 0; s < o.scales.size(); ++s) {
            const int k = o.scales[s];
            const Timing t = TimeFile(f, k, o, java.get());
            const auto ref = f.reference.find(k);
            const double refMs = ref == f.reference.end() ? 0 : ref->second;
            std::printf(" | %3s  %7.3f %7.3f %5.2f %5.2f %5.2f", "", refMs, t.plain,
                        refMs > 0 ? t.plain / refMs : 0, t.dcRatio, t.jniRatio);
            if (refMs > 0) {
                per[s].vsRef.push_back({t.plain / refMs, f.name});
                per[s].dcVsRef.push_back(t.withDc / refMs);
            }
            per[s].dc.push_back({t.dcRatio, f.name});
            if (t.jniRatio > 0) per[s].jni.push_back({t.jniRatio, f.name});
            if (t.javaRatio > 0) per[s].java.push_back({t.javaRatio, f.name});
            if (t.arrayRatio > 0) {
                per[s].array.push_back({t.arrayRatio, f.name});
                per[s].javaBeyondArray.push_back({t.javaRatio - t.arrayRatio, f.name});
            }
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    for (size_t s = 0; s < o.scales.size(); ++s) {
        std::printf("\nat %dx (%zu files):\n", o.scales[s], per[s].dc.size());
        Summary("without a target DC / reference:", per[s].vsRef, 1.0, true);
        Summary("with a target DC / without one:", per[s].dc, 1.2, false);
        if (!per[s].dcVsRef.empty())
            std::printf("  %-36s median %.2f\n",
                        "with a target DC / reference:", Median(per[s].dcVsRef));
        Summary("JNI entry / native call, same env:", per[s].jni, 1.05, false);
        Summary("JNI entry / no target DC:", per[s].java, 1.05, false);
        Summary("  the Java array alone / no target DC:", per[s].array, 0, false);
        Summary("  the rest / no target DC:", per[s].javaBeyondArray, 1.05, false);
    }
    return 0;
}
