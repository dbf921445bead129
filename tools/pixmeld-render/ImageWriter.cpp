/*
 * Saves an in-memory 24-bit bitmap to disk, either unchanged behind a BMP file header or
 * re-encoded through libpng. Both writers expect a 40-byte info header with the pixel rows
 * directly after it. The file sits in a unique_ptr, so every early return closes it.
 */
#include "tools/pixmeld-render/ImageWriter.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/gdi/Gdi.h"

namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string WriteBmp(const std::string& path, const std::vector<uint8_t>& dib) {
    BITMAPFILEHEADER fh{};
    fh.bfType = 0x4D42;  // "BM"
    fh.bfSize = static_cast<DWORD>(sizeof(fh) + dib.size());
    // Pixels start after both headers: 14 + 40 = 54.
    fh.bfOffBits = static_cast<DWORD>(sizeof(fh) + 40);
    std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
    if (!f) return "cannot write " + path + ": " + std::strerror(errno);
    if (std::fwrite(&fh, sizeof(fh), 1, f.get()) != 1 ||
        std::fwrite(dib.data(), 1, dib.size(), f.get()) != dib.size()) {
        return "cannot write " + path + ": " + std::strerror(errno);
    }
    // Buffered data may reach the disk only now, so a write error can first show up in this close.
    // release() keeps the deleter from closing the file again.
    if (std::fclose(f.release()) != 0) return "cannot write " + path + ": " + std::strerror(errno);
    return {};
}

std::string WritePng(const std::string& path, const std::vector<uint8_t>& dib) {
    BITMAPINFOHEADER h;
    // dib must hold at least the 40 header bytes, and biHeight must be positive because the rows
    // are read as bottom-up.
    std::memcpy(&h, dib.data(), sizeof(h));
    const size_t width = static_cast<size_t>(h.biWidth), height = static_cast<size_t>(h.biHeight);
    // DIB rows are padded to a multiple of four bytes: width 5 needs 15 bytes and takes 16.
    const size_t stride = (width * 3 + 3) / 4 * 4;
    std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
    if (!f) return "cannot write " + path + ": " + std::strerror(errno);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "cannot start the PNG encoder";
    }
    std::vector<uint8_t> row(width * 3);
    // libpng reports errors by jumping back here, so row is built before this point and a jump
    // never skips its construction.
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
        // PNG wants the top row first, which the DIB stores last: with height 3, y = 0 reads
        // stored row 2.
        const uint8_t* src = dib.data() + 40 + (height - 1 - y) * stride;
        for (size_t x = 0; x < width; ++x) {
            // The DIB holds blue, green, red; PNG takes red first.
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
