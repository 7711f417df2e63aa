#pragma once
// Simulated people walking a maze stage, one key decision per maze frame. They see only what
// the 5×5 window shows, hold a key for a run and lose a frame or two at most turns, need a
// reaction time of 200–400 ms (a maze frame lasts about 45 ms: the 30 ms pace and the present)
// to act on what the screen has just shown, and now and then take a wrong branch.
//
//   FirstTimePlayer   knows how the tiles look (floor, wall, the thing to find) and nothing
//                     of the map: explores with a memory of every cell the window has shown.
//   RouteKnowingPlayer has learnt the map: walks a shortest way, with the same hands and
//                     eyes, hesitating or slipping into a side branch now and then.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

// The 5×5 window of one frame: the hero's cell and the codes it shows, row by row
// (code[row][col], the hero at [2][2]); -1 for a cell outside the map (black on screen).
struct MazeView {
  int x = 0, y = 0;
  int code[5][5] = {};
};

// How a stage's tiles behave, as a player learns from looking at them: the two floor codes
// and the code of the goal (the thing to find).
struct TileSense {
  int floor_a = 0, floor_b = 0, goal_code = 0;
};

// A person's limits, in maze frames of 45 ms.
struct HumanLimits {
  int frame_ms = 45;
  int reaction_min_ms = 200, reaction_max_ms = 400;
  double turn_loss[3] = {0.25, 0.5, 0.25};  // chance of losing 0, 1, 2 frames at a turn
  double wrong_branch = 0.10;               // a first-timer takes a branch already known to be empty
  double keep_on = 0.5;                     // a first-timer keeps the key down through a junction
  double slip = 0.04;                       // a route-knower turns into a wrong branch at a junction
  double hesitate = 0.10;                   // a route-knower pauses 1–4 frames at a junction
};

class MazePlayer {
 public:
  MazePlayer(int map_w, int map_h, TileSense sense, HumanLimits limits, uint32_t seed);
  virtual ~MazePlayer() = default;
  // The direction held in this frame (8 up, 2 down, 4 left, 6 right) or 0 for no key, from
  // the window as the last frame left it on screen.
  int key(const MazeView& view);

 protected:
  // The next step the player means to take from (x, y), 0 to stand; called when no queued
  // key (a pause, a lost frame) is pending.
  virtual int intend(int x, int y) = 0;

  int reaction_frames();
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  void pause(int frames) { queue_.insert(queue_.end(), frames > 0 ? frames : 0, 0); }
  void hold(int dir, int frames) { queue_.insert(queue_.end(), frames > 0 ? frames : 0, dir); }

  // What the player has seen: -2 never shown, -1 outside the map, else the tile code.
  int known(int x, int y) const;
  bool walkable(int x, int y) const;  // by the look of a seen tile (floor or the goal)
  int seen_at(int x, int y) const { return seen_frame_[index(x, y)]; }
  size_t index(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

  int w_, h_;
  TileSense sense_;
  HumanLimits limits_;
  std::mt19937 rng_;
  int frame_ = 0;
  int last_dir_ = 0;  // the last direction held
  int goal_x_ = -1, goal_y_ = -1, goal_seen_ = -1;

 private:
  void see(const MazeView& view);
  int with_turn(int x, int y, int dir);

  std::vector<int> known_, seen_frame_;
  std::deque<int> queue_;
};

class FirstTimePlayer : public MazePlayer {
 public:
  using MazePlayer::MazePlayer;

 protected:
  int intend(int x, int y) override;

 private:
  bool frontier(int x, int y) const;
  // Labels every known walkable cell with the first step of the shortest known way from
  // (x, y) to it; fills dist_ and first_.
  void spread(int x, int y);
  int toward(int tx, int ty) const;  // first step of the known way to (tx, ty), 0 if none

  std::vector<int> dist_, first_;
  int heading_ = 0;  // the direction of the branch being followed
  int decided_at_ = -1, decided_dir_ = 0;
  int closed_since_ = -1;  // first frame the branch ahead showed no way on
  int closed_react_ = 0;
  int last_x_ = -1, last_y_ = -1;
  int wrong_dir_ = 0, wrong_until_ = -1;
  int goal_react_ = 0;
};

class RouteKnowingPlayer : public MazePlayer {
 public:
  // The whole map as learnt: codes row by row, and where the goal is.
  RouteKnowingPlayer(const std::vector<int>& codes, int map_w, int map_h, int goal_x, int goal_y, TileSense sense,
                     HumanLimits limits, uint32_t seed);

 protected:
  int intend(int x, int y) override;

 private:
  bool enterable(int x, int y) const;

  std::vector<int> codes_;
  std::vector<int> to_goal_;  // steps from each cell to the goal, -1 where it cannot be reached
  int judged_at_ = -1;        // the junction last judged, so that each visit rolls its dice once
};

// Each direction as a step: 8 up, 2 down, 4 left, 6 right.
int step_dx(int dir);
int step_dy(int dir);
int reverse_dir(int dir);
