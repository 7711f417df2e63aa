// Device-independent bitmaps: 8-bit paletted, 24-bit and 32-bit, bottom-up or top-down.
// Every header field is checked against the file before a pixel is read.
#include <cstdint>

#include "media/picture.h"

namespace {

// Reads a little-endian 32-bit value. The top byte is cast to unsigned first so that a byte of
// 0x80 or more is not shifted into the sign bit of an int. Callers keep at + 3 inside the span;
// read_header checks the size before any read.
uint32_t u32(std::span<const unsigned char> d, size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}
uint16_t u16(std::span<const unsigned char> d, size_t at) { return static_cast<uint16_t>(d[at] | (d[at + 1] << 8)); }

// Offsets are byte positions in the file. stride is the padded length of one stored row in bytes.
struct BmpHeader {
  int64_t width = 0, height = 0;  // height < 0: rows stored top-down
  int bpp = 0;
  size_t pixels_at = 0, palette_at = 0, palette_size = 0;
  int64_t stride = 0;
};

// The order of the checks matters. The size test covers every fixed offset read up to byte 53, and
// the mask words at 54..65 are read only after checking for 66 bytes.
BmpHeader read_header(std::span<const unsigned char> d, const std::string& name) {
  if (d.size() < 14 + 40) throw_bad_picture(name, "shorter than a bitmap header");
  if (d[0] != 'B' || d[1] != 'M') throw_bad_picture(name, "not a bitmap");
  BmpHeader h;
  const uint32_t header_size = u32(d, 14);
  if (header_size != 40 && header_size != 52 && header_size != 56 && header_size != 108 && header_size != 124)
    throw_bad_picture(name, "unsupported bitmap header size " + std::to_string(header_size));
  if (14 + static_cast<size_t>(header_size) > d.size()) throw_bad_picture(name, "header cut short");
  // The cast through int32_t turns a stored value such as 0xFFFFFF10 into -240, which read_header
  // keeps as a top-down height.
  h.width = static_cast<int32_t>(u32(d, 18));
  h.height = static_cast<int32_t>(u32(d, 22));
  h.bpp = u16(d, 28);
  const uint32_t compression = u32(d, 30);
  const uint32_t colors_used = u32(d, 46);
  if (h.width <= 0 || h.width > kMaxPictureSide || h.height == 0 || h.height > kMaxPictureSide ||
      h.height < -kMaxPictureSide)
    throw_bad_picture(name, "bad size " + std::to_string(h.width) + "x" + std::to_string(h.height));
  if (u16(d, 26) != 1) throw_bad_picture(name, "planes not 1");
  if (h.bpp != 8 && h.bpp != 24 && h.bpp != 32)
    throw_bad_picture(name, std::to_string(h.bpp) + "-bit bitmaps are not supported");
  // 32-bit pixels may come with explicit masks; only the plain 8-8-8 layout is accepted.
  const bool plain_masks = h.bpp == 32 && compression == 3 && d.size() >= 66 && u32(d, 54) == 0xFF0000 &&
                           u32(d, 58) == 0xFF00 && u32(d, 62) == 0xFF;
  if (compression != 0 && !plain_masks) throw_bad_picture(name, "compressed bitmaps are not supported");
  if (h.bpp == 8) {
    // A colours-used count of 0 stands for the full 256-entry table. Each entry takes 4 bytes in
    // blue, green, red, reserved order.
    h.palette_size = colors_used == 0 ? 256 : colors_used;
    if (h.palette_size > 256) throw_bad_picture(name, "bad palette size");
    h.palette_at = 14 + header_size;
    if (h.palette_at + 4 * h.palette_size > d.size()) throw_bad_picture(name, "palette cut short");
  }
  h.pixels_at = u32(d, 10);
  // Each row is padded to a multiple of 4 bytes. For example, width 10 at 24 bpp gives (240 + 31)
  // / 32 × 4 = 32 bytes: 30 bytes of pixels and 2 of padding.
  h.stride = (h.width * h.bpp + 31) / 32 * 4;
  const int64_t rows = h.height < 0 ? -h.height : h.height;
  // pixels_at is compared with the file size before the subtraction, so the unsigned difference
  // cannot wrap. Every row, including the last, must have its full stride present.
  if (h.pixels_at < 14 + header_size || h.pixels_at > d.size() ||
      static_cast<int64_t>(d.size() - h.pixels_at) < h.stride * rows)
    throw_bad_picture(name, "pixel data cut short");
  return h;
}

}  // namespace

// Fills the picture top-down, whatever the row order in the file.
void decode_bmp(std::span<const unsigned char> data, const std::string& name, TPicture& out) {
  const BmpHeader h = read_header(data, name);
  const int w = static_cast<int>(h.width);
  const int rows = static_cast<int>(h.height < 0 ? -h.height : h.height);
  std::vector<uint32_t> colors(static_cast<size_t>(w) * rows);
  for (int y = 0; y < rows; ++y) {
    // A bottom-up file stores the last row first. With 3 rows, output row 0 is read from stored
    // row 2.
    const int stored = h.height < 0 ? y : rows - 1 - y;
    const unsigned char* p = data.data() + h.pixels_at + static_cast<size_t>(stored) * h.stride;
    uint32_t* dst = &colors[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x) {
      if (h.bpp == 8) {
        const size_t i = p[x];
        if (i >= h.palette_size) continue;  // an index past the palette stays black
        const unsigned char* q = data.data() + h.palette_at + 4 * i;
        dst[x] = rgb(q[2], q[1], q[0]);
      } else {
        // This branch reads 3 or 4 bytes per pixel. In 32-bit pixels the fourth byte is ignored.
        const unsigned char* q = p + static_cast<size_t>(x) * (h.bpp / 8);
        dst[x] = rgb(q[2], q[1], q[0]);
      }
    }
  }
  out.set_pixels(w, rows, std::move(colors));
}
