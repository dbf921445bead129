// Fill rates of our GDI on a 1024 x 768 24-bit DIB section: a full-bitmap
// solid fill against memset of the same buffer, and 10,000 random polygons.
// Rates are in megapixels per second ("Mpx/s" counters).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace {

// Measures how fast GDI fills a 24-bit bitmap, with plain memset as the yardstick. Each benchmark
// builds its own Surface, does its setup outside the timed loop, and turns the iteration count
// into a rate counter. All use the same bitmap size, so their Mpx/s figures can be compared.
constexpr int kWidth = 1024, kHeight = 768;

struct Surface {
    // The field initialisers run before the constructor body, so the DC exists by the time the
    // body creates the bitmap and selects it.
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    Surface() {
        BITMAPINFO bi{};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, kHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        old = SelectObject(dc, bmp);
    }
    ~Surface() {
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    // Size with each row padded to four bytes: 1024 * 3 = 3072 needs no padding, and 3072 * 768 =
    // 2,359,296.
    size_t Bytes() const { return size_t((kWidth * 3 + 3) / 4 * 4) * kHeight; }
};

void BM_Memset(benchmark::State& state) {
    Surface s;
    int v = 0;
    for (auto _ : state) {
        std::memset(s.bits, v++ & 0xFF, s.Bytes());
        benchmark::ClobberMemory();
    }
    // kIsRate divides the total by the measured time, so the value given here is all the
    // megapixels written, not those of one pass.
    state.counters["Mpx/s"] = benchmark::Counter(
        double(kWidth) * kHeight * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

void BM_SolidFillRect(benchmark::State& state) {
    Surface s;
    HBRUSH brushes[2] = {CreateSolidBrush(RGB(10, 200, 30)), CreateSolidBrush(RGB(200, 10, 90))};
    RECT all{0, 0, kWidth, kHeight};
    int i = 0;
    for (auto _ : state) {
        // The two colours alternate, so each fill really changes the pixels left by the one
        // before.
        FillRect(s.dc, &all, brushes[i++ & 1]);
        benchmark::ClobberMemory();
    }
    state.counters["Mpx/s"] = benchmark::Counter(
        double(kWidth) * kHeight * state.iterations() / 1e6, benchmark::Counter::kIsRate);
    DeleteObject(brushes[0]);
    DeleteObject(brushes[1]);
}

void BM_RandomPolygons(benchmark::State& state) {
    Surface s;
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> cx(0, kWidth - 1), cy(0, kHeight - 1), r(4, 60), n(3, 8);
    std::vector<POINT> pts;
    std::vector<INT> counts;
    double area = 0;  // sum of polygon areas, for the pixel rate
    for (int p = 0; p < 10000; ++p) {
        int k = n(rng), x = cx(rng), y = cy(rng);
        size_t start = pts.size();
        for (int i = 0; i < k; ++i) {
            // The corners stand at equal angles, each with its own radius, so the outline goes
            // once round its centre. With k = 4 and all radii 10 they lie 10 right, below, left
            // and above the centre.
            double a = 2 * 3.14159265358979 * i / k;
            int rad = r(rng);
            pts.push_back(POINT{x + int(rad * std::cos(a)), y + int(rad * std::sin(a))});
        }
        counts.push_back(k);
        // The shoelace sum is twice the signed area, hence fabs and the half. The four-corner
        // example gives 400, an area of 200.
        double a2 = 0;
        for (int i = 0; i < k; ++i) {
            const POINT& u = pts[start + size_t(i)];
            const POINT& v = pts[start + size_t((i + 1) % k)];
            a2 += double(u.x) * v.y - double(v.x) * u.y;
        }
        area += std::fabs(a2) / 2;
    }
    // Without a pen only the interior is painted, which is what the area sum counts.
    SelectObject(s.dc, GetStockObject(NULL_PEN));
    HBRUSH brush = CreateSolidBrush(RGB(30, 60, 200));
    SelectObject(s.dc, brush);
    for (auto _ : state) {
        size_t k = 0;
        for (INT c : counts) {
            Polygon(s.dc, &pts[k], c);
            // Polygons lie end to end in pts with differing corner counts, so k must advance by
            // each count to reach the next one's first point.
            k += size_t(c);
        }
        benchmark::ClobberMemory();
    }
    state.counters["polygons/s"] =
        benchmark::Counter(10000.0 * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["Mpx/s"] =
        benchmark::Counter(area * state.iterations() / 1e6, benchmark::Counter::kIsRate);
    // A stock brush takes the place of ours, so that ours is no longer selected when it is
    // deleted.
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

}  // namespace

BENCHMARK(BM_Memset);
BENCHMARK(BM_SolidFillRect);
BENCHMARK(BM_RandomPolygons)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
