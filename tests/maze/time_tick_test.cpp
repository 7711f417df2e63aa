// The time step: the counter beside the view, right-aligned by hand, and the game over at 0.
#include "tests/maze/maze_helpers.h"

namespace {

class TimeTickTest : public GameTest {
 protected:
  // Leftmost column in rows [top, top + 40) holding the colour, from x 300 on; -1 if none.
  int leftmost(TColor color, int top) {
    for (int x = 300; x < 640; ++x)
      for (int y = top; y < top + 40; ++y)
        if (form->surf().pixel(x, y) == px(color)) return x;
    return -1;
  }
};

TEST_F(TimeTickTest, CounterAndLabelPositions) {
  struct Case {
    int before, shown, x;
  } cases[] = {{270, 269, 440}, {101, 100, 440}, {100, 99, 464}, {11, 10, 464}, {10, 9, 476}, {2, 1, 476}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    form->surf().Fill(0);
    form->time_left = c.before;
    form->time_tick();
    EXPECT_EQ(form->time_left, c.shown);
    const int number = leftmost(rgb(0, 255, 255), 180);
    EXPECT_GE(number, c.x);
    EXPECT_LT(number, c.x + 8);  // within the first digit's side bearing
    const int label = leftmost(rgb(128, 128, 0), 150);
    EXPECT_GE(label, 430);
    EXPECT_LT(label, 438);
    EXPECT_FALSE(form->canvas().IsOpen());
    EXPECT_TRUE(form->Timer1.Enabled());
  }
}

TEST_F(TimeTickTest, TimeRunningOutEndsTheGameAndRemembersTheStage) {
  form->stage_no = 3;
  form->time_left = 1;
  bool checked = false;
  platform.on_poll = [&](TestPlatform& p) {
    if (checked) return;
    checked = true;
    // The game-over screen waits with the timer stopped and its music chosen.
    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_EQ(form->bgm_no, 2);
    EXPECT_EQ(form->cont_stage, 3);
    p.press(VK_Z);
  };
  form->time_tick();
  EXPECT_TRUE(checked);
  EXPECT_EQ(form->time_left, 0);
  EXPECT_EQ(form->game_mode, Mode::Title);  // back on the title
  EXPECT_EQ(form->stage_no, 1);
  EXPECT_EQ(form->cont_stage, 3);
  EXPECT_TRUE(form->Timer1.Enabled());
}

}  // namespace
