// The three reveals and the full-width digits.
#include "media/cp932.h"
#include "tests/story/confirm_driver.h"
#include "tests/support/fixture.h"

namespace {

// count_color compares raw 16-bit surface values, so two colours that narrow to the same value
// count as equal.
class TextRevealTest : public GameTest {
 protected:
  // Pixels of exactly this colour inside the rectangle.
  int count_color(TColor c, int l, int t, int r, int b) {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) n += form->surf().pixel(x, y) == px(c);
    return n;
  }
  ConfirmDriver driver;
  // The ConfirmDriver is the only thing that presses the confirm key; a confirm wait without it
  // gets no key.
  void drive_confirms() {
    platform.on_poll = [this](TestPlatform& p) { driver(p); };
  }
};

// Cases sit at the edges where the digit count changes, and include inner zeros (101, 305).
TEST(ZenDigits, FullWidthWithoutLeadingZeros) {
  struct Case {
    int n;
    const char* want;
  } cases[] = {{0, "０"},    {7, "７"},       {10, "１０"},    {40, "４０"},
               {99, "９９"}, {100, "１００"}, {101, "１０１"}, {305, "３０５"}};
  for (const Case& c : cases) {
    // Starting from "old" shows that the digits replace the string rather than extend it.
    std::string s = "old";
    Tlm1_form::zen_digits(c.n, s);
    EXPECT_EQ(s, sj(c.want)) << c.n;
  }
  // A negative number leaves the string as it was.
  std::string kept = sj("前");
  Tlm1_form::zen_digits(-1, kept);
  EXPECT_EQ(kept, sj("前"));
}

// The step count is bytes / 2 + 1, so the lines give 1, 4 and 3 steps; 5 / 2 = 2 by integer
// division. One present per step gives 8 presents.
TEST_F(TextRevealTest, TypeLinesTakesHalfTheBytesPlusOneStepsPerLine) {
  const TColor col = rgb(255, 255, 0);
  form->script_line[3] = "";              // 0 bytes: 1 step
  form->script_line[4] = sj("あいう");    // 6 bytes: 4 steps, the last draws nothing
  form->script_line[5] = sj("■■") + "W";  // 5 bytes: 3 steps, the last draws "W" alone
  form->first_line = 3;
  form->line_count = 3;
  form->line_x = 30;
  form->line_y = 270;
  form->line_color = col;
  drive_confirms();
  form->type_lines();
  EXPECT_EQ(platform.presents, 1 + 4 + 3);
  EXPECT_EQ(driver.confirms, 1);
  // Each typed line moves down 24 pixels, so three lines give 342.
  EXPECT_EQ(form->line_y, 270 + 3 * 24);
  // The lone byte sits in the third cell of its line, 18 pixels a cell.
  const int y = 270 + 2 * 24;
  // Cells are 18 pixels wide. ■■ fills x 30–66, the lone "W" fills 66–84, and nothing is drawn
  // from 84 on.
  EXPECT_GT(count_color(col, 30 + 36, y, 30 + 54, y + 24), 0);
  EXPECT_GT(count_color(col, 30, y, 30 + 36, y + 24), 0);
  EXPECT_EQ(count_color(col, 30 + 54, y, 640, y + 24), 0);
}

TEST_F(TextRevealTest, TypeLinesWithNoLinesStillWaitsForTheConfirm) {
  form->line_count = 0;
  drive_confirms();
  form->type_lines();
  EXPECT_EQ(platform.presents, 0);
  EXPECT_EQ(driver.confirms, 1);
}

TEST_F(TextRevealTest, EscStopsTheRevealAfterTheCurrentCharacterWithoutAConfirm) {
  form->script_line[0] = sj("あいうえおかきくけこ");
  form->line_count = 1;
  // No driver is installed here, so a confirm wait would spin until poll_limit and fail instead of
  // hanging.
  platform.poll_limit = 100000;  // a confirm wait would hang: let it fail instead
  platform.on_poll = [](TestPlatform& p) {
    if (p.presents == 2) p.press(VK_ESCAPE);
  };
  form->type_lines();
  EXPECT_TRUE(form->quitting);
  EXPECT_TRUE(form->close_requested);
  EXPECT_EQ(platform.presents, 3);  // the character being revealed is still shown
  form->type_lines();               // every later block returns at once
  EXPECT_EQ(platform.presents, 3);
}

TEST_F(TextRevealTest, MessageWindowLineTakesFifteenFramesAndShowsSixtyBytes) {
  const TColor col = rgb(255, 255, 255);
  form->msg_line[0] = sj("ダメージ！");  // 10 bytes
  std::string wide;
  for (int i = 0; i < 30; ++i) wide += sj("　");
  // 30 full-width spaces make 60 bytes, which draw no white. The ■ comes after them and is never
  // drawn, so the second row stays empty.
  form->msg_line[1] = wide + sj("■");  // 62 bytes: the 31st character is never drawn
  form->msg_color[0] = col;
  form->msg_color[1] = col;
  form->line_count = 2;
  form->line_x = 10;
  form->line_y = 300;
  form->msg_row = form->msg_char = 0;
  form->game_mode = Mode::HeroMessage;
  form->boss_life = 100;
  form->hero_power = 50;
  for (int frame = 1; frame <= 29; ++frame) {
    form->msg_step();
    ASSERT_EQ(form->game_mode, Mode::HeroMessage) << "frame " << frame;
  }
  EXPECT_EQ(form->msg_row, 1);
  EXPECT_EQ(form->msg_char, 14);
  form->msg_step();
  EXPECT_EQ(form->game_mode, Mode::HeroMessageWait);
  EXPECT_EQ(form->msg_row, 2);
  EXPECT_EQ(form->msg_char, 0);
  // Window lines are 20 pixels apart: 300 + 2 * 20.
  EXPECT_EQ(form->line_y, 340);
  EXPECT_GT(count_color(col, 10, 300, 200, 320), 0);
  EXPECT_EQ(count_color(col, 10, 320, 640, 340), 0);
}

TEST_F(TextRevealTest, LostBattleWindowGoesToGameOverOnlyOnTheCompletingFrame) {
  form->msg_line[0] = sj("うわー");
  form->msg_color[0] = rgb(0, 255, 255);
  form->line_count = 1;
  form->msg_row = form->msg_char = 0;
  form->game_mode = Mode::BossMessage;
  form->stage_no = 6;
  form->boss_life = 120;
  form->hero_power = 0;
  // With hero_power at 0 the boss wins. The game-over path is taken only on the 15th, completing
  // frame.
  for (int frame = 1; frame <= 14; ++frame) form->msg_step();
  EXPECT_EQ(form->game_mode, Mode::BossMessage);
  EXPECT_EQ(form->cont_stage, 0);
  // The driver is installed only now, because the game-over screen's confirm is reached on this
  // frame.
  drive_confirms();
  form->msg_step();
  EXPECT_EQ(driver.confirms, 1);  // the game-over screen's confirm
  EXPECT_EQ(form->cont_stage, 5);
  EXPECT_EQ(form->game_mode, Mode::Title);
}

TEST_F(TextRevealTest, DefeatLinesWaitPerPieceAndHurryWithX) {
  form->msg_line[0] = sj("にゃー");
  form->line_count = 1;
  form->msg_row = form->msg_char = 0;
  form->game_mode = Mode::DefeatLines;
  form->boss_life = 0;
  uint32_t t = platform.now;
  form->msg_step();
  EXPECT_GE(platform.now - t, 60u);
  platform.press(VK_X);
  t = platform.now;
  form->msg_step();
  EXPECT_LT(platform.now - t, 20u);
}

// The ending shows one character per 350 ms, and tick_due must be strictly passed before the next
// one.
TEST_F(TextRevealTest, EndingBreaksThePageAfterTheSixthLineAndEndsAfterTheTenth) {
  form->ending_scene();
  ASSERT_EQ(form->game_mode, Mode::Ending);
  // Six full-width characters take six frames. The single trailing byte is never drawn, and the
  // row moves on.
  form->msg_line[0] = sj("あいうえおか") + "Q";  // 13 bytes: six characters, then on
  for (int i = 1; i < 10; ++i) form->msg_line[i] = sj("■");
  // With tick_per_call at 0, only frame() moves the clock, so each due check is exact.
  platform.tick_per_call = 0;
  auto frame = [&](bool due) {
    if (due) platform.now = form->tick_due + 1;
    form->ending_step();
  };
  frame(true);
  EXPECT_EQ(form->msg_char, 1);
  EXPECT_EQ(form->tick_due, platform.now + 350);
  frame(false);                   // the same character again until its 350 ms are up
  platform.now = form->tick_due;  // at the deadline itself: not yet
  frame(false);
  EXPECT_EQ(form->msg_char, 1);
  for (int i = 2; i <= 6; ++i) frame(true);
  EXPECT_EQ(form->msg_row, 1);  // the lone "Q" is never drawn
  EXPECT_EQ(form->line_y, 120);
  EXPECT_EQ(form->ending_x, 130);
  EXPECT_GT(count_color(rgb(255, 255, 255), 130, 100, 640, 120), 0);
  // Rows 1 to 5 are each one ■ and take one frame apiece. After the sixth line the page is cleared
  // and line_y goes back to 100.
  for (int row = 1; row <= 5; ++row) frame(true);
  EXPECT_EQ(form->msg_row, 6);
  EXPECT_EQ(form->line_y, 100);
  EXPECT_EQ(count_color(rgb(255, 255, 255), 0, 0, 640, 480), 0);  // a fresh, black page
  // Rows 6 to 8 take three frames. The frame for row 9, the tenth line, ends the ending at msg_row
  // 10.
  for (int row = 6; row <= 8; ++row) frame(true);
  EXPECT_EQ(form->game_mode, Mode::Ending);
  frame(true);
  EXPECT_EQ(form->game_mode, Mode::EndingWait);
  EXPECT_EQ(form->msg_row, 10);
}

}  // namespace
