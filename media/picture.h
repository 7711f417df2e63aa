#pragma once
// A picture loaded from a file (".bmp" or ".jpg") or from the form data, kept as 24-bit
// colours (0x00BBGGRR) and as the surface's 16-bit pixels.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "media/types.h"

class TPicture {
 public:
  TPicture() = default;
  TPicture(int w, int h);  // black

  // By extension: ".bmp" a device-independent bitmap, ".jpg" through libjpeg.
  // Missing file: FileOpenError "ファイル %s は開けません"; broken file: BadFileError naming it.
  void LoadFromFile(const std::string& path);
  // The stored sprite format: 1-byte tag length, "SDIB", BITMAPINFOHEADER, 24-bit rows.
  // Throws BadFileError for a malformed record; never reads outside `data`.
  void LoadFromSdib(std::span<const unsigned char> data, const std::string& name);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // The colour of one pixel, 0x00BBGGRR; black outside the picture.
  TColor Pixels(int x, int y) const;
  const uint32_t* colors() const { return colors_.data(); }
  const uint16_t* pixels565() const { return px565_.data(); }
  uint16_t pixel565(int x, int y) const { return px565_[static_cast<size_t>(y) * width_ + x]; }

  void set_pixels(int w, int h, std::vector<uint32_t> colors);  // rebuilds the 16-bit copy

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> colors_;
  std::vector<uint16_t> px565_;
};

// Decoders, exposed for tests and fuzzing. They throw BadFileError naming `name`.
void decode_bmp(std::span<const unsigned char> data, const std::string& name, TPicture& out);
void decode_jpeg(std::span<const unsigned char> data, const std::string& name, TPicture& out);
// BadFileError "ファイル %s は壊れています (reason)".
[[noreturn]] void throw_bad_picture(const std::string& name, const std::string& reason);
// Largest width or height any picture may claim.
constexpr int kMaxPictureSide = 8192;
