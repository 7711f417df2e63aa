// Reads the current stage's map file into the grid and sets the stage's table values.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/form.h"
#include "maze/stage_table.h"
#include "media/errors.h"

namespace {

void read_exact(std::ifstream& in, char* dst, std::streamsize size) {
  if (size == 0) return;
  in.read(dst, size);
  if (in.gcount() != size) throw StreamReadError("ストリームからの読み込みエラー");
}

uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr std::streamoff kMaxMapCells = std::streamoff{1} << 24;

}  // namespace

void Tlm1_form::map_load() {
  const StageRow* row = stage_row(stage_no);
  const std::string path = row ? row->map_file : "";

  // Mended: the map is opened for reading only, so an installed copy's read-only data loads.
  // Opened for reading only: an installed copy's data is read-only.
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open()) throw FileOpenError(file_open_message(path));
  in.seekg(0, std::ios::end);
  const std::streamoff file_size = in.tellg();
  in.seekg(4, std::ios::beg);

  std::array<unsigned char, 8> header{};
  read_exact(in, reinterpret_cast<char*>(header.data()), header.size());
  const uint16_t w = le16(&header[0]), h = le16(&header[2]), name_len = le16(&header[6]);

  // Mended: a map name longer than its area is skipped, not written past it.
  // The name is read and never used; one longer than its 257-byte area is skipped past,
  // never written beyond the area.
  std::array<char, 257> name{};
  const std::streamsize kept = name_len < name.size() ? name_len : static_cast<std::streamsize>(name.size());
  read_exact(in, name.data(), kept);
  if (name_len > kept) {
    in.ignore(name_len - kept);
    if (in.gcount() != name_len - kept) throw StreamReadError("ストリームからの読み込みエラー");
  }

  map_w = w;
  map_h = h;

  // Mended: a cut map says so before any room is made, instead of asking for gigabytes.
  // The cells are counted against what the file still holds before any room is made for
  // them, so a broken header cannot ask for gigabytes.
  const std::streamoff cells = static_cast<std::streamoff>(w) * h;
  if (file_size - in.tellg() < cells) throw StreamReadError("ストリームからの読み込みエラー");
  // Mended: a map too large to hold is refused with its size instead of stalling the game.
  // A complete map of billions of cells would take gigabytes and minutes to hold; no stage
  // comes near 16 million cells (4096×4096), so a larger one is refused with its size.
  if (cells > kMaxMapCells)
    throw BadFileError("ファイル " + path + " の地図が大きすぎます (" + std::to_string(w) + "×" + std::to_string(h) +
                       ")");
  std::vector<char> buffer(static_cast<size_t>(cells));
  read_exact(in, buffer.data(), cells);
  in.close();

  map_cell.assign(map_w, std::vector<uint8_t>(map_h));
  for (int32_t y = 0; y < map_h; ++y)
    for (int32_t x = 0; x < map_w; ++x)
      map_cell[x][y] = static_cast<uint8_t>(buffer[static_cast<size_t>(y) * map_w + x]);

  start_x = row->start_x;
  start_y = row->start_y;
  goal_x = row->goal_x;
  goal_y = row->goal_y;
  floor_a = row->floor_a;
  floor_b = row->floor_b;
}
