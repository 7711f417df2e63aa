/*
 * Builds small picture files in memory for the picture tests: BMP files in 24-bit, 32-bit and
 * 8-bit paletted forms, a tagged SDIB record, and JPEGs through libjpeg, plus a helper that writes
 * bytes to disk. Multi-byte fields go in little-endian through put32 and put16 into a zero-filled
 * buffer, so any field not set stays zero. The BMP makers share bmp_header, which sizes the buffer
 * for header, palette and pixels before the rows are filled in. Colour vectors are row-major with
 * the top row first, and rows are stored bottom-up unless a negative height asks for top-down.
 */
#include "tests/media/media_files.h"

#include <cstddef>
#include <cstdio>
#include <fstream>

#include <jpeglib.h>

// Least significant byte first: 0x12345678 is stored as 78 56 34 12.
void put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
static void put16(Bytes& b, size_t at, uint16_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = v >> 8;
}

// 54 bytes is the 14-byte file header plus the 40-byte info header; the compression field at 30 is
// left 0, meaning uncompressed.
static Bytes bmp_header(int w, int h, int bpp, size_t palette_bytes, size_t image_bytes) {
  Bytes b(54 + palette_bytes + image_bytes, 0);
  b[0] = 'B', b[1] = 'M';
  put32(b, 2, static_cast<uint32_t>(b.size()));
  put32(b, 10, static_cast<uint32_t>(54 + palette_bytes));
  put32(b, 14, 40);
  put32(b, 18, static_cast<uint32_t>(w));
  put32(b, 22, static_cast<uint32_t>(h));
  put16(b, 26, 1);
  put16(b, 28, static_cast<uint16_t>(bpp));
  put32(b, 34, static_cast<uint32_t>(image_bytes));
  return b;
}

Bytes make_bmp(int w, int h, const std::vector<TColor>& colors, int bpp, bool top_down) {
  // Rows are padded to a multiple of 4 bytes: 4 pixels at 24 bits take 12 bytes, 3 pixels take 9,
  // padded to 12.
  const size_t stride = (static_cast<size_t>(w) * bpp / 8 + 3) / 4 * 4;
  // A negative height marks a top-down file, matching the row placement below.
  Bytes b = bmp_header(w, top_down ? -h : h, bpp, 0, stride * h);
  for (int y = 0; y < h; ++y) {
    const size_t row = 54 + stride * (top_down ? y : h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const TColor c = colors[y * w + x];
      unsigned char* p = &b[row + x * (bpp / 8)];
      // Stored as blue, green, red; at 32 bits the fourth byte of each pixel stays 0.
      p[0] = color_b(c), p[1] = color_g(c), p[2] = color_r(c);
    }
  }
  return b;
}

Bytes make_bmp8(int w, int h, const std::vector<uint8_t>& indices, const std::vector<TColor>& palette) {
  // One byte per pixel, padded the same way: a width of 2 gives a 4-byte row.
  const size_t stride = (static_cast<size_t>(w) + 3) / 4 * 4;
  Bytes b = bmp_header(w, h, 8, 4 * palette.size(), stride * h);
  // The colours-used count at 46 tells the decoder the palette length; each entry is 4 bytes,
  // blue, green, red and a zero.
  put32(b, 46, static_cast<uint32_t>(palette.size()));
  for (size_t i = 0; i < palette.size(); ++i) {
    b[54 + 4 * i] = color_b(palette[i]), b[55 + 4 * i] = color_g(palette[i]), b[56 + 4 * i] = color_r(palette[i]);
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b[54 + 4 * palette.size() + stride * (h - 1 - y) + x] = indices[y * w + x];
  return b;
}

// No file header here: byte 4 and the letters SDIB, then the 40-byte info header at 5, so pixel
// rows start at 45.
Bytes make_sdib(int w, int h, const std::vector<TColor>& colors) {
  const size_t stride = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
  Bytes b(45 + stride * h, 0);
  b[0] = 4, b[1] = 'S', b[2] = 'D', b[3] = 'I', b[4] = 'B';
  put32(b, 5, 40);
  put32(b, 9, static_cast<uint32_t>(w));
  put32(b, 13, static_cast<uint32_t>(h));
  put16(b, 17, 1);
  put16(b, 19, 24);
  put32(b, 25, static_cast<uint32_t>(stride * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const TColor c = colors[y * w + x];
      unsigned char* p = &b[45 + stride * (h - 1 - y) + 3 * x];
      p[0] = color_b(c), p[1] = color_g(c), p[2] = color_r(c);
    }
  return b;
}

Bytes make_jpeg(int w, int h, const std::vector<TColor>& colors, int quality) {
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = w, c.image_height = h, c.input_components = 3, c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  jpeg_start_compress(&c, TRUE);
  // libjpeg takes RGB rows one scanline at a time from this buffer.
  std::vector<unsigned char> row(3 * w);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const TColor col = colors[y * w + x];
      row[3 * x] = color_r(col), row[3 * x + 1] = color_g(col), row[3 * x + 2] = color_b(col);
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  // jpeg_mem_dest allocated the output with malloc, so it is copied out and then freed.
  Bytes result(out, out + size);
  free(out);
  return result;
}

void write_file(const std::string& path, const Bytes& data) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
}
