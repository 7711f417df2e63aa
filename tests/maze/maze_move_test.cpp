// The move step: one step a frame, the first direction held wins, walls and edges turn the
// hero without moving it, and only a goal that is not floor clears the stage.
#include "tests/maze/maze_helpers.h"

namespace {

class MazeMoveTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Floor 0 and 100, hedge 1, river 21, the goal's ball 9 at (4, 0).
    put_map(*form, {
                       {0, 1, 0, 0, 9},
                       {0, 0, 0, 1, 0},
                       {100, 1, 0, 0, 0},
                       {0, 0, 21, 0, 0},
                   });
    form->floor_a = 0;
    form->floor_b = 100;
    form->goal_x = 4;
    form->goal_y = 0;
  }
  void hold(std::initializer_list<int> keys) {
    platform.release_all();
    for (int vk : keys) platform.press(vk);
    form->Input1.Update();
  }
};

TEST_F(MazeMoveTest, StepsTurnsAndBlocks) {
  struct Case {
    const char* what;
    std::initializer_list<int> keys;
    int stage, x, y;  // stage and the hero's cell before
    int to_x, to_y;   // after
    Facing dir;
  } cases[] = {
      {"up and right: up wins", {VK_UP, VK_RIGHT}, 1, 2, 1, 2, 0, Facing::Up},
      {"up blocked: turns up, right is not tried", {VK_UP, VK_RIGHT}, 1, 1, 1, 1, 1, Facing::Up},
      {"down before left", {VK_LEFT, VK_DOWN}, 1, 2, 1, 2, 2, Facing::Down},
      {"into a wall: turns only", {VK_RIGHT}, 1, 2, 1, 2, 1, Facing::Right},
      {"left edge: turns only", {VK_LEFT}, 1, 0, 1, 0, 1, Facing::Left},
      {"bottom edge: turns only", {VK_DOWN}, 1, 0, 3, 0, 3, Facing::Down},
      {"top edge", {VK_UP}, 1, 0, 0, 0, 0, Facing::Up},
      {"right edge", {VK_RIGHT}, 1, 4, 2, 4, 2, Facing::Right},
      {"onto the second floor code", {VK_DOWN}, 1, 0, 1, 0, 2, Facing::Down},
      {"the river blocks in stage 3", {VK_RIGHT}, 3, 1, 3, 1, 3, Facing::Right},
      {"the river blocks elsewhere", {VK_LEFT}, 1, 3, 3, 3, 3, Facing::Left},
      {"no key: nothing changes", {}, 1, 2, 1, 2, 1, Facing::Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form->stage_no = c.stage;
    form->hero_x = c.x;
    form->hero_y = c.y;
    form->hero_dir = Facing::Right;
    hold(c.keys);
    const uint32_t before = platform.now;
    form->maze_move();
    EXPECT_GE(platform.now - before, 30u);  // the maze's pace
    EXPECT_EQ(form->hero_x, c.to_x);
    EXPECT_EQ(form->hero_y, c.to_y);
    EXPECT_EQ(form->hero_dir, c.dir);
  }
  EXPECT_TRUE(form->Timer1.Enabled());
  EXPECT_FALSE(form->close_requested);
}

TEST_F(MazeMoveTest, AGoalOnFloorIsWalkedOverLikeFloor) {
  form->goal_x = 2;
  form->goal_y = 0;
  form->hero_x = 2;
  form->hero_y = 1;
  form->bgm_no = 0;
  hold({VK_UP});
  form->maze_move();
  EXPECT_EQ(form->hero_y, 0);
  EXPECT_TRUE(form->Timer1.Enabled());
  EXPECT_EQ(form->bgm_no, 0);
}

TEST_F(MazeMoveTest, SteppingOntoTheGoalClearsTheStageAtOnce) {
  form->hero_x = 4;
  form->hero_y = 1;
  hold({VK_UP});
  platform.poll_limit = platform.keyboard_reads + 50;  // stop inside the clear screen's wait
  EXPECT_THROW(form->maze_move(), TestHang);
  EXPECT_EQ(form->hero_x, 4);
  EXPECT_EQ(form->hero_y, 0);
  EXPECT_FALSE(form->Timer1.Enabled());
  EXPECT_EQ(form->bgm_no, 1);
}

TEST_F(MazeMoveTest, EscClosesAtTheEndOfAStepThatDidNotWalk) {
  // A step onto floor ends the move step early; the frame driver has already seen Esc then.
  struct Case {
    int key;
    bool closes;
  } cases[] = {{VK_RIGHT, true}, {0, true}, {VK_UP, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    form->close_requested = false;
    form->hero_x = 2;
    form->hero_y = 1;
    hold({VK_ESCAPE, c.key});
    form->maze_move();
    EXPECT_EQ(form->close_requested, c.closes);
  }
}

}  // namespace
