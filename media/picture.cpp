// Pictures: their pixels in both forms, and loading by the file's extension.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "media/errors.h"
#include "media/picture.h"

TPicture::TPicture(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  set_pixels(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0));
}

void TPicture::set_pixels(int w, int h, std::vector<uint32_t> colors) {
  width_ = w;
  height_ = h;
  colors_ = std::move(colors);
  px565_.resize(colors_.size());
  std::transform(colors_.begin(), colors_.end(), px565_.begin(), [](uint32_t c) { return color_to_565(c); });
}

TColor TPicture::Pixels(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return colors_[static_cast<size_t>(y) * width_ + x];
}

void throw_bad_picture(const std::string& name, const std::string& reason) {
  throw BadFileError("ファイル " + name + " は壊れています (" + reason + ")");
}

namespace {

// Far above any picture of the game; a bigger file is refused before it is read.
constexpr std::streamoff kMaxFileBytes = 64 << 20;

std::vector<unsigned char> read_file(const std::string& path) {
  // A folder opens as a stream here, and its "size" depends on the file system: it cannot be
  // opened as a picture, as the map loader says of a folder where a map should be.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw FileOpenError(file_open_message(path));
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileOpenError(file_open_message(path));
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw FileOpenError(file_open_message(path));
  if (size > kMaxFileBytes) throw_bad_picture(path, "file too large");
  in.seekg(0);
  std::vector<unsigned char> data(static_cast<size_t>(size));
  if (!in.read(reinterpret_cast<char*>(data.data()), size)) throw_bad_picture(path, "read error");
  return data;
}

std::string lower_extension(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = path.substr(dot);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

// The loaded picture keeps the file's own size, whatever size the picture had before: a
// tile sheet drawn larger or smaller than 320×320 still shows every tile it has.
void TPicture::LoadFromFile(const std::string& path) {
  const std::string ext = lower_extension(path);
  if (ext != ".bmp" && ext != ".jpg" && ext != ".jpeg") {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw FileOpenError(file_open_message(path));
    throw_bad_picture(path, "unknown picture type '" + ext + "'");
  }
  const std::vector<unsigned char> data = read_file(path);
  TPicture loaded;
  if (ext == ".bmp")
    decode_bmp(data, path, loaded);
  else
    decode_jpeg(data, path, loaded);
  *this = std::move(loaded);
}
