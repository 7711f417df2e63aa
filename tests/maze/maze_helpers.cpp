/*
 * Builds test fixtures for the maze tests. These are a temporary directory with a map/ folder that
 * can be made current, map files as byte strings, a grid put straight into a form, and pixel
 * checks of the form's surface against tiles of the sheet. For ScratchDir, the order is construct,
 * then enter() if needed, then write().
 */
#include "tests/maze/maze_helpers.h"

#include <cstdlib>
#include <fstream>

ScratchDir::ScratchDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "lumietta-maze-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place and creates the directory.
  dir_ = mkdtemp(templ.data());
  std::filesystem::create_directory(dir_ / "map");
}

ScratchDir::~ScratchDir() {
  // Returns to the saved directory first. Errors during cleanup are collected in ec rather than
  // thrown.
  if (entered_) std::filesystem::current_path(previous_);
  std::error_code ec;
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(dir_, ec);
}

void ScratchDir::enter() {
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  entered_ = true;
}

void ScratchDir::write(const std::string& relative, const std::string& bytes) {
  std::error_code ec;
  // Gives an existing file its owner read and write back, as after a read-only case. The error
  // code ignores a file that does not exist yet.
  std::filesystem::permissions(dir_ / relative,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add, ec);
  std::ofstream(dir_ / relative, std::ios::binary | std::ios::trunc) << bytes;
}

std::string lzm_file(uint16_t w, uint16_t h, const std::string& name, const std::string& cells,
                     const std::string& reserved4, uint16_t reserved8) {
  // Low byte first: a 300-byte name gives the length bytes 0x2C, 0x01.
  auto le16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
  return reserved4 + le16(w) + le16(h) + le16(reserved8) + le16(static_cast<uint16_t>(name.size())) + name + cells;
}

void put_map(Tlm1_form& f, const std::vector<std::vector<int>>& rows) {
  f.map_h = static_cast<int32_t>(rows.size());
  f.map_w = rows.empty() ? 0 : static_cast<int32_t>(rows[0].size());
  // Width is taken from the first row. Cells are indexed [x][y], so rows[y][x] fills column x.
  f.map_cell.assign(f.map_w, std::vector<uint8_t>(f.map_h));
  for (int y = 0; y < f.map_h; ++y)
    for (int x = 0; x < f.map_w; ++x) f.map_cell[x][y] = static_cast<uint8_t>(rows[y][x]);
  f.max_x = f.map_w - 1;
  f.max_y = f.map_h - 1;
}

bool shows_tile_rows(Tlm1_form& f, int x, int y, int tile, int src_top, int rows) {
  // Tiles are 32 pixels square, 10 to a sheet row. Tile 21 starts at (32, 64), and src_top moves
  // the start down that many rows.
  const int sx = 32 * (tile % 10), sy = 32 * (tile / 10) + src_top;
  for (int k = 0; k < rows; ++k)
    for (int l = 0; l < 32; ++l)
      if (f.surf().pixel(x + l, y + k) != color_to_565(f.tile_sheet.Pixels(sx + l, sy + k))) return false;
  return true;
}

bool shows_tile(Tlm1_form& f, int x, int y, int tile) { return shows_tile_rows(f, x, y, tile, 0, 32); }

bool is_black(Tlm1_form& f, int x, int y, int w, int h) {
  for (int k = 0; k < h; ++k)
    for (int l = 0; l < w; ++l)
      if (f.surf().pixel(x + l, y + k) != 0) return false;
  return true;
}
