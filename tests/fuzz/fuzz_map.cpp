// A stage map file on arbitrary bytes, read the way the game reads it: from map/lmzaN.lzm
// under the current directory (a temporary one here). A map that loads may then be drawn and
// walked one step from the stage's start, as the first maze frame would.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/form.h"
#include "media/errors.h"
#include "media/test/test_platform.h"

namespace {

TestPlatform* platform;
Tlm1_form* form;
std::string work_dir;

void remove_work_dir() {
  std::error_code ec;
  std::filesystem::remove_all(work_dir, ec);
}

void write_map(int stage, const uint8_t* data, size_t size) {
  const std::string path = "map/lmza" + std::to_string(stage) + ".lzm";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform = new TestPlatform;
  form = new Tlm1_form(*platform);
  try {
    form->tile_sheet.LoadFromFile("pic/lmza1.bmp");  // from the repository root, when run there
  } catch (const GameError&) {
    // Without the sheet every cell draws black: the reader is fuzzed all the same.
  }
  form->Screen1.Initialize();
  // In memory when the system offers it: a file rewritten on every input would keep a disk busy.
  char dir[] = "/dev/shm/lumietta-fuzz-map-XXXXXX";
  if (!std::filesystem::is_directory("/dev/shm")) std::snprintf(dir, sizeof dir, "%s", "/tmp/lumietta-fuzz-map-XXXXXX");
  if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
  work_dir = dir;
  std::atexit(remove_work_dir);
  std::filesystem::create_directory("map");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The stage comes from the length, so that every stage's table row meets every map.
  const int stage = 1 + static_cast<int>(size % 5);
  write_map(stage, data, size);
  form->stage_no = stage;
  try {
    form->map_load();
  } catch (const StreamReadError&) {
    return 0;
  }
  if (form->map_w < 0 || form->map_h < 0 || form->map_cell.size() != static_cast<size_t>(form->map_w)) std::abort();
  for (const auto& column : form->map_cell)
    if (column.size() != static_cast<size_t>(form->map_h)) std::abort();
  // One map in eight is also drawn and walked (the view costs a hundred times the reading).
  // As stage_start places the hero; no start cell lies next to its goal, so one step never
  // clears the stage.
  if (size % 8 != 0) return 0;
  form->hero_x = form->start_x;
  form->hero_y = form->start_y;
  form->max_x = form->map_w - 1;
  form->max_y = form->map_h - 1;
  form->maze_draw();
  static const int keys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};
  platform->release_all();
  platform->press(keys[size / 8 % 4]);
  form->Input1.Update();
  form->maze_move();
  return 0;
}
