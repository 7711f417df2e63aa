// The sprite list: lookup by name, the keyed copy and the stretched cross-fade.
#include <gtest/gtest.h>

#include <climits>

#include "media/errors.h"
#include "media/form_data.h"
#include "media/sprite_list.h"
#include "tests/media/media_files.h"

namespace {

// The fixture fills the surface with kOld before each test, so a pixel that still holds it counts
// as untouched.
constexpr uint16_t kOld = 0x0821;
// The three keys are packed TColor values, the same ones the stored items are checked against at
// the end of this file.
constexpr TColor kBossKey = 16711854, kGoldKey = 16350976, kMistKey = 15035136;

// Each pixel's 16-bit value tells where it came from: 1000 + y × width + x (never a key).
uint16_t from(int x, int y, int w) { return static_cast<uint16_t>(1000 + y * w + x); }

// Each pixel holds from(x, y, w) turned into a TColor. The tests expect drawing to give back that
// same 16-bit value, so any surface pixel shows which source pixel it came from.
SpriteItem numbered(const char* name, int w, int h, bool transparent, TColor key) {
  std::vector<uint32_t> c(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c[y * w + x] = rgb565_to_color(from(x, y, w));
  SpriteItem item;
  item.Name = name;
  item.Picture.set_pixels(w, h, std::move(c));
  item.Transparent = transparent;
  item.TransparentColor = key;
  return item;
}

SpriteItem plain(const char* name, int w, int h, TColor color, bool transparent, TColor key) {
  SpriteItem item;
  item.Name = name;
  item.Picture.set_pixels(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, color));
  item.Transparent = transparent;
  item.TransparentColor = key;
  return item;
}

// A 640×480 surface filled with kOld and an initialized list, remade for each test.
struct SpriteTest : ::testing::Test {
  Surface s;
  SpriteList list;
  void SetUp() override {
    s.Fill(kOld);
    list.Initialize();
  }
  // Counts the pixels that no longer hold kOld; a drawn pixel whose value happens to equal kOld is
  // not counted.
  int changed() { return static_cast<int>(640 * 480 - std::count(s.pixels(), s.pixels() + 640 * 480, kOld)); }
};

TEST_F(SpriteTest, FindIgnoresCaseAndNamesTheMissingPicture) {
  list.add(numbered("ruzav0", 4, 4, true, kBossKey));
  SpriteItem& one = list.add(numbered("ruzav1", 4, 4, true, kBossKey));
  // Find returns a reference to the stored item, so comparing addresses shows that both spellings
  // reach the same item.
  EXPECT_EQ(&list.Find("RUZAV1"), &one);
  EXPECT_EQ(&list.Find("Ruzav1"), &one);
  try {
    list.Find("ruzav2");
    ADD_FAILURE() << "ruzav2 found";
  } catch (const SpriteListError& e) {
    EXPECT_STREQ(e.what(), "画像 'ruzav2' が見つかりません");
  }
}

TEST_F(SpriteTest, DrawCopiesTheClippedPictureAtTheGivenPlace) {
  SpriteItem& boss = list.add(numbered("ruzav0", 133, 129, true, kBossKey));
  const struct {
    // x and y give the draw position; l, t, r and b give the expected clipped rectangle, right and
    // bottom exclusive, all zero when nothing is drawn. For example, at (-100, -128) the 133×129
    // sprite keeps columns 0 to 32 and row 0, because -100 + 133 = 33 and -128 + 129 = 1.
    int x, y, l, t, r, b;
  } cases[] = {
      {140, 2, 140, 2, 273, 131},     {600, 10, 600, 10, 640, 139}, {641, 10, 0, 0, 0, 0},
      {640, 10, 0, 0, 0, 0},          {10, 481, 0, 0, 0, 0},        {-100, -128, 0, 0, 33, 1},
      {500, 400, 500, 400, 633, 480}, {-133, 0, 0, 0, 0, 0},        {INT_MIN, INT_MIN, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    s.Fill(kOld);
    list.Draw(boss, s, c.x, c.y, 0);
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool inside = x >= c.l && x < c.r && y >= c.t && y < c.b;
        // An inside pixel must carry source coordinate (x - c.x, y - c.y), so clipping at the left
        // or top must also shift where the source is read.
        wrong += s.pixel(x, y) != (inside ? from(x - c.x, y - c.y, 133) : kOld);
      }
    EXPECT_EQ(wrong, 0) << "at " << c.x << "," << c.y;
  }
}

TEST_F(SpriteTest, KeyIsComparedOnTheSixteenBitValue) {
  // (172, 3, 250) becomes the same 16-bit value as the key (174, 0, 255); (176, 0, 255) does not.
  const TColor near_key = rgb(172, 3, 250), not_key = rgb(176, 0, 255);
  SpriteItem boss;
  boss.Name = "ruzav0";
  boss.Picture.set_pixels(3, 1, {kBossKey, near_key, not_key});
  boss.Transparent = true;
  boss.TransparentColor = kBossKey;
  SpriteItem& item = list.add(std::move(boss));
  // Only the third pixel, at (12, 10), may change; the first two both match the key in 16 bits.
  list.Draw(item, s, 10, 10, 0);
  EXPECT_EQ(s.pixel(10, 10), kOld);
  EXPECT_EQ(s.pixel(11, 10), kOld);
  EXPECT_EQ(s.pixel(12, 10), color_to_565(not_key));
}

// Gold is not transparent, so its whole 74×75 area is copied even though every pixel is the key
// colour. Its corners are (180, 102) and (180 + 73, 102 + 74).
TEST_F(SpriteTest, GoldIsDrawnWithItsBackground) {
  SpriteItem& gold = list.add(plain("gold", 74, 75, kGoldKey, false, kGoldKey));
  list.Draw(gold, s, 180, 102, 0);
  EXPECT_EQ(changed(), 74 * 75);
  EXPECT_EQ(s.pixel(180, 102), color_to_565(kGoldKey));
  EXPECT_EQ(s.pixel(253, 176), color_to_565(kGoldKey));
}

// A list that was never initialized draws nothing, and neither do patterns -1 and 1 on an
// initialized list.
TEST_F(SpriteTest, NothingIsDrawnBeforeInitializeOrForAMissingPattern) {
  SpriteList closed;
  SpriteItem& a = closed.add(plain("gold", 8, 8, rgb(255, 255, 255), false, 0));
  closed.Draw(a, s, 0, 0, 0);
  closed.DrawBlended(a, s, Rect(0, 0, 8, 8), 0, 128);
  SpriteItem& b = list.add(plain("gold", 8, 8, rgb(255, 255, 255), false, 0));
  for (int pattern : {-1, 1}) {
    list.Draw(b, s, 0, 0, pattern);
    list.DrawBlended(b, s, Rect(0, 0, 8, 8), pattern, 128);
  }
  EXPECT_EQ(changed(), 0);
}

TEST_F(SpriteTest, BlendedMistShrinksByTruncatedSixteenSixteenSteps) {
  SpriteItem& mist = list.add(numbered("mist2", 238, 169, true, kMistKey));
  list.DrawBlended(mist, s, Rect(210, 105, 220, 109), 0, 255);
  // step_x = 1,559,756: column i is i × 23.79998… truncated (so 118, not 119); rows step 42.25.
  const int cols[] = {0, 23, 47, 71, 95, 118, 142, 166, 190, 214};
  const int rows[] = {0, 42, 84, 126};
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.pixel(210 + i, 105 + j), from(cols[i], rows[j], 238)) << i << "," << j;
  // All 40 destination pixels change: strength 255 copies, and no numbered value equals the mist
  // key.
  EXPECT_EQ(changed(), 40);
}

TEST_F(SpriteTest, BlendedMistAboveTheTopStartsFurtherDownTheSource) {
  SpriteItem& mist = list.add(numbered("mist2", 238, 169, true, kMistKey));
  list.DrawBlended(mist, s, Rect(10, -95, 420, 260), 0, 255);
  // step_y = 31,199: the 95 skipped rows put destination row 0 on source row 45.
  const struct {
    // The probe (214, 100) reads source row 45 + … indirectly as (95 + 100) × 31,199 / 65536 =
    // 92.8, giving 92. The probe (419, 259) is the last visible pixel and maps to the last source
    // pixel.
    int x, y, sx, sy;
  } probes[] = {
      {10, 0, 0, 45}, {10, 1, 0, 45}, {11, 0, 0, 45}, {12, 0, 1, 45}, {419, 259, 237, 168}, {214, 100, 118, 92},
  };
  for (auto p : probes) EXPECT_EQ(s.pixel(p.x, p.y), from(p.sx, p.sy, 238)) << p.x << "," << p.y;
  // The rectangle is 410 wide, and rows 0 to 259 are what remain of it on the surface.
  EXPECT_EQ(changed(), 410 * 260);
}

// Strengths from 1 to 254 mix that many 256ths of the sprite; 255 and above copy, and 0 or below
// draw nothing. For red over blue at 128, each channel is 248 × 128 / 256 = 124, which the 16-bit
// pixel holds as the expected 120.
TEST_F(SpriteTest, BlendStrengthCrossFadesPerChannel) {
  const TColor light = rgb(248, 252, 248), black = 0, red = rgb(248, 0, 0), blue = rgb(0, 0, 248);
  const struct {
    TColor src, dst;
    int a;
    TColor expect;
  } cases[] = {
      {light, black, 250, rgb(240, 244, 240)},  // 250/256 of the sprite
      {black, light, 10, rgb(232, 240, 232)},   // 245/256 of the background
      {red, blue, 128, rgb(120, 0, 120)},
      {red, blue, 255, red},  // copied unblended
      {red, blue, 300, red},
      {red, blue, 0, blue},  // nothing drawn
      {red, blue, -10, blue},
  };
  for (const auto& c : cases) {
    SpriteList l;
    l.Initialize();
    SpriteItem& item = l.add(plain("ruzav0", 133, 129, c.src, true, kBossKey));
    s.Fill(color_to_565(c.dst));
    // The rectangle is the sprite's own 133×129, so the mapping is one to one. The probes check
    // the first and last pixel inside and one pixel just outside on each side.
    l.DrawBlended(item, s, Rect(140, 2, 273, 131), 0, c.a);
    EXPECT_EQ(rgb565_to_color(s.pixel(140, 2)), c.expect) << "strength " << c.a;
    EXPECT_EQ(rgb565_to_color(s.pixel(272, 130)), c.expect) << "strength " << c.a;
    EXPECT_EQ(s.pixel(273, 130), color_to_565(c.dst));
    EXPECT_EQ(s.pixel(139, 2), color_to_565(c.dst));
  }
}

TEST_F(SpriteTest, BlendedKeyedPixelsKeepTheBackground) {
  SpriteItem boss;
  boss.Name = "ruzav0";
  boss.Picture.set_pixels(2, 1, {kBossKey, rgb(248, 252, 248)});
  boss.Transparent = true;
  boss.TransparentColor = kBossKey;
  SpriteItem& item = list.add(std::move(boss));
  for (int a : {128, 255}) {
    s.Fill(kOld);
    // The 2×1 picture is stretched across 64×8, so source column 0, the key, covers x 0 to 31 and
    // leaves them untouched at either strength.
    list.DrawBlended(item, s, Rect(0, 0, 64, 8), 0, a);
    EXPECT_EQ(s.pixel(0, 0), kOld);
    EXPECT_EQ(s.pixel(31, 7), kOld);
    EXPECT_NE(s.pixel(32, 0), kOld);
    EXPECT_NE(s.pixel(63, 7), kOld);
  }
}

TEST_F(SpriteTest, BlendedRectsOutsideOrEmptyDrawNothing) {
  SpriteItem& mist = list.add(numbered("mist2", 238, 169, true, kMistKey));
  const TRect rects[] = {Rect(10, 10, 10, 50),  Rect(10, 10, 50, 5),
                         Rect(640, 0, 700, 50), Rect(0, 480, 10, 500),
                         Rect(-50, -50, 0, 0),  Rect(INT_MIN, INT_MIN, INT_MIN + 10, INT_MIN + 10)};
  // These cover zero width, inverted height, rectangles wholly off the surface, and positions near
  // INT_MIN.
  for (const TRect& r : rects) list.DrawBlended(mist, s, r, 0, 128);
  EXPECT_EQ(changed(), 0);
}

// The program's own four sprites, once their data is in the form data.
TEST(FormSprites, TheFourStoredItemsHaveTheirSizesAndKeys) {
  // Skipped when the form data has no ruzav0 record.
  if (form_data("ruzav0").empty()) GTEST_SKIP() << "the sprite data is not in this build yet";
  SpriteList list;
  list.load_form_data();
  const struct {
    const char* name;
    int w, h;
    bool transparent;
    TColor key;
  } items[] = {
      {"ruzav0", 133, 129, true, kBossKey},
      {"ruzav1", 133, 129, true, kBossKey},
      {"gold", 74, 75, false, kGoldKey},
      {"mist2", 238, 169, true, kMistKey},
  };
  for (const auto& it : items) {
    SpriteItem& item = list.Find(it.name);
    EXPECT_EQ(item.Picture.Width(), it.w) << it.name;
    EXPECT_EQ(item.Picture.Height(), it.h) << it.name;
    EXPECT_EQ(item.Transparent, it.transparent) << it.name;
    EXPECT_EQ(item.TransparentColor, it.key) << it.name;
    // The bottom-left pixel must equal the key in 16 bits, even for gold, which is drawn without a
    // key.
    EXPECT_EQ(color_to_565(item.Picture.Pixels(0, it.h - 1)), color_to_565(it.key)) << it.name << ": background";
  }
}

}  // namespace
