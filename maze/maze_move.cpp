// The move step: the maze's 30 ms pace, at most one step, and the goal.
#include "app/form.h"

void Tlm1_form::maze_move() {
  frame_pace(30);

  int32_t x = hero_x, y = hero_y;
  if (key_up()) {
    hero_dir = Facing::Up;
    --y;
  } else if (key_down()) {
    hero_dir = Facing::Down;
    ++y;
  } else if (key_left()) {
    hero_dir = Facing::Left;
    --x;
  } else if (key_right()) {
    hero_dir = Facing::Right;
    ++x;
  }

  // Facing turns even against a wall or the map's edge; only a real step moves the hero.
  if ((x != hero_x || y != hero_y) && x >= 0 && x <= max_x && y >= 0 && y <= max_y) {
    const int32_t c = map_cell[x][y];
    if (c == floor_a || c == floor_b) {
      hero_x = x;
      hero_y = y;
      return;
    }
    if (x == goal_x && y == goal_y) {
      hero_x = x;
      hero_y = y;
      stage_clear();
    }
  }

  if (Input1.Key(VK_ESCAPE)) Close();
}
