#pragma once
// Writes a packed 24-bit DIB (bottom-up rows) as a BMP file (the 14-byte file
// header, then the DIB unchanged) or as a PNG.

#include <cstdint>
#include <string>
#include <vector>

// Empty on success, else why it failed.
std::string WriteBmp(const std::string& path, const std::vector<uint8_t>& packedDib);
std::string WritePng(const std::string& path, const std::vector<uint8_t>& packedDib);
