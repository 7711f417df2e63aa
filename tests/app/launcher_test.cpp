// The launcher panel: its choices reaching the game, mouse and keyboard, the exit button,
// and a start-up without every picture.
#include <filesystem>
#include <functional>

#include "tests/app/shell.h"

namespace {

constexpr int kTab = 9;

class LauncherTest : public ShellTest {};

TEST_F(LauncherTest, ChoicesReachTheGameAndTheWindowBecomesThePlaySurface) {
  struct Case {
    const char* what;
    std::function<void(LauncherTest&)> choose;
    bool joy_on, bgm_on;
    int midi_kind, screen_kind;
  } cases[] = {
      {"untouched", [](LauncherTest& t) { t.click("cfg_end_bt"); }, true, true, 1, 1},
      {"XG", [](LauncherTest& t) { t.click("sp_midi_xg"), t.click("cfg_end_bt"); }, true, true, 2, 1},
      {"XG then GM", [](LauncherTest& t) { t.click("sp_midi_xg"), t.click("sp_midi_gm"), t.click("cfg_end_bt"); }, true,
       true, 1, 1},
      {"every OFF and window",
       [](LauncherTest& t) {
         t.click("SpeedButton3"), t.click("SpeedButton2"), t.click("SpeedButton6"), t.click("cfg_end_bt");
       },
       false, false, 1, 2},
      {"keyboard: BGM off, XG, Enter on 起動",
       [](LauncherTest& t) {
         t.key(kTab), t.key(kTab), t.key(VK_RIGHT), t.key(VK_SPACE);  // past 終了 to BGM: OFF
         t.key(kTab), t.key(VK_RIGHT), t.key(VK_RETURN);              // MIDI: XG
         t.key(kTab), t.key(kTab), t.key(kTab), t.key(VK_RETURN);     // on to 起動
       },
       true, false, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boot();
    EXPECT_EQ(platform.window.width, Launcher::kWidth);
    EXPECT_EQ(platform.window.height, Launcher::kHeight);
    c.choose(*this);
    EXPECT_EQ(form->joy_on, c.joy_on);
    EXPECT_EQ(form->bgm_on, c.bgm_on);
    EXPECT_EQ(form->midi_kind, c.midi_kind);
    EXPECT_EQ(form->screen_kind, c.screen_kind);
    EXPECT_FALSE(form->launcher.visible);
    EXPECT_EQ(platform.window.width, 640);  // the client area, not the frame
    EXPECT_EQ(platform.window.height, 480);
    EXPECT_EQ(platform.window.caption, "ルミエッタ　Ｖ１．３");
    EXPECT_EQ(platform.window.fullscreen, c.screen_kind == 1);
    EXPECT_TRUE(form->surface_open);
    EXPECT_TRUE(form->Screen1.CanDraw());
    EXPECT_EQ(form->game_mode, Mode::Title);
    EXPECT_TRUE(form->Timer1.Enabled());
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
  }
}

TEST_F(LauncherTest, KeyboardFocusMovesBetweenPairsAndInsideThem) {
  struct Case {
    std::vector<std::pair<int, bool>> keys;
    const char* focus;
  } cases[] = {
      {{}, "cfg_end_bt"},
      {{{kTab, false}}, "end_bt"},
      {{{kTab, false}, {kTab, false}}, "sp_bgm"},  // round to the first pair, on its pressed toggle
      {{{kTab, true}}, "sp_crt"},                  // backwards to the last pair
      {{{kTab, true}, {VK_RIGHT, false}}, "SpeedButton6"},
      {{{kTab, true}, {VK_RIGHT, false}, {VK_LEFT, false}}, "sp_crt"},
      {{{kTab, true}, {VK_DOWN, false}, {kTab, false}}, "cfg_end_bt"},  // Tab leaves the pair
      {{{kTab, true}, {VK_UP, false}}, "sp_crt"},                       // already the left one
      {{{VK_RIGHT, false}, {VK_ESCAPE, false}}, "cfg_end_bt"},          // arrows and Esc: nothing on a button
  };
  for (const Case& c : cases) {
    boot();
    for (auto [vk, shift] : c.keys) key(vk, shift);
    EXPECT_EQ(focused(), c.focus) << "after " << c.keys.size() << " keys";
  }
  // Moving the focus presses nothing: only Space or Enter does.
  EXPECT_TRUE(form->launcher.is_down("sp_crt"));
}

TEST_F(LauncherTest, ReleasingTheMouseOffTheToggleLeavesItUp) {
  TRect xg = form->launcher.bounds(form->launcher.index_of("sp_midi_xg"));
  send({{PlatformEvent::MouseDown, 0, false, xg.Left + 5, xg.Top + 5},
        {PlatformEvent::MouseMove, 0, false, xg.Left - 20, xg.Top + 5},
        {PlatformEvent::MouseUp, 0, false, xg.Left - 20, xg.Top + 5}});
  EXPECT_FALSE(form->launcher.is_down("sp_midi_xg"));
  EXPECT_TRUE(form->launcher.is_down("sp_midi_gm"));
}

TEST_F(LauncherTest, EscDoesNothingOnTheLauncher) {
  platform.press(VK_ESCAPE);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(key(VK_ESCAPE));
  EXPECT_FALSE(form->close_requested);
  EXPECT_FALSE(form->quitting);
  EXPECT_TRUE(form->launcher.visible);
  EXPECT_FALSE(form->surface_open);
}

TEST_F(LauncherTest, ExitEndsTheProgramWithoutOpeningTheSurface) {
  for (const char* how : {"終了", "close button"}) {
    boot();
    bool goes_on = std::string(how) == "終了" ? click("end_bt") : send({{PlatformEvent::Quit}});
    EXPECT_FALSE(goes_on) << how;
    loop->run();  // returns at once: the form is closing
    EXPECT_FALSE(form->surface_open) << how;
    EXPECT_FALSE(form->Screen1.CanDraw()) << how;
    EXPECT_EQ(platform.window.width, Launcher::kWidth) << how;
    EXPECT_EQ(platform.frame_w, Launcher::kWidth) << how;  // nothing but the launcher was ever shown
  }
}

TEST_F(LauncherTest, PressedTogglesLookPressedAndCaptionsAreDrawn) {
  auto looks = [&](const char* name) {
    TRect r = form->launcher.bounds(form->launcher.index_of(name));
    std::vector<uint16_t> px;
    int dark = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        uint16_t p = platform.frame_pixel(x, y);
        px.push_back(p);
        if (x > r.Left + 3 && x < r.Right - 3 && y > r.Top + 3 && y < r.Bottom - 3 && p == 0) ++dark;
      }
    EXPECT_GT(dark, 10) << name << " has no caption";
    return px;
  };
  ASSERT_EQ(platform.frame_w, Launcher::kWidth);
  ASSERT_EQ(platform.frame_h, Launcher::kHeight);
  save_ppm("build-test/frames/launcher.ppm", platform.frame.data(), platform.frame_w, platform.frame_h);
  auto on_down = looks("sp_joyon"), off_up = looks("SpeedButton2");
  click("SpeedButton2");
  // The pair's look follows the press: what was down now looks as the other looked up.
  EXPECT_NE(looks("sp_joyon"), on_down);
  EXPECT_NE(looks("SpeedButton2"), off_up);
  EXPECT_EQ(platform.frame_pixel(2, 2), color_to_565(rgb(212, 208, 200)));  // button face
}

// Started where the pictures are missing: the player is told which one, the launcher still
// shows (also when --play asked to skip it), the start button does not start and the exit
// button still ends the program.
TEST_F(LauncherTest, AMissingPictureKeepsTheStartButtonFromStarting) {
  namespace fs = std::filesystem;
  struct Cwd {
    fs::path home = fs::current_path();
    ~Cwd() { fs::current_path(home); }
  } back_home;
  const fs::path empty = fs::temp_directory_path() / "lumietta-no-pictures";
  fs::create_directories(empty);
  fs::current_path(empty);
  for (bool play : {false, true}) {
    SCOPED_TRACE(play ? "--play" : "the launcher");
    platform.messages.clear();
    boot(play);
    const std::string told = "ルミエッタ: ファイル pic/lmza1.bmp は開けません";
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], told);
    EXPECT_TRUE(form->launcher.visible);
    EXPECT_EQ(platform.window.width, Launcher::kWidth);

    click("cfg_end_bt");
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1], told);
    EXPECT_TRUE(form->launcher.visible);
    EXPECT_FALSE(form->surface_open);
    EXPECT_EQ(platform.window.width, Launcher::kWidth);

    EXPECT_FALSE(click("end_bt"));
  }
}

}  // namespace
