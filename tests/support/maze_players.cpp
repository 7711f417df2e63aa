#include "tests/support/maze_players.h"

#include <algorithm>
#include <cmath>

int step_dx(int dir) { return dir == 4 ? -1 : dir == 6 ? 1 : 0; }
int step_dy(int dir) { return dir == 8 ? -1 : dir == 2 ? 1 : 0; }
int reverse_dir(int dir) { return dir == 8 ? 2 : dir == 2 ? 8 : dir == 4 ? 6 : dir == 6 ? 4 : 0; }

namespace {
constexpr int kDirs[4] = {8, 2, 4, 6};
constexpr int kUnseen = -2;
}  // namespace

MazePlayer::MazePlayer(int map_w, int map_h, TileSense sense, HumanLimits limits, uint32_t seed)
    : w_(map_w),
      h_(map_h),
      sense_(sense),
      limits_(limits),
      rng_(seed),
      known_(static_cast<size_t>(map_w) * map_h, kUnseen),
      seen_frame_(static_cast<size_t>(map_w) * map_h, -1) {}

int MazePlayer::known(int x, int y) const { return inside(x, y) ? known_[index(x, y)] : -1; }

bool MazePlayer::walkable(int x, int y) const {
  const int c = known(x, y);
  return c >= 0 && (c == sense_.floor_a || c == sense_.floor_b || c == sense_.goal_code);
}

int MazePlayer::reaction_frames() {
  const int ms = std::uniform_int_distribution<int>(limits_.reaction_min_ms, limits_.reaction_max_ms)(rng_);
  return (ms + limits_.frame_ms - 1) / limits_.frame_ms;
}

void MazePlayer::see(const MazeView& view) {
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col) {
      const int x = view.x - 2 + col, y = view.y - 2 + row;
      if (!inside(x, y) || known_[index(x, y)] != kUnseen) continue;
      known_[index(x, y)] = view.code[row][col];
      seen_frame_[index(x, y)] = frame_;
      if (view.code[row][col] == sense_.goal_code && goal_seen_ < 0) {
        goal_x_ = x;
        goal_y_ = y;
        goal_seen_ = frame_;
      }
    }
}

int MazePlayer::key(const MazeView& view) {
  ++frame_;
  see(view);
  if (queue_.empty()) {
    const int dir = intend(view.x, view.y);
    if (queue_.empty()) {
      if (dir == 0) return last_dir_ = 0;
      return with_turn(view.x, view.y, dir);
    }
    if (dir != 0) queue_.push_back(dir);  // after the pause: a fresh press, no turn to fumble
  }
  const int k = queue_.front();
  queue_.pop_front();
  return last_dir_ = k;
}

// A change of key costs nothing, one frame or two: the old key held against a wall, a
// frame with no key, or one cell too far and back.
int MazePlayer::with_turn(int x, int y, int dir) {
  const int from = last_dir_;
  if (from == 0 || dir == from) return last_dir_ = dir;
  const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
  const int lost = r < limits_.turn_loss[0] ? 0 : r < limits_.turn_loss[0] + limits_.turn_loss[1] ? 1 : 2;
  if (lost == 0) return last_dir_ = dir;
  if (!walkable(x + step_dx(from), y + step_dy(from))) {
    hold(from, lost);
  } else if (lost == 1) {
    pause(1);
  } else {
    queue_.push_back(from);
    queue_.push_back(reverse_dir(from));
  }
  queue_.push_back(dir);
  const int k = queue_.front();
  queue_.pop_front();
  return last_dir_ = k;
}

// ---------------------------------------------------------------- the first-time player

bool FirstTimePlayer::frontier(int x, int y) const {
  if (!walkable(x, y)) return false;
  for (int d : kDirs) {
    const int nx = x + step_dx(d), ny = y + step_dy(d);
    if (inside(nx, ny) && known(nx, ny) == kUnseen) return true;
  }
  return false;
}

void FirstTimePlayer::spread(int x, int y) {
  dist_.assign(static_cast<size_t>(w_) * h_, -1);
  first_.assign(static_cast<size_t>(w_) * h_, 0);
  std::deque<std::pair<int, int>> todo;
  dist_[index(x, y)] = 0;
  // The way straight on first, so that equal ways keep the heading.
  int order[4] = {8, 2, 4, 6};
  if (heading_) std::stable_partition(order, order + 4, [this](int d) { return d == heading_; });
  for (int d : order) {
    const int nx = x + step_dx(d), ny = y + step_dy(d);
    if (!walkable(nx, ny)) continue;
    dist_[index(nx, ny)] = 1;
    first_[index(nx, ny)] = d;
    todo.emplace_back(nx, ny);
  }
  while (!todo.empty()) {
    auto [cx, cy] = todo.front();
    todo.pop_front();
    if (cx == goal_x_ && cy == goal_y_) continue;  // stepping on the goal ends the stage
    for (int d : order) {
      const int nx = cx + step_dx(d), ny = cy + step_dy(d);
      if (!walkable(nx, ny) || dist_[index(nx, ny)] >= 0) continue;
      dist_[index(nx, ny)] = dist_[index(cx, cy)] + 1;
      first_[index(nx, ny)] = first_[index(cx, cy)];
      todo.emplace_back(nx, ny);
    }
  }
}

int FirstTimePlayer::toward(int tx, int ty) const {
  return inside(tx, ty) && dist_[index(tx, ty)] > 0 ? first_[index(tx, ty)] : 0;
}

int FirstTimePlayer::intend(int x, int y) {
  if (last_x_ >= 0 && (x != last_x_ || y != last_y_))
    heading_ = x > last_x_ ? 6 : x < last_x_ ? 4 : y > last_y_ ? 2 : 8;
  last_x_ = x;
  last_y_ = y;
  spread(x, y);

  // The thing to find, once the player has taken in that it is on screen.
  if (goal_seen_ >= 0) {
    if (goal_react_ == 0) goal_react_ = reaction_frames();
    if (frame_ >= goal_seen_ + goal_react_ && toward(goal_x_, goal_y_)) return toward(goal_x_, goal_y_);
  }
  // A branch taken by mistake is walked until the player notices.
  if (wrong_dir_) {
    if (frame_ < wrong_until_) return wrong_dir_;
    wrong_dir_ = 0;
    closed_since_ = -1000;  // noticed already: turn back at once
  }

  // Which first steps lead to cells next to something not yet seen, and the nearest such.
  int near[10];  // by first step: how far the nearest unseen edge is that way, -1 none
  std::fill(std::begin(near), std::end(near), -1);
  int nearest = -1, nearest_dir = 0;
  for (int cy = 0; cy < h_; ++cy)
    for (int cx = 0; cx < w_; ++cx) {
      const int d = dist_[index(cx, cy)];
      if (d <= 0 || !frontier(cx, cy)) continue;
      int& n = near[first_[index(cx, cy)]];
      if (n < 0 || d < n) n = d;
      if (nearest < 0 || d < nearest) nearest = d, nearest_dir = first_[index(cx, cy)];
    }
  if (nearest < 0) return 0;  // nothing left to look at
  const auto open = [&near](int d) { return near[d] >= 0; };

  // The open ways other than back where the hero came from. Of those, the ones that lead
  // to something new close by are the choice here; a way whose unseen part is far off is
  // what is left behind, not a branch of this junction.
  std::vector<int> ahead;
  int closest = -1;
  for (int d : kDirs)
    if (open(d) && d != reverse_dir(heading_)) closest = closest < 0 ? near[d] : std::min(closest, near[d]);
  for (int d : kDirs)
    if (open(d) && d != reverse_dir(heading_) && near[d] <= closest + 4) ahead.push_back(d);

  if (ahead.empty()) {
    // A dead end or a way back into known ground: the player keeps the key until it sinks in.
    if (closed_since_ == -1) closed_since_ = frame_, closed_react_ = reaction_frames();
    if (heading_ && frame_ < closed_since_ + closed_react_) return heading_;
    closed_since_ = -1;
    return nearest_dir;
  }
  closed_since_ = -1;
  if (ahead.size() == 1) return ahead.front();

  // A junction with more than one way on: one decision per arrival, after taking in its ways.
  const int here = static_cast<int>(index(x, y));
  if (decided_at_ == here && std::find(ahead.begin(), ahead.end(), decided_dir_) != ahead.end()) return decided_dir_;
  decided_at_ = here;
  if (std::find(ahead.begin(), ahead.end(), heading_) != ahead.end() && chance(limits_.keep_on))
    return decided_dir_ = heading_;  // straight on without stopping to think
  int shown = 0;
  for (int d : kDirs)
    shown = std::max(shown, inside(x + step_dx(d), y + step_dy(d)) ? seen_at(x + step_dx(d), y + step_dy(d)) : 0);
  const int think = std::max(0, reaction_frames() - (frame_ - shown));
  pause(think);

  std::vector<int> known_empty;  // walkable ways the player has already seen lead nowhere
  for (int d : kDirs)
    if (!open(d) && d != reverse_dir(heading_) && walkable(x + step_dx(d), y + step_dy(d))) known_empty.push_back(d);
  if (!known_empty.empty() && chance(limits_.wrong_branch)) {
    wrong_dir_ = known_empty[pick(static_cast<int>(known_empty.size()))];
    wrong_until_ = frame_ + think + reaction_frames();
    decided_dir_ = wrong_dir_;
    return wrong_dir_;
  }
  // A blind choice, with a liking for straight on.
  double total = 0;
  for (int d : ahead) total += d == heading_ ? 1.5 : 1.0;
  double r = std::uniform_real_distribution<double>(0, total)(rng_);
  decided_dir_ = ahead.back();
  for (int d : ahead) {
    r -= d == heading_ ? 1.5 : 1.0;
    if (r < 0) {
      decided_dir_ = d;
      break;
    }
  }
  return decided_dir_;
}

// ---------------------------------------------------------------- the route-knowing player

RouteKnowingPlayer::RouteKnowingPlayer(const std::vector<int>& codes, int map_w, int map_h, int goal_x, int goal_y,
                                       TileSense sense, HumanLimits limits, uint32_t seed)
    : MazePlayer(map_w, map_h, sense, limits, seed), codes_(codes) {
  to_goal_.assign(codes.size(), -1);
  std::deque<std::pair<int, int>> todo{{goal_x, goal_y}};
  to_goal_[index(goal_x, goal_y)] = 0;
  while (!todo.empty()) {
    auto [x, y] = todo.front();
    todo.pop_front();
    for (int d : kDirs) {
      const int nx = x + step_dx(d), ny = y + step_dy(d);
      if (!enterable(nx, ny) || to_goal_[index(nx, ny)] >= 0) continue;
      to_goal_[index(nx, ny)] = to_goal_[index(x, y)] + 1;
      todo.emplace_back(nx, ny);
    }
  }
}

bool RouteKnowingPlayer::enterable(int x, int y) const {
  if (!inside(x, y)) return false;
  const int c = codes_[index(x, y)];
  return c == sense_.floor_a || c == sense_.floor_b || c == sense_.goal_code;
}

int RouteKnowingPlayer::intend(int x, int y) {
  const int here = to_goal_[index(x, y)];
  if (here <= 0) return 0;
  int best = 0, ways = 0;
  for (int d : kDirs) {
    const int nx = x + step_dx(d), ny = y + step_dy(d);
    if (!enterable(nx, ny)) continue;
    ++ways;
    if (to_goal_[index(nx, ny)] == here - 1 && (best == 0 || d == last_dir_)) best = d;
  }
  if (ways >= 3 && judged_at_ != static_cast<int>(index(x, y))) {
    judged_at_ = static_cast<int>(index(x, y));
    if (chance(limits_.hesitate)) pause(1 + pick(4));
    if (chance(limits_.slip)) {
      std::vector<int> wrong;
      for (int d : kDirs)
        if (d != best && d != reverse_dir(last_dir_) && enterable(x + step_dx(d), y + step_dy(d))) wrong.push_back(d);
      if (!wrong.empty()) {
        hold(wrong[pick(static_cast<int>(wrong.size()))], reaction_frames());
        return 0;  // the way back is worked out from wherever the slip ends
      }
    }
  }
  return best;
}
