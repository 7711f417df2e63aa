// Every stage walked from its start screen to its clear screen through the frame step, the
// keys chosen by the shortest-path solver; and a stage left alone running out of time.
#include "maze/stage_table.h"
#include "tests/maze/maze_helpers.h"
#include "tests/support/maze_solver.h"

namespace {

struct ClearShown {};  // ends the walk inside the clear screen's wait

class StageWalkTest : public GameTest {
 protected:
  void start_stage(int stage) {
    form->stage_no = stage;
    platform.on_poll = [](TestPlatform& p) { p.repress(VK_Z); };
    form->stage_start();
    platform.on_poll = nullptr;
    platform.release_all();
  }
};

TEST_F(StageWalkTest, EveryStageIsWalkedFromItsStartScreenToItsClear) {
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    start_stage(stage);
    ASSERT_EQ(form->game_mode, Mode::Maze);
    ASSERT_TRUE(form->Timer1.Enabled());
    const int limit = stage_row(stage)->time_limit;
    const std::vector<Facing> path = solve_stage(*form);
    ASSERT_FALSE(path.empty());

    int frames = 0;
    platform.on_poll = [&](TestPlatform&) {
      if (form->bgm_no == 1 && !form->Timer1.Enabled()) {  // the clear screen waits
        save_frame("maze_clear_" + std::to_string(stage));
        throw ClearShown{};
      }
    };
    try {
      for (Facing dir : path) {
        platform.release_all();
        platform.press(direction_key(dir));
        ++frames;
        form->Timer1Timer();
        if (frames == 12) save_frame("maze_view_" + std::to_string(stage));
        ASSERT_EQ(form->game_mode, Mode::Maze) << "left the maze after " << frames << " frames";
      }
      FAIL() << "the walk ended without the clear screen";
    } catch (const ClearShown&) {}
    platform.on_poll = nullptr;
    EXPECT_EQ(frames, static_cast<int>(path.size()));
    EXPECT_EQ(form->hero_x, stage_row(stage)->goal_x);
    EXPECT_EQ(form->hero_y, stage_row(stage)->goal_y);
    // Every frame but the last counted down: that one ended in its move step.
    EXPECT_EQ(form->time_left, limit - frames + 1);
    form->canvas().Release();
  }
}

TEST_F(StageWalkTest, TheRiverOfStage3FlowsByTheBridge) {
  start_stage(3);
  form->hero_x = 7;  // beside the first bridge
  form->hero_y = 2;
  ASSERT_EQ(form->map_cell[8][2], 21);
  const int x = 220 + 32 * 3, y = 170 + 32 * 2;  // where cell (8, 2) shows
  for (int n : {4, 20}) {
    form->scroll_count = n - 1;
    form->maze_draw();
    expect_golden("maze_river_" + std::to_string(n));
    EXPECT_TRUE(shows_tile_rows(*form, x, y, 21, 32 - n, n));
    EXPECT_TRUE(shows_tile_rows(*form, x, y + n, 21, 0, 32 - n));
  }
}

TEST_F(StageWalkTest, AStageLeftAloneEndsInItsLastFrame) {
  start_stage(1);
  int frames = 0;
  bool over = false;
  platform.on_poll = [&](TestPlatform& p) {
    if (!over && form->bgm_no == 2 && !form->Timer1.Enabled()) {
      over = true;
      EXPECT_EQ(frames, 269);  // the game-over screen comes inside the 270th frame
      save_frame("maze_game_over");
    }
    if (over) p.press(VK_Z);
  };
  while (!over && frames < 300) {
    form->Timer1Timer();
    if (!over) ++frames;
  }
  EXPECT_TRUE(over);
  EXPECT_EQ(form->game_mode, Mode::Title);
  EXPECT_EQ(form->cont_stage, 1);
}

}  // namespace
