/*
 * Finds a shortest walk by breadth-first search from a start cell to the form's goal, stepping
 * only onto enterable cells, then walks back from the goal through the facing stored for each cell
 * to rebuild the path. solve_stage starts it from the hero's cell.
 */
#include "tests/support/maze_solver.h"

#include <algorithm>
#include <deque>

namespace {

struct Step {
  int dx, dy;
  Facing dir;
};
constexpr Step steps[] = {{0, -1, Facing::Up}, {0, 1, Facing::Down}, {-1, 0, Facing::Left}, {1, 0, Facing::Right}};

// The goal cell counts as enterable whatever its code; map_cell is indexed [x][y].
bool enterable(const Tlm1_form& f, int x, int y) {
  if (x < 0 || y < 0 || x >= f.map_w || y >= f.map_h) return false;
  const int c = f.map_cell[x][y];
  return c == f.floor_a || c == f.floor_b || (x == f.goal_x && y == f.goal_y);
}

}  // namespace

std::vector<Facing> solve_stage_from(const Tlm1_form& f, int x0, int y0) {
  const int w = f.map_w, h = f.map_h;
  if (x0 < 0 || y0 < 0 || x0 >= w || y0 >= h) return {};
  auto at = [w](int x, int y) { return static_cast<size_t>(y) * w + x; };
  std::vector<int> came(static_cast<size_t>(w) * h, -1);  // the facing (as its number) that reached a cell
  std::deque<std::pair<int, int>> queue{{x0, y0}};
  // The start is marked as reached so it is never queued again; its value is never read back as a
  // facing.
  came[at(x0, y0)] = 0;
  while (!queue.empty()) {
    auto [x, y] = queue.front();
    queue.pop_front();
    // The goal's entry was already written when it was queued, so the search can stop here.
    if (x == f.goal_x && y == f.goal_y) break;
    for (const Step& s : steps) {
      const int nx = x + s.dx, ny = y + s.dy;
      if (enterable(f, nx, ny) && came[at(nx, ny)] < 0) {
        came[at(nx, ny)] = static_cast<int>(s.dir);
        queue.emplace_back(nx, ny);
      }
    }
  }
  // Checked before came is indexed at the goal, which would otherwise be out of range.
  if (f.goal_x < 0 || f.goal_y < 0 || f.goal_x >= w || f.goal_y >= h) return {};
  if (f.goal_x == x0 && f.goal_y == y0) return {};
  if (came[at(f.goal_x, f.goal_y)] < 0) return {};
  std::vector<Facing> path;
  for (int x = f.goal_x, y = f.goal_y; !(x == x0 && y == y0);) {
    const Facing dir = static_cast<Facing>(came[at(x, y)]);
    path.push_back(dir);
    const Step& s = *std::find_if(std::begin(steps), std::end(steps), [dir](const Step& t) { return t.dir == dir; });
    x -= s.dx;
    y -= s.dy;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<Facing> solve_stage(const Tlm1_form& f) { return solve_stage_from(f, f.hero_x, f.hero_y); }

int direction_key(Facing dir) {
  switch (dir) {
    case Facing::Up: return VK_UP;
    case Facing::Down: return VK_DOWN;
    case Facing::Left: return VK_LEFT;
    default: return VK_RIGHT;
  }
}
