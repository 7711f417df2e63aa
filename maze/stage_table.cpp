// The five stages: map file, start and goal cells, the two walkable codes, time limit, title.
#include "maze/stage_table.h"

namespace {
constexpr StageRow stages[5] = {
    {"map/lmza1.lzm", 3, 12, 1, 4, 0, 100, 270, "   ＳＴＡＧＥ１"},
    {"map/lmza2.lzm", 14, 14, 0, 1, 10, 100, 220, "   ＳＴＡＧＥ２"},
    {"map/lmza3.lzm", 1, 13, 26, 1, 20, 22, 250, "   ＳＴＡＧＥ３"},
    {"map/lmza4.lzm", 13, 9, 0, 3, 0, 100, 230, "   ＳＴＡＧＥ４"},
    {"map/lmza5.lzm", 1, 13, 26, 0, 41, 100, 500, "   ＳＴＡＧＥ５"},
};
}  // namespace

const StageRow* stage_row(int32_t stage_no) {
  if (stage_no < 1 || stage_no > 5) return nullptr;
  return &stages[stage_no - 1];
}
