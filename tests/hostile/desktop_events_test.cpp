// What a desktop does to a running game: the window loses and regains focus (or is minimised
// and restored), its close button is pressed while a scene holds the loop, the pad is pulled
// out and plugged back, and the tick count wraps during a wait.
#include <gtest/gtest.h>

#include <functional>

#include "tests/hostile/hostile_program.h"

namespace {

// A window the test can take the focus from, and give it back to, at the n-th time the game
// asks whether it is active (inside a wait, the game asks on every pass).
class FocusPlatform : public TestPlatform {
 public:
  bool active() override {
    ++asked;
    if (on_asked) on_asked(*this);
    return is_active;
  }
  long asked = 0;
  std::function<void(FocusPlatform&)> on_asked;
};

struct DesktopTest : ::testing::Test {
  void SetUp() override {
    program.loop.start();
    program.click_start();
    ASSERT_TRUE(form.surface_open);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
  }
  FocusPlatform platform;
  Program program{platform};
  Tlm1_form& form = program.form;
};

TEST_F(DesktopTest, WithoutFocusTheFrameTimerPausesAndKeysReadUpThenBothResume) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(program.loop.run_once());
  // Focus lost (another window, or minimised), with the confirm key down on the title.
  platform.events.push_back({PlatformEvent::FocusLost});
  platform.is_active = false;
  platform.press(VK_Z);
  const int presents = platform.presents, updates = form.Input1.updates;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(program.loop.run_once());
  EXPECT_EQ(platform.presents, presents) << "frames went on without focus";
  EXPECT_EQ(form.Input1.updates, updates);
  form.Input1.Update();
  EXPECT_FALSE(form.key_ok()) << "a key read down without focus";
  EXPECT_EQ(form.game_mode, Mode::Title);

  // Restored: the picture comes back at once, then the frames and the keys.
  platform.release_all();
  platform.is_active = true;
  platform.events.push_back({PlatformEvent::FocusGained});
  platform.events.push_back({PlatformEvent::Exposed});
  ASSERT_TRUE(program.loop.run_once());
  EXPECT_EQ(platform.presents, presents + 2);  // the repaint and a frame step
  platform.press(VK_DOWN);
  ASSERT_TRUE(program.loop.run_once());
  EXPECT_EQ(form.menu_pos, 1);
}

TEST_F(DesktopTest, FocusLostInsideASceneHoldsItsConfirmUntilFocusReturns) {
  // START: the request scene of stage 1 blocks inside the frame step. The focus goes as the
  // scene begins, with the confirm key held, and comes back twenty seconds later: the first
  // block's text is revealed meanwhile, but its confirm is not taken.
  bool lost = false;
  uint32_t back_at = 0;
  int32_t block = -1;
  platform.on_poll = [&](TestPlatform& p) {
    p.release_all();
    p.press(VK_Z);
    if (!form.Timer1.Enabled() && !lost) {
      lost = true;
      block = form.first_line;
      back_at = p.now + 20'000;
      p.is_active = false;
    }
  };
  platform.on_asked = [&](FocusPlatform& p) {
    if (!lost || p.is_active) return;
    EXPECT_EQ(form.first_line, block) << "a confirm was taken without focus";
    p.now += 1;  // time passes while the game waits in the background
    if (static_cast<int32_t>(p.now - back_at) >= 0) p.is_active = true;
  };
  form.menu_pos = 1;
  ASSERT_TRUE(program.loop.run_once());
  EXPECT_TRUE(lost);
  EXPECT_TRUE(platform.is_active);
  EXPECT_EQ(form.game_mode, Mode::Maze) << "the scene should have gone on to the stage once focus came back";
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
}

TEST_F(DesktopTest, TheCloseButtonInsideASceneEndsTheGameAtItsNextWait) {
  // START; in the request scene's first line the player closes the window and presses
  // nothing more.
  bool closed = false;
  long reads_after_close = 0;
  platform.on_poll = [&](TestPlatform& p) {
    p.release_all();
    if (closed) {
      ++reads_after_close;
      return;
    }
    if (form.Timer1.Enabled()) {
      p.press(VK_Z);
    } else if (form.script_line[0].size() > 0 && form.first_line == 0) {
      p.events.push_back({PlatformEvent::Quit});
      closed = true;
    }
  };
  platform.poll_limit = 2'000'000;  // a wait that ignored the close would wait for ever
  form.menu_pos = 1;
  bool open = true;
  EXPECT_NO_THROW(open = program.loop.run_once());
  EXPECT_TRUE(closed);
  EXPECT_FALSE(open) << "the game went on after its window was closed";
  EXPECT_TRUE(form.close_requested);
  EXPECT_LT(reads_after_close, 1000) << "the scene kept waiting after the close";
  EXPECT_NE(form.game_mode, Mode::Maze) << "the stage started after the close";
  program.loop.run();  // the program's end: the surface is closed
  EXPECT_FALSE(form.Screen1.CanDraw());
}

TEST_F(DesktopTest, APadPulledOutAndPluggedBackMidGame) {
  form.joy_on = true;
  ASSERT_TRUE(program.continue_into_stage(1));
  ASSERT_EQ(form.game_mode, Mode::Maze);
  struct Step {
    const char* what;
    bool attached;
    int x;       // the pad's stick
    int key;     // a key held, 0 for none
    bool right;  // key_right() afterwards
  } steps[] = {
      {"pad pushed right", true, 1000, 0, true},
      {"pad pulled out while pushed", false, 1000, 0, false},
      {"the keyboard alone", false, 0, VK_RIGHT, true},
      {"nothing held", false, 0, 0, false},
      {"pad plugged back, pushed right", true, 1000, 0, true},
      {"pad centred", true, 0, 0, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    platform.joystick_attached = s.attached;
    platform.joystick.x = s.x;
    platform.release_all();
    if (s.key) platform.press(s.key);
    const int presents = platform.presents;
    ASSERT_TRUE(program.loop.run_once());
    EXPECT_EQ(platform.presents, presents + 1);
    EXPECT_EQ(form.key_right(), s.right);
    EXPECT_EQ(form.game_mode, Mode::Maze);
  }
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
}

// The game started with the tick count close to its wrap at 2^32.
struct WrapTest : ::testing::Test {
  TestPlatform platform{0xFFFFFFFFu - 2000};
  Program program{platform};
  Tlm1_form& form = program.form;
  void SetUp() override {
    program.loop.start();
    program.click_start();
  }
};

TEST_F(WrapTest, TitleFramesKeepTheirPaceAcrossTheWrap) {
  uint32_t last = platform.now;
  bool wrapped = false;
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(program.loop.run_once());
    const uint32_t took = platform.now - last;  // unsigned: right across the wrap
    wrapped |= platform.now < last;
    last = platform.now;
    EXPECT_GE(took, 75u);
    EXPECT_LT(took, 200u) << "step " << i;
  }
  EXPECT_TRUE(wrapped);
}

TEST_F(WrapTest, AScenesWaitsAndTheMazeFramesAcrossTheWrap) {
  platform.now = 0xFFFFFFFFu - 500;  // the request scene's character waits cross it
  ASSERT_TRUE(program.continue_into_stage(1));
  EXPECT_LT(platform.now, 120'000u) << "the scene's waits should have ended within two minutes";
  ASSERT_EQ(form.game_mode, Mode::Maze);

  platform.now = 0xFFFFFFFFu - 100;
  const int time_before = form.time_left;
  uint32_t last = platform.now;
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(program.loop.run_once());
    const uint32_t took = platform.now - last;
    last = platform.now;
    EXPECT_GE(took, 30u);
    EXPECT_LT(took, 100u) << "frame " << i;
  }
  EXPECT_EQ(form.time_left, time_before - 10);
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
}

}  // namespace
