// The title menu: the cursor, the refusals, the ways out.
#include "media/cp932.h"
#include "tests/story/confirm_driver.h"
#include "tests/support/fixture.h"

namespace {

class TitleTest : public GameTest {
 protected:
  // One title frame with exactly these keys down, as the frame driver would poll them.
  void frame_with(std::initializer_list<int> vks) {
    platform.release_all();
    for (int vk : vks) platform.press(vk);
    form->Input1.Update();
    form->title_input();
    form->title_draw();
  }
};

TEST_F(TitleTest, CursorStopsAtBothEndsAndUpThenDownInOneFrame) {
  struct Case {
    int from;
    std::initializer_list<int> keys;
    int to;
  } cases[] = {
      {0, {VK_UP}, 0},          {3, {VK_DOWN}, 3},        {1, {VK_UP}, 0},
      {2, {VK_DOWN}, 3},        {0, {VK_UP, VK_DOWN}, 1},  // up is clamped first, then down moves
      {2, {VK_UP, VK_DOWN}, 2}, {3, {VK_UP, VK_DOWN}, 3},
  };
  for (const Case& c : cases) {
    form->menu_pos = c.from;
    frame_with(c.keys);
    EXPECT_EQ(form->menu_pos, c.to) << "from " << c.from;
    EXPECT_EQ(form->game_mode, Mode::Title);
  }
}

TEST_F(TitleTest, FramesComeAtTheTitlePace) {
  uint32_t t = platform.now;
  frame_with({});
  EXPECT_GE(platform.now - t, 75u);
}

TEST_F(TitleTest, GreyContinueOnlyClicks) {
  form->menu_pos = 2;
  frame_with({VK_Z});
  EXPECT_EQ(form->game_mode, Mode::Title);
  EXPECT_EQ(form->stage_no, 1);
  EXPECT_FALSE(form->close_requested);
  EXPECT_TRUE(form->Timer1.Enabled());
  EXPECT_EQ(platform.sound.played, std::vector<int>{form->WaveList1.Find("se0").handle});  // the click
  // Drawn grey, and the cursor's squeezed tile beside it.
  int grey = 0;
  for (int y = 324; y < 344; ++y)
    for (int x = 260; x < 400; ++x) grey += form->surf().pixel(x, y) == px(rgb(128, 128, 128));
  EXPECT_GT(grey, 0);
  expect_golden("title");
}

TEST_F(TitleTest, EndAndEscCloseTheWindow) {
  form->menu_pos = 3;
  frame_with({VK_Z});
  EXPECT_EQ(form->game_mode, Mode::EndChosen);
  EXPECT_TRUE(form->close_requested);

  form->close_requested = false;
  form->game_mode = Mode::Title;
  form->menu_pos = 1;
  frame_with({VK_ESCAPE});
  EXPECT_TRUE(form->close_requested);
}

TEST_F(TitleTest, EndShortcutStartsTheEndingWithoutAConfirm) {
  form->menu_pos = 3;
  frame_with({VK_E, VK_F});
  EXPECT_EQ(form->game_mode, Mode::Ending);
  EXPECT_EQ(form->bgm_no, 4);
  EXPECT_FALSE(form->close_requested);
}

TEST_F(TitleTest, OpeningShortcutLeavesTheBattleSetUp) {
  ConfirmDriver driver;
  platform.on_poll = [&driver](TestPlatform& p) { driver(p); };
  form->menu_pos = 0;
  platform.press(VK_E);
  platform.press(VK_F);
  form->Input1.Update();
  platform.release_all();
  form->title_input();
  EXPECT_EQ(driver.confirms, 7);  // six blocks and the extra confirm before the fight
  EXPECT_EQ(form->game_mode, Mode::BattleTurn);
  EXPECT_TRUE(form->Timer1.Enabled());
}

TEST_F(TitleTest, ContinueAfterALostGameStartsThatStage) {
  form->cont_stage = 3;
  form->menu_pos = 2;
  form->title_draw();
  int cyan = 0;
  for (int y = 324; y < 344; ++y)
    for (int x = 260; x < 400; ++x) cyan += form->surf().pixel(x, y) == px(rgb(0, 255, 255));
  EXPECT_GT(cyan, 0);
  ConfirmDriver driver;
  platform.on_poll = [&driver](TestPlatform& p) { driver(p); };
  platform.press(VK_Z);
  form->Input1.Update();
  platform.release_all();  // the scene's waits must see fresh presses
  form->title_input();
  EXPECT_EQ(form->stage_no, 3);
  EXPECT_EQ(form->game_mode, Mode::Maze);  // the scene and the start screen ran inside the call
  EXPECT_EQ(driver.confirms, 6 + 1);
}

}  // namespace
