/*
 * Compares a frame of 16-bit 5-6-5 pixels with a PNG reference kept under the source tree, or
 * rewrites that reference when the update variable is set. Pixels are widened to 8-bit RGB by
 * to_rgb for writing, and come back from the PNG by dropping the low bits, so the comparison is on
 * exact 16-bit values. On a mismatch the actual frame and a diff picture are written under the
 * binary directory's frames folder. The returned text counts the differing pixels and locates the
 * first one; an empty result means a pass.
 */
#include "tests/support/golden.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

const char* const kGoldenDir = LUMIETTA_SOURCE_DIR "/tests/golden/";
const char* const kFramesDir = LUMIETTA_BINARY_DIR "/frames/";

// Any non-empty value other than "0" turns updating on.
bool updating() {
  const char* v = std::getenv("LUMIETTA_UPDATE_GOLDEN");
  return v && *v && std::string(v) != "0";
}

// 5 or 6 bits widened to 8 by repeating the high bits: narrowing again gives the same bits.
std::vector<uint8_t> to_rgb(const uint16_t* pixels, size_t n) {
  std::vector<uint8_t> rgb(3 * n);
  for (size_t i = 0; i < n; ++i) {
    // Worked example: a red field of 31 gives 248|7 = 255, and 16 gives 128|4 = 132. Shifting
    // right by 3 gives 31 and 16 back.
    const unsigned p = pixels[i], r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
    rgb[3 * i] = static_cast<uint8_t>(r << 3 | r >> 2);
    rgb[3 * i + 1] = static_cast<uint8_t>(g << 2 | g >> 4);
    rgb[3 * i + 2] = static_cast<uint8_t>(b << 3 | b >> 2);
  }
  return rgb;
}

bool write_png(const std::string& path, const std::vector<uint8_t>& rgb, int width, int height) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 tells libpng the rows are packed at 3 * width bytes.
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

// The reference as 16-bit pixels; empty when it cannot be read. `error` says why.
std::vector<uint16_t> read_reference(const std::string& path, int width, int height, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = "no readable reference " + path + " (" + image.message + ")";
    return {};
  }
  // The header has already been read at this point, so the image must be freed before giving up on
  // a size mismatch.
  if (image.width != static_cast<png_uint_32>(width) || image.height != static_cast<png_uint_32>(height)) {
    png_image_free(&image);
    error = "the reference " + path + " is not " + std::to_string(width) + "x" + std::to_string(height);
    return {};
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    error = "the reference " + path + " cannot be read (" + image.message + ")";
    return {};
  }
  std::vector<uint16_t> pixels(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<uint16_t>((rgb[3 * i] >> 3) << 11 | (rgb[3 * i + 1] >> 2) << 5 | rgb[3 * i + 2] >> 3);
  return pixels;
}

// The frame dimmed to a quarter, with every pixel that differs from the reference in red.
std::vector<uint8_t> diff_picture(const uint16_t* pixels, const std::vector<uint16_t>& want, size_t n) {
  std::vector<uint8_t> rgb = to_rgb(pixels, n);
  for (size_t i = 0; i < n; ++i) {
    const bool differs = pixels[i] != want[i];
    // Pixels that differ become pure red (255, 0, 0); the rest keep a quarter of their brightness.
    for (int c = 0; c < 3; ++c) rgb[3 * i + c] = differs ? (c == 0 ? 255 : 0) : rgb[3 * i + c] / 4;
  }
  return rgb;
}

}  // namespace

std::string compare_golden(const uint16_t* pixels, int width, int height, const std::string& name) {
  const std::string reference = kGoldenDir + name + ".png";
  const size_t n = static_cast<size_t>(width) * height;
  // In update mode the reference is overwritten and nothing is compared, so the test passes.
  if (updating()) {
    if (!write_png(reference, to_rgb(pixels, n), width, height)) return "cannot write " + reference;
    return {};
  }
  std::string error;
  const std::vector<uint16_t> want = read_reference(reference, width, height, error);
  // An unreadable or wrongly sized reference is reported together with how to create it.
  if (want.empty()) return error + "; LUMIETTA_UPDATE_GOLDEN=1 writes it";

  // first starts at n, meaning none found yet. It becomes (x, y) as i % width and i / width; with
  // width 640, i = 1285 gives (5,2).
  size_t differing = 0, first = n;
  for (size_t i = 0; i < n; ++i)
    if (pixels[i] != want[i]) {
      ++differing;
      if (first == n) first = i;
    }
  if (differing == 0) return {};
  // Failures to write these pictures are ignored; the returned text still reports the mismatch.
  write_png(kFramesDir + name + ".actual.png", to_rgb(pixels, n), width, height);
  write_png(kFramesDir + name + ".diff.png", diff_picture(pixels, want, n), width, height);
  return name + ": " + std::to_string(differing) + " pixels differ from " + reference + ", the first at (" +
         std::to_string(first % width) + "," + std::to_string(first / width) + "); see " + kFramesDir + name +
         ".diff.png (LUMIETTA_UPDATE_GOLDEN=1 rewrites the reference after an intended change)";
}
