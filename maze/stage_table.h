#pragma once
// The fixed facts of each stage that its map file does not hold.
#include <cstdint>

struct StageRow {
  const char* map_file;
  int32_t start_x, start_y;
  int32_t goal_x, goal_y;
  int32_t floor_a, floor_b;
  int32_t time_limit;  // maze frames, and so also the most steps the hero can take
  const char* title;   // UTF-8; drawn as CP932 on the start screen
};

// The row of stage 1..5, or nullptr for any other number.
const StageRow* stage_row(int32_t stage_no);
