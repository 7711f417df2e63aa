// The message loop: when the frame timer's step runs, closing, and the loop as the game's
// error handler.
#include "media/errors.h"
#include "tests/app/shell.h"

namespace {

class MessageLoopTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    click("cfg_end_bt");
    ASSERT_TRUE(form->surface_open);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    form->game_mode = Mode::StartChosen;  // a mode without frame routines: a step only polls, honours Esc, presents
  }
};

TEST_F(MessageLoopTest, TheFrameStepRunsOnlyWhileTheTimerRunsAndTheWindowIsActive) {
  struct Case {
    bool timer, active, steps;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const Case& c : cases) {
    form->Timer1.SetEnabled(c.timer);
    platform.is_active = c.active;
    int presents = platform.presents, polls = form->Input1.updates;
    uint32_t before = platform.now;
    ASSERT_TRUE(loop->run_once());
    EXPECT_EQ(platform.presents - presents, c.steps ? 1 : 0) << c.timer << c.active;
    EXPECT_EQ(form->Input1.updates - polls, c.steps ? 1 : 0) << c.timer << c.active;
    if (!c.steps) EXPECT_GE(platform.now - before, 50u) << "the loop should rest, not spin";
  }
}

TEST_F(MessageLoopTest, EscClosesOnceTheStepHasPresented) {
  platform.press(VK_ESCAPE);
  int presents = platform.presents;
  EXPECT_FALSE(loop->run_once());
  EXPECT_TRUE(form->close_requested);
  EXPECT_EQ(platform.presents, presents + 1);  // the step ran to its end
  loop->run();
  EXPECT_FALSE(form->Screen1.CanDraw());  // finalised at the end
  EXPECT_FALSE(form->Timer1.Enabled());
}

TEST_F(MessageLoopTest, EscKeyOnTheStandingSurfaceAndTheCloseButtonEndTheGame) {
  platform.press(VK_ESCAPE);
  form->Input1.Update();
  form->Timer1.SetEnabled(false);  // no step runs: the key event alone must do it
  EXPECT_FALSE(key(VK_ESCAPE));
  EXPECT_TRUE(form->quitting);

  platform.release_all();
  boot();
  ASSERT_TRUE(click("cfg_end_bt"));
  EXPECT_FALSE(send({{PlatformEvent::Quit}}));
}

TEST_F(MessageLoopTest, AStepThatBrokeOffWithTheTimerStoppedReturnsToTheTitle) {
  int fail = 1;
  platform.on_poll = [&](TestPlatform&) {
    if (fail-- <= 0) return;
    form->Timer1.SetEnabled(false);  // as a scene chain does at its start
    throw FileOpenError(file_open_message("map/lmza1.lzm"));
  };
  ASSERT_TRUE(loop->run_once());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0], "ルミエッタ: ファイル map/lmza1.lzm は開けません");
  EXPECT_EQ(form->game_mode, Mode::Title);
  EXPECT_TRUE(form->Timer1.Enabled());
  EXPECT_FALSE(form->surf().Canvas().IsOpen());
}

TEST_F(MessageLoopTest, AnErrorRepeatedEveryStepIsShownOnce) {
  bool fail = true;
  platform.on_poll = [&](TestPlatform&) {
    if (fail) throw GameError("壊れた");
  };
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(loop->run_once());
  EXPECT_EQ(platform.messages.size(), 1u);
  fail = false;
  ASSERT_TRUE(loop->run_once());  // a good step in between ...
  fail = true;
  ASSERT_TRUE(loop->run_once());  // ... and the error is news again
  EXPECT_EQ(platform.messages.size(), 2u);
  EXPECT_TRUE(form->Timer1.Enabled());
  EXPECT_EQ(form->game_mode, Mode::StartChosen);  // the timer still ran: the game was not sent anywhere
}

}  // namespace
