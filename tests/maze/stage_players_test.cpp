// The five stages played by simulated people through the game's own move step: first-time
// players who see only the 5×5 window, and players who have learnt the route, both with a
// person's reactions and fumbled turns. The stages rise from a gentle first one to a fifth
// that takes learning, and a learnt fifth stage leaves power enough for the boss.
#include <algorithm>
#include <cstdio>

#include "maze/stage_table.h"
#include "tests/support/fixture.h"
#include "tests/support/maze_players.h"
#include "tests/support/maze_solver.h"

namespace {

struct ClearShown {};  // the goal was stepped on: the clear screen waits inside the move step

struct Tally {
  int tries = 0, clears = 0;
  std::vector<int> left;  // the time left at each clear
  double rate() const { return tries ? static_cast<double>(clears) / tries : 0; }
  // The time left that this share of all tries reached (a failed try counts as 0).
  int left_at(double share) const {
    std::vector<int> all = left;
    all.resize(tries, 0);
    std::sort(all.begin(), all.end(), std::greater<int>());
    const size_t at = static_cast<size_t>(share * tries);
    return at == 0 ? all.front() : all[std::min(at, all.size()) - 1];
  }
};

class StagePlayersTest : public GameTest {
 protected:
  void load(int stage) {
    form->stage_no = stage;
    form->map_load();
    form->max_x = form->map_w - 1;
    form->max_y = form->map_h - 1;
    row = stage_row(stage);
    sense = {form->floor_a, form->floor_b, form->map_cell[row->goal_x][row->goal_y]};
    codes.assign(static_cast<size_t>(form->map_w) * form->map_h, 0);
    for (int y = 0; y < form->map_h; ++y)
      for (int x = 0; x < form->map_w; ++x) codes[static_cast<size_t>(y) * form->map_w + x] = form->map_cell[x][y];
  }

  MazeView view() const {
    MazeView v;
    v.x = form->hero_x;
    v.y = form->hero_y;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 5; ++col) {
        const int x = v.x - 2 + col, y = v.y - 2 + row;
        v.code[row][col] = x < 0 || y < 0 || x >= form->map_w || y >= form->map_h ? -1 : form->map_cell[x][y];
      }
    return v;
  }

  // One try from the start cell; the time left when the goal is reached, or 0.
  int play(MazePlayer& player) {
    form->hero_x = row->start_x;
    form->hero_y = row->start_y;
    form->hero_dir = Facing::Down;
    bool moving = false;
    platform.on_poll = [&](TestPlatform&) {
      if (moving) throw ClearShown{};  // only the clear screen reads the keys inside a move
    };
    int left = 0, frame = 1;
    try {
      for (; frame <= row->time_limit; ++frame) {
        const int dir = player.key(view());
        platform.release_all();
        if (dir) platform.press(direction_key(static_cast<Facing>(dir)));
        form->Input1.Update();
        moving = true;
        form->maze_move();
        moving = false;
      }
    } catch (const ClearShown&) {
      left = row->time_limit - frame + 1;  // the frame that reached the goal counts no time
      form->canvas().Release();
    }
    platform.on_poll = nullptr;
    platform.release_all();
    return left;
  }

  const StageRow* row = nullptr;
  TileSense sense;
  std::vector<int> codes;
};

TEST_F(StagePlayersTest, PeopleClearTheStagesAsTheyRiseFromGentleToDemanding) {
  constexpr int kTries = 400;
  Tally first[6], learnt[6];
  for (int stage = 1; stage <= 5; ++stage) {
    load(stage);
    for (int i = 0; i < kTries; ++i) {
      const uint32_t seed = 1000u * stage + i;
      FirstTimePlayer newcomer(form->map_w, form->map_h, sense, HumanLimits{}, seed);
      RouteKnowingPlayer veteran(codes, form->map_w, form->map_h, row->goal_x, row->goal_y, sense, HumanLimits{}, seed);
      for (auto [player, tally] :
           {std::pair<MazePlayer*, Tally*>{&newcomer, &first[stage]}, {&veteran, &learnt[stage]}}) {
        const int left = play(*player);
        ++tally->tries;
        if (left > 0) ++tally->clears, tally->left.push_back(left);
      }
    }
  }

  std::printf("stage  shortest/limit  first-time clears  route known: clears  time left (median, 10th pct)\n");
  for (int stage = 1; stage <= 5; ++stage) {
    load(stage);
    form->hero_x = row->start_x;
    form->hero_y = row->start_y;
    std::printf("%5d  %5zu / %3d      %5.1f %%             %5.1f %%              %4d, %4d\n", stage,
                solve_stage(*form).size(), row->time_limit, 100 * first[stage].rate(), 100 * learnt[stage].rate(),
                learnt[stage].left_at(0.5), learnt[stage].left_at(0.9));
  }

  EXPECT_GE(first[1].rate(), 0.80) << "a gentle first stage";
  for (int stage = 2; stage <= 4; ++stage) EXPECT_GE(first[stage].rate(), 0.35) << "stage " << stage;
  EXPECT_LT(first[5].rate(), 0.5) << "the fifth stage takes learning";
  for (int stage = 1; stage <= 4; ++stage) EXPECT_GE(learnt[stage].rate(), 0.95) << "stage " << stage;
  EXPECT_GE(learnt[5].left_at(0.9), 200) << "power for the boss after a learnt fifth stage";
}

}  // namespace
