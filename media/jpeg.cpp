// ".jpg" pictures through libjpeg at full size into 24-bit colour. libjpeg's own error exit
// would end the program and a cut file is only a warning to it: both become a BadFileError.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include "media/picture.h"

namespace {

struct ErrorManager {
  jpeg_error_mgr pub;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void on_error(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  err->pub.format_message(cinfo, err->message);
  longjmp(err->jump, 1);
}

// A warning means damaged data (a file cut short, stray bytes): the picture would show grey.
void on_message(j_common_ptr cinfo, int level) {
  if (level < 0) on_error(cinfo);
}

// Enough for any picture of the game many times over, and a bound on what a hostile header
// can make us allocate.
constexpr uint64_t kMaxPixels = 4096 * 4096;

// Decodes into colours. Holds no C++ objects that a longjmp could skip.
bool run_decoder(jpeg_decompress_struct* cinfo, ErrorManager* err, const unsigned char* data, size_t size,
                 std::vector<unsigned char>* row_bytes, std::vector<uint32_t>* colors, int* width, int* height) {
  if (setjmp(err->jump)) return false;
  jpeg_create_decompress(cinfo);
  jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(cinfo, TRUE);
  if (cinfo->image_width == 0 || cinfo->image_height == 0 || cinfo->image_width > kMaxPictureSide ||
      cinfo->image_height > kMaxPictureSide ||
      static_cast<uint64_t>(cinfo->image_width) * cinfo->image_height > kMaxPixels) {
    snprintf(err->message, sizeof err->message, "bad size %ux%u", cinfo->image_width, cinfo->image_height);
    return false;
  }
  cinfo->out_color_space = JCS_RGB;
  cinfo->scale_num = cinfo->scale_denom = 1;
  jpeg_start_decompress(cinfo);
  *width = static_cast<int>(cinfo->output_width);
  *height = static_cast<int>(cinfo->output_height);
  row_bytes->resize(static_cast<size_t>(*width) * 3);
  colors->resize(static_cast<size_t>(*width) * *height);
  while (cinfo->output_scanline < cinfo->output_height) {
    uint32_t* dst = colors->data() + static_cast<size_t>(cinfo->output_scanline) * *width;
    JSAMPROW row = row_bytes->data();
    jpeg_read_scanlines(cinfo, &row, 1);
    for (int x = 0; x < *width; ++x) dst[x] = rgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
  }
  jpeg_finish_decompress(cinfo);
  return true;
}

}  // namespace

void decode_jpeg(std::span<const unsigned char> data, const std::string& name, TPicture& out) {
  if (data.empty()) throw_bad_picture(name, "empty file");
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = on_error;
  err.pub.emit_message = on_message;
  std::vector<unsigned char> row_bytes;
  std::vector<uint32_t> colors;
  int w = 0, h = 0;
  bool ok = false;
  try {
    ok = run_decoder(&cinfo, &err, data.data(), data.size(), &row_bytes, &colors, &w, &h);
  } catch (...) {  // out of memory: the decompressor still goes
    jpeg_destroy_decompress(&cinfo);
    throw;
  }
  jpeg_destroy_decompress(&cinfo);
  if (!ok) throw_bad_picture(name, err.message);
  out.set_pixels(w, h, std::move(colors));
}
