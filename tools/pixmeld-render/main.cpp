// pixmeld-render: a native caller of EMF_render. It draws into a memory DC
// whose 24-bit DIB reaches to the destination's right and bottom, exactly as
// a native host would, and writes the destination rectangle's part of that
// bitmap, which is the bitmap a Java caller would receive.
//
// Exit status: 0 written (or --help), 1 EMF_render drew nothing, 2 bad
// arguments or I/O.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pixmeld/CDIB.h"
#include "pixmeld/Pixmeld.h"
#include "tools/pixmeld-render/ImageWriter.h"
#include "tools/pixmeld-render/RenderOptions.h"

namespace {

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "pixmeld-render: %s\n", message.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    RenderOptions opt;
    const std::string complaint = RenderOptions::Parse({argv + 1, argv + argc}, &opt);
    if (!complaint.empty()) return Fail(2, complaint);
    if (opt.help) {
        std::printf("%s\n", RenderOptions::Usage());
        return 0;
    }

    std::error_code ec;
    if (std::filesystem::is_directory(opt.input, ec)) return Fail(2, "cannot read " + opt.input);
    std::ifstream in(opt.input, std::ios::binary | std::ios::ate);
    if (!in) return Fail(2, "cannot read " + opt.input);
    // Read in one piece: a metafile can be hundreds of megabytes.
    const std::streamoff length = in.tellg();
    if (length < 0) return Fail(2, "cannot read " + opt.input);
    if (uint64_t(length) > UINT32_MAX) return Fail(2, opt.input + " is too large");
    std::vector<uint8_t> emf(static_cast<size_t>(length));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(emf.data()), length))
        return Fail(2, "cannot read " + opt.input);

    // Defaults come from the header's bounds.
    RECT bounds{0, 0, 0, 0};
    if (HENHMETAFILE h = SetEnhMetaFileBits(static_cast<UINT>(emf.size()), emf.data())) {
        ENHMETAHEADER header{};
        GetEnhMetaFileHeader(h, sizeof(header), &header);
        bounds = header.rclBounds;
        DeleteEnhMetaFile(h);
    } else if (!opt.source || !opt.destination || !opt.page) {
        return Fail(1, opt.input + " is not an enhanced metafile");
    }
    const RECT source = opt.source.value_or(bounds);
    const RECT page = opt.page.value_or(bounds);
    const RECT dst = opt.destination.value_or(
        RECT{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top});
    const int64_t width = int64_t{dst.right} - dst.left, height = int64_t{dst.bottom} - dst.top;
    if (width <= 0 || height <= 0) return Fail(1, "empty destination: nothing drawn");
    if (dst.left < 0 || dst.top < 0)
        return Fail(2, "the destination must not start left of or above 0,0");

    // The host's own bitmap, from 0,0 to the destination's right and bottom,
    // filled with a colour the render must replace.
    pixmeld::CDIB host;
    if (!host.Create(dst.right, dst.bottom, 24)) {
        return Fail(1, "destination too large: nothing drawn");
    }
    const COLORREF sentinel = opt.background ^ 0x00FFFFFF;
    auto render = [&] {
        if (HBRUSH b = CreateSolidBrush(sentinel)) {
            RECT all{0, 0, dst.right, dst.bottom};
            FillRect(host.Dc(), &all, b);
            DeleteObject(b);
        }
        EMF_render(nullptr, host.Dc(), emf.data(), static_cast<UINT>(emf.size()), source, dst, page,
                   opt.background);
    };
    const int runs = opt.repeat > 0 ? opt.repeat : 1;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) render();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    // The destination rectangle of the host's bottom-up rows, written from
    // where it lies. The host's bottom row is the destination's.
    const size_t hostStride = (size_t(dst.right) * 3 + 3) / 4 * 4;
    const auto* bits = static_cast<const uint8_t*>(host.Bits());
    const DibRows rows{size_t(width), size_t(height), bits + size_t(dst.left) * 3,
                       ptrdiff_t(hostStride)};
    bool drawn = false;
    for (size_t y = 0; y < rows.height && !drawn; ++y) {
        const uint8_t* src = rows.Row(y);
        for (size_t x = 0; x < rows.width && !drawn; ++x)
            drawn = RGB(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]) != sentinel;
    }
    if (!drawn) return Fail(1, "EMF_render drew nothing");

    const bool png =
        opt.output.size() >= 4 && opt.output.compare(opt.output.size() - 4, 4, ".png") == 0;
    const std::string error = png ? WritePng(opt.output, rows) : WriteBmp(opt.output, rows);
    if (!error.empty()) return Fail(2, error);
    if (opt.repeat > 0) std::printf("%.3f ms per render\n", ms / runs);
    return 0;
}
