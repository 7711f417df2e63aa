// Presses of a player's length, on the virtual clock, against the title's cursor, a confirm
// wait, PUSH START and the battle's command panel: one press does one thing, and only a key
// held on past 300 ms repeats.
#include "tests/support/fixture.h"

namespace {

struct Press {
  uint32_t ms;
  int title_moves;  // entries the title's cursor moves (it stops at END, three entries down)
  int waits_ended;  // confirm waits in a row that the press ends
  int panel_moves;  // commands the battle cursor moves (it stops at the fifth)
};
// Held for two seconds, the cursor runs to the end and each wait is passed in turn.
constexpr Press kPresses[] = {
    {30, 1, 1, 1}, {100, 1, 1, 1}, {250, 1, 1, 1}, {300, 1, 1, 1}, {2000, 3, 7, 4},
};
// The press comes between two polls, as a finger does, not on a frame's edge.
constexpr uint32_t kPressAfterMs = 37;

class PressLengthTest : public GameTest {
 protected:
  void fresh_form() {
    platform.script.clear();
    platform.release_all();
    SetUp();
  }
  // A confirm wait ended by a press of `ms`, as the screen before the one under test ends.
  void confirm_on_a_fresh_form(uint32_t ms) {
    fresh_form();
    platform.tap(VK_Z, platform.now + kPressAfterMs, ms);
    form->wait_ok();
  }
  // Frame steps as the message loop runs them, each present taking 16 ms, for `ms`.
  void frames_for(uint32_t ms) {
    const uint32_t end = platform.now + ms;
    while (static_cast<int32_t>(platform.now - end) < 0) {
      form->Timer1Timer();
      platform.advance(16);
    }
  }
  // Confirm waits run one after another until one is left waiting; how many ended.
  int waits_ended() {
    int ended = 0;
    for (; ended < 20; ++ended) {
      platform.poll_limit = platform.keyboard_reads + 500;  // many seconds of polls
      try {
        form->wait_ok();
      } catch (const TestHang&) {
        break;
      }
    }
    platform.poll_limit = 20'000'000;
    return ended;
  }
};

TEST_F(PressLengthTest, TheTitleCursorMovesOneEntryPerTap) {
  for (const Press& p : kPresses) {
    SCOPED_TRACE(p.ms);
    fresh_form();
    form->Timer1Timer();  // the title is up
    const uint32_t at = platform.now + kPressAfterMs;
    platform.tap(VK_DOWN, at, p.ms);
    uint32_t second_move = 0;
    while (static_cast<int32_t>(platform.now - (at + p.ms + 500)) < 0) {
      form->Timer1Timer();
      if (form->menu_pos == 2 && second_move == 0) second_move = platform.now;
    }
    EXPECT_EQ(form->menu_pos, p.title_moves);
    if (second_move != 0) EXPECT_GE(second_move - at, 300u) << "the hold repeated too soon";
  }
}

TEST_F(PressLengthTest, AConfirmEndsOneWaitAndOnlyAHeldOneGoesOn) {
  for (const Press& p : kPresses) {
    SCOPED_TRACE(p.ms);
    fresh_form();
    platform.tap(VK_Z, platform.now + kPressAfterMs, p.ms);
    EXPECT_EQ(waits_ended(), p.waits_ended);
  }
}

TEST_F(PressLengthTest, PushStartWaitsForAPressOfItsOwn) {
  for (const Press& p : kPresses) {
    SCOPED_TRACE(p.ms);
    confirm_on_a_fresh_form(p.ms);  // the press that ends the request scene's last block
    form->stage_no = 1;
    platform.poll_limit = platform.keyboard_reads + 500;
    EXPECT_THROW(form->stage_start(), TestHang) << "the stage started from the scene's press";
    EXPECT_FALSE(form->Timer1.Enabled());
    // A press of its own, made while PUSH START shows, starts the stage.
    platform.poll_limit = 20'000'000;
    platform.script.clear();
    platform.release_all();
    platform.tap(VK_Z, platform.now + kPressAfterMs, p.ms);
    form->stage_start();
    EXPECT_TRUE(form->Timer1.Enabled());
  }
}

TEST_F(PressLengthTest, TheBattlePanelMovesOneCommandPerTapAndTheIntroductionsPressChoosesNothing) {
  for (const Press& p : kPresses) {
    SCOPED_TRACE(p.ms);
    confirm_on_a_fresh_form(p.ms);  // the boss introduction's last confirm
    form->time_left = 200;
    form->battle_begin();
    frames_for(p.ms + 500);
    EXPECT_EQ(form->game_mode, Mode::BattleTurn) << "the introduction's press chose a command";

    platform.tap(VK_DOWN, platform.now + kPressAfterMs, p.ms);
    frames_for(p.ms + 500);
    EXPECT_EQ(form->cmd_pos, p.panel_moves);

    // One tap of confirm: one choice (the hero acts, then the game stands at its message).
    form->cmd_pos = 3;  // guard: the boss keeps its life, the exchange goes on
    platform.tap(VK_Z, platform.now + kPressAfterMs, p.ms);
    frames_for(4000);
    // Held, the confirm repeats while the hero's message types out, where it does nothing,
    // and is let go before the message is done.
    EXPECT_EQ(form->game_mode, Mode::HeroMessageWait) << "one press, one choice: the hero's message waits for the next";
  }
}

}  // namespace
