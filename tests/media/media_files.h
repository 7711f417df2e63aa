#pragma once
// Small picture files built inside the tests: bitmaps, SDIB records and JPEGs.
#include <cstdint>
#include <string>
#include <vector>

#include "media/types.h"

using Bytes = std::vector<unsigned char>;

// A bitmap file of the colours (row-major, top row first) at 24 or 32 bits.
Bytes make_bmp(int w, int h, const std::vector<TColor>& colors, int bpp = 24, bool top_down = false);
// An 8-bit paletted bitmap: indices row-major, top row first.
Bytes make_bmp8(int w, int h, const std::vector<uint8_t>& indices, const std::vector<TColor>& palette);
// The sprites' stored record: tag, BITMAPINFOHEADER, 24-bit rows bottom-up.
Bytes make_sdib(int w, int h, const std::vector<TColor>& colors);
// A baseline JPEG at the quality given.
Bytes make_jpeg(int w, int h, const std::vector<TColor>& colors, int quality = 95);

void write_file(const std::string& path, const Bytes& data);
void put32(Bytes& b, size_t at, uint32_t v);
