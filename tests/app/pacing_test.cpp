// The deadline rules, the waits and the input predicates.
#include <functional>

#include "tests/support/fixture.h"

namespace {

class PacingTest : public GameTest {};

TEST_F(PacingTest, DeadlineRulesAtEqualityAndAcrossTheWrap) {
  struct Case {
    uint32_t now, deadline;
    bool wait_ended, step_due;
  } cases[] = {
      {1000, 1000, true, false},  // at the deadline: a wait has ended, a step is not yet due
      {1001, 1000, true, true},       {999, 1000, false, false},
      {5, 0xFFFFFFF0u, true, true},    // the tick count has wrapped past the deadline
      {0xFFFFFFF0u, 5, false, false},  // the deadline lies beyond the wrap
  };
  platform.tick_per_call = 0;
  for (const Case& c : cases) {
    platform.now = c.now;
    form->tick_due = c.deadline;
    EXPECT_EQ(form->deadline_reached(c.deadline), c.wait_ended) << c.now << " vs " << c.deadline;
    EXPECT_EQ(form->step_due(), c.step_due) << c.now << " vs " << c.deadline;
  }
}

TEST_F(PacingTest, EveryWaitRestsAndEndsOnItsDeadlineAcrossTheWrap) {
  struct Case {
    const char* name;
    std::function<void(Tlm1_form&)> wait;
    uint32_t ms;
  } cases[] = {
      {"frame_pace", [](Tlm1_form& f) { f.frame_pace(75); }, 75},
      {"char_wait", [](Tlm1_form& f) { f.char_wait(); }, 30},
      {"msg_wait", [](Tlm1_form& f) { f.msg_wait(); }, 60},
      {"short_pause", [](Tlm1_form& f) { f.short_pause(); }, 300},
      {"spin_pause", [](Tlm1_form& f) { f.spin_pause(); }, 300},
  };
  for (const Case& c : cases) {
    for (uint32_t start : {1000u, 0xFFFFFFFFu - 20}) {  // the second crosses the wrap
      SCOPED_TRACE(testing::Message() << c.name << " from " << start);
      platform.now = start;
      platform.rested = 0;
      c.wait(*form);
      // The wait's first clock read is `start`; it ends on the first read at its deadline.
      EXPECT_EQ(platform.now - start, c.ms + 1) << "the wait ended early or overslept";
      EXPECT_GE(platform.rested + 3, c.ms) << "the wait spun instead of resting";
    }
  }
}

TEST_F(PacingTest, AKeyPressedDuringARestWakesTheWait) {
  const uint32_t start = platform.now;
  platform.tap(VK_X, start + 12, 30);  // hurry, 12 ms into a character's 30
  form->char_wait();
  EXPECT_LE(platform.now - start, 14u);
}

TEST_F(PacingTest, CharWaitIsCutByHurryAndEscQuits) {
  platform.now = 0xFFFFFFF0u;  // the wait crosses the wrap of the tick count
  uint32_t start = platform.now;
  form->char_wait();
  EXPECT_GE(platform.now - start, 30u);
  EXPECT_LT(platform.now - start, 40u);

  platform.press(VK_X);
  start = platform.now;
  form->char_wait();
  EXPECT_LT(platform.now - start, 10u);
  EXPECT_FALSE(form->quitting);

  platform.press(VK_ESCAPE);
  form->char_wait();
  EXPECT_TRUE(form->quitting);
  EXPECT_TRUE(form->close_requested);
}

TEST_F(PacingTest, HeldConfirmIsAcceptedByEveryWait) {
  platform.press(VK_Z);
  form->wait_ok();
  form->wait_ok();
  EXPECT_FALSE(form->close_requested);
  platform.press(VK_ESCAPE);
  form->wait_ok();  // Esc asks for the close; the confirm still ends the wait
  EXPECT_TRUE(form->close_requested);
}

// A pad's button sends the game no event that could end a rest: only a poll sees it, so
// with a pad attached a confirm wait polls often enough for a short press.
TEST_F(PacingTest, AShortPressOfAPadButtonEndsAConfirmWait) {
  platform.joystick_attached = true;
  form->joy_on = true;
  for (uint32_t after : {3u, 11u, 17u}) {  // wherever it falls between two polls
    SCOPED_TRACE(after);
    const uint32_t down = platform.now + after, up = down + 30;
    platform.on_poll = [&](TestPlatform& p) {
      const bool held = static_cast<int32_t>(p.now - down) >= 0 && static_cast<int32_t>(p.now - up) < 0;
      p.joystick.buttons = held ? 1u : 0u;
    };
    platform.poll_limit = platform.keyboard_reads + 200;
    EXPECT_NO_THROW(form->wait_ok()) << "the press went by between two polls";
    platform.on_poll = nullptr;
    platform.joystick.buttons = 0;
    form->Input1.Update();
  }
}

TEST_F(PacingTest, KeysThroughTheAssignmentTableCountOnlyWithJoystickOn) {
  struct Case {
    int vk;
    bool (Tlm1_form::*pred)();
  } cases[] = {
      {VK_K, &Tlm1_form::key_up},         {VK_NUMPAD8, &Tlm1_form::key_up}, {VK_J, &Tlm1_form::key_down},
      {VK_NUMPAD2, &Tlm1_form::key_down}, {VK_H, &Tlm1_form::key_left},     {VK_L, &Tlm1_form::key_right},
      {VK_RETURN, &Tlm1_form::key_fast},
  };
  for (const Case& c : cases) {
    platform.release_all();
    platform.press(c.vk);
    form->Input1.Update();
    form->joy_on = true;
    EXPECT_TRUE((form.get()->*c.pred)()) << c.vk;
    form->joy_on = false;
    EXPECT_FALSE((form.get()->*c.pred)()) << c.vk;
  }
  // Numeric-pad 8 gives the up state, while the Up-arrow key itself reads up.
  platform.release_all();
  platform.press(VK_NUMPAD8);
  form->Input1.Update();
  EXPECT_TRUE(form->Input1.State(isUp));
  EXPECT_FALSE(form->Input1.Key(VK_UP));
}

TEST_F(PacingTest, KeysReadUpWhileTheWindowIsNotActive) {
  platform.press(VK_Z);
  platform.is_active = false;
  form->Input1.Update();
  EXPECT_FALSE(form->key_ok());
  platform.is_active = true;
  form->Input1.Update();
  EXPECT_TRUE(form->key_ok());
}

TEST_F(PacingTest, KeySkipNeedsBothEAndF) {
  platform.press(VK_E);
  form->Input1.Update();
  EXPECT_FALSE(form->key_skip());
  platform.press(VK_F);
  form->Input1.Update();
  EXPECT_TRUE(form->key_skip());
}

}  // namespace
