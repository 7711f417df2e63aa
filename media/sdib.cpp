// The sprites' stored picture format: a 1-byte tag length, the tag "SDIB", a 40-byte
// BITMAPINFOHEADER and the 24-bit rows bottom-up, each padded to 4 bytes. Only exactly
// that is accepted; anything else is a broken record.
#include <cstdint>
#include <cstring>

#include "media/errors.h"
#include "media/picture.h"

namespace {

// The header follows the tag-length byte and the four tag bytes (1 + 4 = 5), and the pixels follow
// the 40-byte header (5 + 40 = 45).
constexpr size_t kHeaderAt = 5, kPixelsAt = 45;

// Little-endian reads; every offset used stays below 45, which the size check at the start has
// already guaranteed.
int32_t i32(std::span<const unsigned char> d, size_t at) {
  return static_cast<int32_t>(d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24));
}
int u16(std::span<const unsigned char> d, size_t at) { return d[at] | (d[at + 1] << 8); }

[[noreturn]] void bad(const std::string& name, const std::string& reason) {
  throw BadFileError("画像 '" + name + "' のデータが壊れています (" + reason + ")");
}

}  // namespace

void TPicture::LoadFromSdib(std::span<const unsigned char> d, const std::string& name) {
  if (d.size() < kPixelsAt) bad(name, "record shorter than its header");
  // The tag-length byte must be exactly 4.
  if (d[0] != 4 || std::memcmp(&d[1], "SDIB", 4) != 0) bad(name, "not an SDIB record");
  if (i32(d, kHeaderAt) != 40) bad(name, "header size not 40");
  const int32_t w = i32(d, kHeaderAt + 4), h = i32(d, kHeaderAt + 8);
  if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide)
    bad(name, "bad size " + std::to_string(w) + "x" + std::to_string(h));
  // One plane, 24 bits per pixel, and compression 0.
  if (u16(d, kHeaderAt + 12) != 1 || u16(d, kHeaderAt + 14) != 24 || i32(d, kHeaderAt + 16) != 0)
    bad(name, "not an uncompressed 24-bit picture");
  // Rows are padded to 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
  const int64_t stride = (static_cast<int64_t>(w) * 3 + 3) / 4 * 4;
  const int64_t image_size = i32(d, kHeaderAt + 20);
  if (image_size != stride * h) bad(name, "image size does not match width and height");
  // The length must match exactly, which keeps every row read below inside d.
  if (static_cast<int64_t>(d.size() - kPixelsAt) != image_size) bad(name, "pixel data does not match the image size");
  std::vector<uint32_t> colors(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    // Rows are stored bottom-up, so file row h-1-y becomes picture row y.
    const unsigned char* row = d.data() + kPixelsAt + static_cast<size_t>(h - 1 - y) * stride;
    for (int x = 0; x < w; ++x)
      colors[static_cast<size_t>(y) * w + x] = rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
  }
  set_pixels(w, h, std::move(colors));
}
