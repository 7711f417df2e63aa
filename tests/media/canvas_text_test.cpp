// Text on the canvas: sizes, colours, background modes, repetition and cut pieces.
#include <gtest/gtest.h>

#include <climits>

#include "media/cp932.h"
#include "media/surface.h"

namespace {

// Background of every text test; pixels still holding it are the ones the text left alone.
constexpr uint16_t kGrey = 0x4208;

struct TextTest : ::testing::Test {
  Surface s;
  TCanvas& c = s.Canvas();
  void SetUp() override { std::fill(s.pixels(), s.pixels() + 640 * 480, kGrey); }
  // Counts pixels equal to value in [l, r) × [t, b).
  int count(uint16_t value, int l, int t, int r, int b) {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) n += s.pixel(x, y) == value;
    return n;
  }
};

TEST(FontSize, PointsBecomePixelsAt96Dpi) {
  // Pixels are points × 96 / 72 rounded: 14 pt gives 18.67, so 19; 16 pt gives 21.33, so 21.
  const struct { int pt, px; } cases[] = {{12, 16}, {14, 19}, {16, 21}, {24, 32}, {48, 64}};
  for (auto [pt, px] : cases) {
    TFont f;
    f.SetSize(pt);
    EXPECT_EQ(f.Height(), px) << pt << " pt";
  }
}

TEST_F(TextTest, TransparentLeavesTheBackgroundBetweenGlyphs) {
  c.Font.SetSize(24);
  c.Font.Color = rgb(255, 255, 0);
  const int previous = c.SetBkMode(TRANSPARENT);
  // A fresh canvas starts opaque, and SetBkMode returns the mode it replaces.
  EXPECT_EQ(previous, OPAQUE);
  c.TextOut(10, 10, sj("ルミエッタ"));
  const int w = c.TextWidth(sj("ルミエッタ"));
  EXPECT_GT(w, 60);
  // At 24 pt the cell is 32 rows high, rows 10 to 42.
  const int yellow = count(color_to_565(rgb(255, 255, 0)), 10, 10, 10 + w, 42);
  EXPECT_GT(yellow, 100);
  // Every cell pixel is exact yellow or untouched grey, so glyph edges are not blended with other
  // colours.
  EXPECT_EQ(count(kGrey, 10, 10, 10 + w, 42) + yellow, w * 32);  // nothing but glyph and background
  // No white anywhere: in transparent mode no cell background is painted.
  EXPECT_EQ(count(0xFFFF, 0, 0, 640, 480), 0);
}

TEST_F(TextTest, OpaqueFillsTheTextCellWhite) {
  c.Font.SetSize(24);
  c.Font.Color = rgb(0, 0, 0);
  c.TextOut(10, 10, sj("ルミエッタ"));
  const int w = c.TextWidth(sj("ルミエッタ"));
  const int black = count(0, 10, 10, 10 + w, 42);
  EXPECT_GT(black, 100);
  // In opaque mode the cell holds only black ink and white fill, while the pixels just left and
  // right of it stay grey, so the fill is exactly the text's width.
  EXPECT_EQ(count(0xFFFF, 10, 10, 10 + w, 42) + black, w * 32);
  EXPECT_EQ(s.pixel(9, 10), kGrey);
  EXPECT_EQ(s.pixel(10 + w, 10), kGrey);
}

TEST_F(TextTest, ReleaseBringsBackTheOpaqueBackground) {
  c.SetBkMode(TRANSPARENT);
  c.Font.SetSize(16);  // a font change keeps the mode
  EXPECT_EQ(c.BkMode(), TRANSPARENT);
  // Release closes the canvas and resets it to opaque; the next SetBkMode reopens it and reports
  // OPAQUE.
  c.Release();
  EXPECT_FALSE(c.IsOpen());
  EXPECT_EQ(c.SetBkMode(TRANSPARENT), OPAQUE);
  EXPECT_TRUE(c.IsOpen());
  c.Release();
  c.Release();  // twice is harmless
}

TEST_F(TextTest, TextDrawnFiftyTimesOverItselfEqualsTextDrawnOnce) {
  c.Font.SetSize(14);
  c.Font.Color = rgb(255, 128, 64);
  c.SetBkMode(TRANSPARENT);
  c.TextOut(20, 20, sj("勇者は静かに剣を抜いた。ABC"));
  const std::vector<uint16_t> once(s.pixels(), s.pixels() + 640 * 480);
  for (int i = 0; i < 49; ++i) c.TextOut(20, 20, sj("勇者は静かに剣を抜いた。ABC"));
  // Drawing the same text again over itself must not darken or widen any glyph pixel.
  EXPECT_TRUE(std::equal(once.begin(), once.end(), s.pixels()));
}

TEST_F(TextTest, TextIsClippedAtEverySurfaceEdge) {
  c.Font.SetSize(48);
  c.Font.Color = rgb(255, 255, 255);
  const struct {
    int x, y;
  } places[] = {{-20, -20}, {600, 440},         {-5000, 10},        {10, 5000},
                {639, 479}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, 0}};
  // Far-off and extreme positions must draw without fault; some of them, such as (600, 440), leave
  // white on the surface.
  for (auto [x, y] : places) c.TextOut(x, y, sj("光の森"));
  EXPECT_GT(count(0xFFFF, 0, 0, 640, 480), 0);
}

TEST_F(TextTest, APieceCutInsideACharacterDrawsWithoutHarm) {
  c.Font.SetSize(14);
  c.SetBkMode(TRANSPARENT);
  const std::string text = sj("あい");
  // sj stores each of these kana in two bytes, so the first three pieces split characters; the
  // literal bytes add a lone byte and other odd sequences.
  const std::string pieces[] = {text.substr(0, 1),
                                text.substr(1, 2),
                                text.substr(3),
                                std::string("\x83", 1),
                                std::string("\x83"
                                            "A",
                                            2),
                                std::string("\xFF\xFD\xA0", 3)};
  for (const auto& p : pieces) {
    c.TextOut(100, 100, p);
    // Only a non-negative width and no fault are required.
    EXPECT_GE(c.TextWidth(p), 0);
  }
  EXPECT_EQ(c.TextWidth(""), 0);
}

TEST(MeasuringCanvas, MeasuresLikeTheSurfaceCanvas) {
  // A canvas made over nullptr has no surface: TextOut on it must do no harm, yet it measures text
  // as the surface canvas does.
  TCanvas measure(nullptr);
  Surface s;
  measure.Font.SetHeight(12);
  s.Canvas().Font.SetHeight(12);
  measure.TextOut(0, 0, "ignored");
  EXPECT_EQ(measure.TextWidth(sj("起動")), s.Canvas().TextWidth(sj("起動")));
  EXPECT_GT(measure.TextWidth(sj("起動")), 12);
}

}  // namespace
