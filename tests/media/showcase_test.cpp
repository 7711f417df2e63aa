// One frame with text at the game's sizes, a keyed sprite and a blended sprite, saved for
// looking at by hand (build-test/frames/media_showcase.ppm).
#include <gtest/gtest.h>

#include <filesystem>

#include "media/cp932.h"
#include "media/sprite_list.h"
#include "media/surface.h"
#include "media/test/test_platform.h"

namespace {

// A round sprite: a ring on the key colour, so the key's holes show.
SpriteItem ring_sprite(int w, int h, TColor key, TColor ink) {
  std::vector<uint32_t> colors(static_cast<size_t>(w) * h, key);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = 2 * x - w, dy = 2 * y - h;
      const int d2 = dx * dx + dy * dy, r2 = w * w;
      if (d2 < r2 && d2 > r2 / 3) colors[y * w + x] = rgb(color_r(ink) * x / w, color_g(ink), color_b(ink) * y / h);
    }
  SpriteItem item;
  item.Name = "ring";
  item.Picture.set_pixels(w, h, std::move(colors));
  item.Transparent = true;
  item.TransparentColor = key;
  return item;
}

TEST(Showcase, TextSpritesAndBlendOnOneFrame) {
  Surface s;
  SpriteList list;
  list.Initialize();
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) s.at(x, y) = color_to_565(rgb(x * 255 / 640, 40, y * 255 / 480));
  TCanvas& c = s.Canvas();
  const int previous = c.SetBkMode(TRANSPARENT);
  const struct {
    int pt;
    TColor color;
    const char* text;
  } lines[] = {
      {12, rgb(255, 255, 255), "12pt 勇者ルミエッタの冒険 ABC abc 0123"},
      {14, rgb(255, 255, 0), "14pt 「森の奥に光る石があるという」"},
      {16, rgb(0, 255, 255), "16pt ＳＴＡＧＥ１　ＰＵＳＨ　ＳＴＡＲＴ"},
      {24, rgb(255, 128, 128), "24pt 残り時間２７０"},
      {48, rgb(255, 255, 255), "48pt ルミエッタ"},
  };
  int y = 4;
  for (const auto& line : lines) {
    c.Font.SetSize(line.pt);
    c.Font.Color = line.color;
    c.TextOut(8, y, sj(line.text));
    y += c.Font.Height() + 4;
  }
  c.SetBkMode(previous);
  c.Font.SetSize(14);
  c.Font.Color = rgb(0, 0, 0);
  c.TextOut(8, y, sj("不透明な背景 opaque"));
  c.Release();

  SpriteItem& ring = list.add(ring_sprite(133, 129, rgb(174, 0, 255), rgb(255, 200, 255)));
  list.Draw(ring, s, 40, 300, 0);
  list.DrawBlended(ring, s, Rect(300, 200, 620, 470), 0, 160);
  EXPECT_EQ(s.pixel(40, 300), color_to_565(rgb(40 * 255 / 640, 40, 300 * 255 / 480)));  // a key hole
  EXPECT_NE(s.pixel(40 + 66, 300 + 10), s.pixel(40 + 66, 300 + 64));                    // ring vs hole

  // The program's own sprites, when their data is built in.
  list.load_form_data();
  if (list.items().size() > 1) {
    list.Draw(list.Find("ruzav0"), s, 180, 250, 0);
    list.Draw(list.Find("gold"), s, 560, 8, 0);
    list.DrawBlended(list.Find("mist2"), s, Rect(10, -95, 420, 260), 0, 160);
    list.DrawBlended(list.Find("ruzav1"), s, Rect(480, 330, 613, 459), 0, 250);
  }

  std::filesystem::create_directories("build-test/frames");
  save_ppm("build-test/frames/media_showcase.ppm", s.pixels(), 640, 480);
}

}  // namespace
