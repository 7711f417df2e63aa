// Fills with their exclusive edges and clipping.
#include <gtest/gtest.h>

#include "media/surface.h"

namespace {

constexpr uint16_t kOld = 0x1234, kNew = 0xBEEF;

TEST(Surface, FillRectSetsExactlyTheClippedInside) {
  // Each case gives a rectangle and the filled area expected after clipping, right and bottom
  // exclusive, all zero when nothing is filled. For example, Rect(-10, -20, 5, 6) becomes columns
  // 0 to 4 and rows 0 to 5, and Rect(600, 470, 700, 500) stops at 640 and 480.
  const struct {
    TRect r;
    int l, t, rr, b;
  } cases[] = {
      {Rect(474, 0, 639, 270), 474, 0, 639, 270},  // column 639 and row 270 keep their pixels
      {Rect(0, 270, 639, 479), 0, 270, 639, 479},
      {Rect(-10, -20, 5, 6), 0, 0, 5, 6},
      {Rect(600, 470, 700, 500), 600, 470, 640, 480},
      {Rect(5, 5, 5, 10), 0, 0, 0, 0},      // empty
      {Rect(50, 50, 10, 60), 0, 0, 0, 0},   // inverted
      {Rect(640, 0, 700, 10), 0, 0, 0, 0},  // wholly outside
      {Rect(-100, -100, 0, 0), 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Surface s;
    s.Fill(kOld);
    s.FillRect(c.r, kNew);
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool inside = x >= c.l && x < c.rr && y >= c.t && y < c.b;
        wrong += s.pixel(x, y) != (inside ? kNew : kOld);
      }
    EXPECT_EQ(wrong, 0) << c.r.Left << "," << c.r.Top << "," << c.r.Right << "," << c.r.Bottom;
  }
}

TEST(Surface, FillSetsEveryPixel) {
  Surface s;
  s.Fill(kOld);
  s.Fill(0);
  EXPECT_EQ(std::count(s.pixels(), s.pixels() + 640 * 480, 0), 640 * 480);
}

TEST(Present, SixteenBitPixelsWidenWithTheirTopBitsRepeated) {
  const struct {
    uint16_t p;
    uint32_t x;
  } cases[] = {
      {0x0000, 0xFF000000}, {0xFFFF, 0xFFFFFFFF}, {0x07E0, 0xFF00FF00}, {0xF800, 0xFFFF0000},
      {0x001F, 0xFF0000FF}, {0x8410, 0xFF848284}, {0x0821, 0xFF080408},
  };
  // Each 5- or 6-bit channel is moved to the top of its byte and its top bits are repeated below.
  // For 0x8410, red 10000 becomes 0x84, green 100000 becomes 0x82 and blue becomes 0x84. Every
  // case expects a top byte of 0xFF.
  for (auto c : cases) {
    uint32_t x = 0;
    rgb565_to_xrgb8888(&c.p, &x, 1);
    EXPECT_EQ(x, c.x) << std::hex << c.p;
  }
  // Eight at a time must agree with one at a time for every value.
  std::vector<uint16_t> all(65536 + 3);
  // 40503 is odd, so the first 65536 products modulo 2^16 give every 16-bit value once. The three
  // extra values make the length not a multiple of eight, so the leftover tail is converted too.
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint16_t>(i * 40503u);
  std::vector<uint32_t> wide(all.size()), single(all.size());
  rgb565_to_xrgb8888(all.data(), wide.data(), all.size());
  for (size_t i = 0; i < all.size(); ++i) rgb565_to_xrgb8888(&all[i], &single[i], 1);
  EXPECT_EQ(wide, single);
}

}  // namespace
