/*
 * Both writers take the same bottom-up blue-green-red rows. The BMP keeps their order and bytes
 * and adds padding, while the PNG turns them top-down and swaps red and blue. An early return
 * closes the file through its owner, but the success path releases it and closes it by hand, so
 * that a failed close is reported too. Failures come back as text; those raised inside libpng
 * first jump to the setjmp in WritePng.
 */
#include "tools/pixmeld-render/ImageWriter.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string WriteBmp(const std::string& path, const DibRows& rows) {
    // Width 5 gives 15 bytes of pixels and a stride of 16; width 4 gives 12 for both, so no
    // padding.
    const size_t rowBytes = rows.width * 3, stride = (rowBytes + 3) / 4 * 4;
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = static_cast<LONG>(rows.width);
    // A positive height marks the rows as bottom-up, which is why Row(0) is written first.
    h.biHeight = static_cast<LONG>(rows.height);
    h.biPlanes = 1;
    h.biBitCount = 24;
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>(stride * rows.height);
    BITMAPFILEHEADER fh{};
    fh.bfType = 0x4D42;  // "BM"
    fh.bfSize = static_cast<DWORD>(sizeof(fh) + sizeof(h) + h.biSizeImage);
    fh.bfOffBits = static_cast<DWORD>(sizeof(fh) + sizeof(h));
    std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
    if (!f) return "cannot write " + path + ": " + std::strerror(errno);
    const uint8_t padding[3] = {0, 0, 0};
    bool ok = std::fwrite(&fh, sizeof(fh), 1, f.get()) == 1 &&
              std::fwrite(&h, sizeof(h), 1, f.get()) == 1;
    // A row without padding still passes: the second fwrite writes nothing and returns the 0 it is
    // compared with.
    for (size_t y = 0; ok && y < rows.height; ++y)
        ok = std::fwrite(rows.Row(y), 1, rowBytes, f.get()) == rowBytes &&
             std::fwrite(padding, 1, stride - rowBytes, f.get()) == stride - rowBytes;
    if (!ok) return "cannot write " + path + ": " + std::strerror(errno);
    // Buffered bytes may not be written until the close, so its result counts; release keeps the
    // deleter from closing the file again.
    if (std::fclose(f.release()) != 0) return "cannot write " + path + ": " + std::strerror(errno);
    return {};
}

std::string WritePng(const std::string& path, const DibRows& rows) {
    const size_t width = rows.width, height = rows.height;
    std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
    if (!f) return "cannot write " + path + ": " + std::strerror(errno);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "cannot start the PNG encoder";
    }
    // Built before setjmp, so that a jump back from libpng does not skip its destructor.
    std::vector<uint8_t> row(width * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "cannot write " + path;
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (size_t y = 0; y < height; ++y) {
        // PNG wants the top row first: with height 3, y = 0 reads Row(2) and y = 2 reads Row(0).
        const uint8_t* src = rows.Row(height - 1 - y);
        for (size_t x = 0; x < width; ++x) {
            row[x * 3] = src[x * 3 + 2];
            row[x * 3 + 1] = src[x * 3 + 1];
            row[x * 3 + 2] = src[x * 3];
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(f.release()) != 0) return "cannot write " + path + ": " + std::strerror(errno);
    return {};
}
