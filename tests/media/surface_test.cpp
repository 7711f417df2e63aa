// Fills with their exclusive edges and clipping.
#include <gtest/gtest.h>

#include "media/surface.h"

namespace {

constexpr uint16_t kOld = 0x1234, kNew = 0xBEEF;

TEST(Surface, FillRectSetsExactlyTheClippedInside) {
  const struct { TRect r; int l, t, rr, b; } cases[] = {
      {Rect(474, 0, 639, 270), 474, 0, 639, 270},  // column 639 and row 270 keep their pixels
      {Rect(0, 270, 639, 479), 0, 270, 639, 479},
      {Rect(-10, -20, 5, 6), 0, 0, 5, 6},
      {Rect(600, 470, 700, 500), 600, 470, 640, 480},
      {Rect(5, 5, 5, 10), 0, 0, 0, 0},        // empty
      {Rect(50, 50, 10, 60), 0, 0, 0, 0},     // inverted
      {Rect(640, 0, 700, 10), 0, 0, 0, 0},    // wholly outside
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

}  // namespace
