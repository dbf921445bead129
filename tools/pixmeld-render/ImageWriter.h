#pragma once
// Writes 24-bit pixel rows as a BMP file (the 14-byte file header, then a
// packed DIB: the 40-byte header and the rows bottom-up, padded to 4 bytes)
// or as a PNG. The rows are read where they lie, so a picture is never held
// twice.

#include <cstddef>
#include <cstdint>
#include <string>

// width x height blue-green-red pixels; row 0 is the bottom one, at
// `bottom`, and each row up lies `stride` bytes further on.
struct DibRows {
    size_t width = 0, height = 0;
    const uint8_t* bottom = nullptr;
    ptrdiff_t stride = 0;
    const uint8_t* Row(size_t fromBottom) const { return bottom + ptrdiff_t(fromBottom) * stride; }
};

// Empty on success, else why it failed.
std::string WriteBmp(const std::string& path, const DibRows& rows);
std::string WritePng(const std::string& path, const DibRows& rows);
