// The blocking scenes: how many confirms each asks for, the skip, the quit, where they end.
#include "tests/story/confirm_driver.h"
#include "tests/support/fixture.h"

namespace {

class ScenesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform.on_poll = [this](TestPlatform& p) { driver(p); };
  }
  ConfirmDriver driver;
};

TEST_F(ScenesTest, EachRequestAsksOneConfirmPerBlockThenStartsTheStage) {
  const int blocks[] = {5, 4, 6, 5, 7};
  int stage = 1;
  platform.on_poll = [&](TestPlatform& p) {
    // Each scene's last block, fully typed, just before its confirm.
    if (driver.in_confirm_wait(p) && !driver.holding && driver.confirms == blocks[stage - 1] - 1) {
      if (stage == 1)
        expect_golden("request1");
      else
        save_frame("request" + std::to_string(stage));
    }
    driver(p);
  };
  for (; stage <= 5; ++stage) {
    driver.confirms = 0;
    form->stage_no = stage;
    form->game_mode = Mode::StartChosen;
    form->stage_scene_go();
    EXPECT_EQ(driver.confirms, blocks[stage - 1] + 1) << "stage " << stage;  // + the start screen
    EXPECT_EQ(form->game_mode, Mode::Maze);
    EXPECT_TRUE(form->Timer1.Enabled());
    EXPECT_EQ(form->bgm_no, 0);  // the start screen, confirmed, started the stage music
  }
}

TEST_F(ScenesTest, HoldingEAndFSkipsTheDialogue) {
  form->stage_no = 2;
  platform.press(VK_E);
  platform.press(VK_F);
  form->Input1.Update();
  form->stage_scene_go();
  EXPECT_EQ(driver.confirms, 1);    // only the start screen
  EXPECT_EQ(platform.presents, 1);  // the picture is never shown on its own
  EXPECT_EQ(form->game_mode, Mode::Maze);
}

TEST_F(ScenesTest, EscDuringARequestEndsItWithoutTheStage) {
  form->stage_no = 1;
  form->game_mode = Mode::StartChosen;
  platform.on_poll = [this](TestPlatform& p) {
    if (p.presents == 10) p.press(VK_ESCAPE);
    driver(p);
  };
  form->stage_scene_go();
  EXPECT_TRUE(form->quitting);
  EXPECT_TRUE(form->close_requested);
  EXPECT_EQ(driver.confirms, 0);
  EXPECT_EQ(form->game_mode, Mode::StartChosen);
}

TEST_F(ScenesTest, OpeningTurnsFourPagesAndReturnsToTheTitle) {
  form->game_mode = Mode::OpeningChosen;
  platform.on_poll = [this](TestPlatform& p) {
    // The first page, fully typed, just before its confirm.
    if (driver.confirms == 0 && driver.in_confirm_wait(p)) save_frame("opening");
    driver(p);
  };
  form->opening_go();
  EXPECT_EQ(driver.confirms, 4);
  EXPECT_EQ(form->game_mode, Mode::Title);
  EXPECT_EQ(form->bgm_no, 9);
  EXPECT_TRUE(form->Timer1.Enabled());
}

TEST_F(ScenesTest, BossIntroductionNeedsASecondConfirmBeforeTheBattle) {
  form->stage_no = 6;
  form->time_left = 123;
  form->boss_intro_go();
  EXPECT_EQ(driver.confirms, 6 + 1);
  EXPECT_EQ(form->game_mode, Mode::BattleTurn);
  EXPECT_EQ(form->hero_power, 123);
  EXPECT_TRUE(form->Timer1.Enabled());
}

TEST_F(ScenesTest, EndingShowsItsCreditsOnAFreshPageWithRezaBelow) {
  form->ending_scene();
  ASSERT_EQ(form->game_mode, Mode::Ending);
  EXPECT_EQ(form->bgm_no, 4);
  // Every frame of the ending, at the ending's pace, until it waits for the confirm.
  int frames = 0;
  bool saved = false;
  while (form->game_mode == Mode::Ending && frames < 20000) {
    platform.advance(30);
    form->ending_step();
    form->draw_ending_boss();
    if (form->msg_row == 5 && !saved) {  // the first page, its fourth line done
      save_frame("ending_page1");
      saved = true;
    }
    ++frames;
  }
  EXPECT_EQ(form->game_mode, Mode::EndingWait);
  EXPECT_LE(form->boss_frame, 240);
  expect_golden("ending_credits");
}

}  // namespace
