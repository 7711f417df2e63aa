// What the battle screen shows: the panel, the cursor, the mist and the fading boss.
#include <vector>

#include "media/cp932.h"
#include "tests/battle/battle_test.h"

namespace {

class BattleScreenTest : public BattleTest {
 protected:
  std::vector<uint16_t> snapshot() {
    const uint16_t* p = form->surf().pixels();
    return {p, p + 640 * 480};
  }
  // Leftmost column with a lit pixel inside the box, or -1.
  int leftmost_lit(int x0, int y0, int x1, int y1) {
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y1; ++y)
        if (form->surf().pixel(x, y) != 0) return x;
    return -1;
  }
  // The boss and crystal as the idle screen shows them, without the panel.
  void draw_stage() {
    form->clear_screen();
    form->draw_battle_back();
    form->draw_boss();
  }
};

// The boss bobs nine pixels up and down over 18 ticks, blinks in the last 5 of his own cycle
// of 25, and the cursor runs its cycle of six: five frames along the way catch a change of
// any (the top of the bob, the way down, the blink's first and last tick).
TEST_F(BattleScreenTest, IdleFramesOverABobCycleMatchTheirGoldenFrames) {
  start_battle(480);
  form->cmd_pos = 1;
  platform.tick_per_call = 0;
  for (int tick = 1; tick <= 24; ++tick) {
    platform.now = form->tick_due + 1;
    form->Timer1Timer();
    if (tick == 3 || tick == 9 || tick == 14 || tick == 20 || tick == 24) {
      SCOPED_TRACE(testing::Message() << "bob " << form->bob << ", crystal " << form->boss_frame);
      expect_golden("battle_idle_" + std::to_string(tick));
    }
  }
}

TEST_F(BattleScreenTest, PowerIsRightAlignedByTheSmallFacesDigitWidth) {
  start_battle(500);
  const int w = form->form_canvas.TextWidth(sj("０"));
  form->canvas().Font.SetSize(24);
  EXPECT_LT(w, form->canvas().TextWidth(sj("０")));  // the window's 12-pixel face, not the digits' own
  form->canvas().Release();
  struct Case {
    int power, offset;
  } cases[] = {{500, 0}, {45, w}, {7, 2 * w}, {0, 2 * w}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    form->clear_screen();
    form->hero_power = c.power;
    form->draw_power();
    int drawn = leftmost_lit(474, 240, 639, 272);
    form->clear_screen();
    std::string digits;
    Tlm1_form::zen_digits(c.power, digits);
    form->draw_text(526, 240, digits, 24, rgb(255, 255, 255));
    form->canvas().Release();
    int unshifted = leftmost_lit(474, 240, 639, 272);
    ASSERT_NE(unshifted, -1);
    EXPECT_EQ(drawn - unshifted, c.offset);
  }
}

TEST_F(BattleScreenTest, IdleFrameShowsPanelCommandsAndCursor) {
  start_battle(480);
  form->cmd_pos = 2;
  form->cursor_tick = 5;  // the next tick makes it 0: the cursor at full width
  platform.tick_per_call = 0;
  platform.now = form->tick_due + 1;
  form->Timer1Timer();
  EXPECT_EQ(form->cursor_tick, 0);
  save_frame("battle_idle");
  // Black panel where nothing is written, and the background's right edge untouched by it.
  for (auto [x, y] : {std::pair{630, 180}, {480, 10}, {600, 266}, {476, 199}})
    EXPECT_EQ(pixel(x, y), 0u) << x << "," << y;
  // The cursor tile next to "ライト君", unscaled.
  for (int y = 64; y < 96; y += 5)
    for (int x = 0; x < 32; x += 7)
      EXPECT_EQ(form->surf().pixel(474 + x, y), color_to_565(form->tile_sheet.Pixels(160 + x, 96 + y - 64)));

  // Two ticks later it is squeezed to 30 columns from x 476; the two freed columns are panel.
  form->cursor_tick = 2;
  form->draw_commands();
  for (int y = 64; y < 96; y += 5) {
    EXPECT_EQ(form->surf().pixel(474, y), 0u);
    EXPECT_EQ(form->surf().pixel(476, y), color_to_565(form->tile_sheet.Pixels(160, 96 + y - 64)));
  }
}

TEST_F(BattleScreenTest, MistGrowsFromNothingToItsClippedFullSize) {
  start_battle(480);
  struct Case {
    int s;
    TRect rect;
  } cases[] = {{0, Rect(210, 105, 220, 109)}, {20, Rect(110, 5, 320, 209)}, {40, Rect(10, -95, 420, 260)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    draw_stage();
    auto before = snapshot();
    form->mist_size = c.s;
    form->draw_mist();
    expect_golden("battle_mist_" + std::to_string(c.s));
    int changed_inside = 0, changed_outside = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        bool inside = x >= c.rect.Left && x < c.rect.Right && y >= c.rect.Top && y < c.rect.Bottom;
        bool changed = form->surf().pixel(x, y) != before[static_cast<size_t>(y) * 640 + x];
        (inside ? changed_inside : changed_outside) += changed;
      }
    EXPECT_EQ(changed_outside, 0);
    if (c.s == 0)
      EXPECT_EQ(changed_inside, 0);  // strength 0 shows nothing
    else
      EXPECT_GT(changed_inside, 0);
  }
}

TEST_F(BattleScreenTest, MistTakesTwentyOneFramesAndOtherMovesNone) {
  start_battle(480, 4);
  form->cmd_chosen = Command::Punch;
  form->hero_act();
  form->boss_act();
  EXPECT_EQ(run_until([&] { return form->game_mode != Mode::BossStrike; }), 21);
  EXPECT_EQ(form->mist_size, 0);
  form->cmd_chosen = Command::Punch;
  form->hero_act();
  form->boss_act();  // a cat punch
  EXPECT_EQ(run_until([&] { return form->game_mode != Mode::BossStrike; }), 1);
}

TEST_F(BattleScreenTest, ShakeMovesTheBossForThreeFramesOverTheStruckPicture) {
  start_battle(480);
  form->cmd_chosen = Command::Punch;
  form->hero_act();
  std::vector<std::pair<int, int>> offsets;
  for (int i = 0; i < 3; ++i) {
    form->Timer1Timer();
    offsets.emplace_back(form->shake_x, form->shake_y);
    if (i == 0) save_frame("battle_shake");
  }
  EXPECT_EQ(offsets, (std::vector<std::pair<int, int>>{{6, 2}, {2, 2}, {0, 0}}));
  EXPECT_EQ(form->game_mode, Mode::HeroMessage);
  // The struck picture stands where the crystal was; its corner is clear of the boss.
  const TPicture& gbc = form->gbc_pic;
  EXPECT_EQ(form->surf().pixel(175 + gbc.Width() - 1, 102 + gbc.Height() - 1),
            color_to_565(gbc.Pixels(gbc.Width() - 1, gbc.Height() - 1)));
}

TEST_F(BattleScreenTest, FadedBossIsLastSeenAtStrengthTen) {
  start_battle(480);
  form->boss_life = 0;
  form->game_mode = Mode::BeatenWait;
  std::vector<int> drawn;  // the strength each fade frame drew with
  platform.on_poll = [&](TestPlatform& p) {
    p.release_all();
    if (form->game_mode == Mode::BeatenWait) p.press(VK_Z);
    if (form->game_mode == Mode::BossFade) drawn.push_back(form->fade_alpha);
  };
  bool compared = false;  // the first frame at 120: later ones blend the boss over himself again
  run_until([&] {
    if (form->fade_alpha == 120 && form->game_mode == Mode::BossFade && !compared) {
      expect_golden("battle_fade_120");
      compared = true;
    }
    return form->game_mode == Mode::DefeatLines;
  });
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.front(), 250);
  EXPECT_EQ(drawn.back(), 0);
  EXPECT_EQ(form->fade_alpha, -10);

  // Strength 10 still leaves a trace of the boss; strength 0 leaves the background and crystal.
  platform.on_poll = nullptr;
  form->tick_due = platform.now + 100000;
  auto bare = [&] {
    form->draw_battle_back();
    form->ImageList1.Draw(form->ImageList1.Find("gold"), form->surf(), 180, 102, 0);
    return snapshot();
  }();
  for (int strength : {10, 0}) {
    form->fade_alpha = strength;
    form->boss_fade();
    EXPECT_EQ(snapshot() != bare, strength == 10) << strength;
  }
}

}  // namespace
