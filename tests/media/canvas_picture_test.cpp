// Pictures and pixels on the canvas: unscaled draws, the cursor squeezes, single pixels.
#include <gtest/gtest.h>

#include <climits>

#include "media/surface.h"

namespace {

// Every surface is filled with this before a draw; a pixel the draw must not touch has to still
// hold it.
constexpr uint16_t kOld = 0x0821;

// Each pixel's 16-bit value tells where it came from: 1000 + y × width + x.
TPicture numbered(int w, int h) {
  // Pixel (x, y) is index y × w + x, so numbered(50, 40) gives pixel (3, 2) the value 1000 + 103 =
  // 1103.
  std::vector<uint32_t> c(static_cast<size_t>(w) * h);
  for (int i = 0; i < w * h; ++i) c[i] = rgb565_to_color(static_cast<uint16_t>(1000 + i));
  TPicture p;
  p.set_pixels(w, h, std::move(c));
  return p;
}
// Both here and in numbered the value is cast to 16 bits the same way, so the two agree for any
// index.
uint16_t from(int x, int y, int w) { return static_cast<uint16_t>(1000 + y * w + x); }

TEST(CanvasDraw, PictureIsCopiedUnscaledAndClipped) {
  const TPicture pic = numbered(50, 40);
  // [l, r) × [t, b) is where the picture should appear; all zeros means nothing drawn. {-45, -35}
  // leaves only source pixels 45..49 × 35..39 at the corner, and the INT_MIN and INT_MAX cases
  // must not wrap into view.
  const struct {
    int x, y, l, t, r, b;
  } cases[] = {
      {10, 20, 10, 20, 60, 60},       {600, 0, 600, 0, 640, 40},      {641, 0, 0, 0, 0, 0},
      {-45, -35, 0, 0, 5, 5},         {630, 470, 630, 470, 640, 480}, {0, 480, 0, 0, 0, 0},
      {INT_MIN, INT_MIN, 0, 0, 0, 0}, {-50, 0, 0, 0, 0, 0},           {INT_MAX, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Surface s;
    s.Fill(kOld);
    s.Canvas().Draw(c.x, c.y, pic);
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool inside = x >= c.l && x < c.r && y >= c.t && y < c.b;
        // Mismatches are counted rather than asserted one by one, so a bad case reports once.
        wrong += s.pixel(x, y) != (inside ? from(x - c.x, y - c.y, 50) : kOld);
      }
    EXPECT_EQ(wrong, 0) << "at " << c.x << "," << c.y;
  }
}

TEST(CanvasCopyRect, TileIsCopiedOrSqueezedByNearestColumns) {
  const TPicture sheet = numbered(320, 320);
  // 320 / 32 gives 10 tiles per row, so tile 12 is row 1, column 2.
  const int tile_x = 64, tile_y = 32;  // tile 12
  const struct {
    int width;
    // Each expected list equals floor(i × 32 / width): for width 22, i = 3 gives 96 / 22, column
    // 4.
    std::vector<int> columns;
  } cases[] = {
      {32, {}},
      {22, {0, 1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 18, 20, 21, 23, 24, 26, 27, 29, 30}},
      {30,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
  };
  for (const auto& c : cases) {
    Surface s;
    s.Fill(kOld);
    // The destination stays 32 rows tall, so only columns are squeezed.
    s.Canvas().CopyRect(Rect(100, 200, 100 + c.width, 232), sheet, Rect(tile_x, tile_y, tile_x + 32, tile_y + 32));
    for (int i = 0; i < c.width; ++i) {
      const int col = c.columns.empty() ? i : c.columns[i];
      EXPECT_EQ(s.pixel(100 + i, 200), from(tile_x + col, tile_y, 320)) << c.width << " col " << i;
      EXPECT_EQ(s.pixel(100 + i, 231), from(tile_x + col, tile_y + 31, 320)) << c.width << " col " << i;
    }
    EXPECT_EQ(s.pixel(100 + c.width, 200), kOld);
    EXPECT_EQ(s.pixel(99, 200), kOld);
    EXPECT_EQ(s.pixel(100, 232), kOld);
  }
}

TEST(CanvasCopyRect, ClippedAtTheSurfaceAndEmptyRectsDrawNothing) {
  const TPicture sheet = numbered(64, 64);
  Surface s;
  s.Fill(kOld);
  // Columns 0..15 show source columns 16..31 and rows 470..479 show source rows 0..9, so (15, 479)
  // holds source (31, 9).
  s.Canvas().CopyRect(Rect(-16, 470, 16, 502), sheet, Rect(0, 0, 32, 32));
  EXPECT_EQ(s.pixel(0, 470), from(16, 0, 64));
  EXPECT_EQ(s.pixel(15, 479), from(31, 9, 64));
  s.Canvas().CopyRect(Rect(10, 10, 10, 40), sheet, Rect(0, 0, 32, 32));
  s.Canvas().CopyRect(Rect(10, 10, 40, 40), sheet, Rect(0, 0, 0, 32));
  s.Canvas().CopyRect(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), sheet, Rect(INT_MIN, 0, INT_MAX, 32));
  // A zero-width destination, a zero-width source and the extreme rectangle must all leave (10,
  // 10) untouched.
  EXPECT_EQ(s.pixel(10, 10), kOld);
}

TEST(CanvasPixels, WriteConvertsToSixteenBitsAndOutsideIsIgnored) {
  Surface s;
  TCanvas& c = s.Canvas();
  c.SetPixel(3, 4, rgb(255, 130, 7));
  // Stored as 16 bits, so low bits drop: red 255 becomes 248, green 130 becomes 128, blue 7
  // becomes 0.
  EXPECT_EQ(c.GetPixel(3, 4), rgb(248, 128, 0));
  c.SetPixel(-1, 0, rgb(255, 255, 255));
  c.SetPixel(640, 480, rgb(255, 255, 255));
  EXPECT_EQ(c.GetPixel(640, 0), 0u);
}

}  // namespace
