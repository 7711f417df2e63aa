#pragma once
// Helpers of the maze tests: small maps put straight into the form, map files written to a
// scratch directory the game reads map/ from, and tile comparisons against the sheet.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fixture.h"

// A directory with an empty map/ folder; the current directory while the object lives
// (after enter()), the previous one again afterwards.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  void enter();
  void write(const std::string& relative, const std::string& bytes);
  std::filesystem::path path() const { return dir_; }

 private:
  std::filesystem::path dir_, previous_;
  bool entered_ = false;
};

// A map file: the reserved bytes, width, height, the reserved field, the name, the cells.
std::string lzm_file(uint16_t w, uint16_t h, const std::string& name, const std::string& cells,
                     const std::string& reserved4 = std::string(4, '\0'), uint16_t reserved8 = 0);

// Rows of codes, top row first, become the form's grid and bounds, as after a stage start.
void put_map(Tlm1_form& form, const std::vector<std::vector<int>>& rows);

// Sheet rows src_top.. of tile t against surface rows y.. at x: every pixel as the sheet
// gives it in 16 bits. `rows` rows compared.
bool shows_tile_rows(Tlm1_form& form, int x, int y, int tile, int src_top, int rows);
bool shows_tile(Tlm1_form& form, int x, int y, int tile);
bool is_black(Tlm1_form& form, int x, int y, int w, int h);
