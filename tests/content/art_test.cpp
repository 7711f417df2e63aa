// The shipped pictures and sprites, read through the game's own loaders: sizes that fit the
// screen layout, the sprites' keys, clean cut-outs, the hero's see-through black, and tiles
// that join without seams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "media/picture.h"
#include "media/sprite_list.h"
#include "media/types.h"

namespace {

constexpr TColor kBlack = rgb(0, 0, 0);

int channel_gap(TColor a, TColor b) {
  return std::max(
      {std::abs(color_r(a) - color_r(b)), std::abs(color_g(a) - color_g(b)), std::abs(color_b(a) - color_b(b))});
}

TPicture load(const std::string& path) {
  TPicture p;
  p.LoadFromFile(path);
  return p;
}

TPicture tile(const TPicture& sheet, int t) {
  std::vector<uint32_t> px;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) px.push_back(sheet.Pixels(32 * (t % 10) + x, 32 * (t / 10) + y));
  TPicture out;
  out.set_pixels(32, 32, std::move(px));
  return out;
}

// Each picture has a place on the 640x480 screen and must stay clear of what is drawn next
// to it: the title above the menu (y 250), the stage pictures above the text (y 270), the
// battle background left of the panel (x 474) and above the message window (y 270).
TEST(ArtPictures, FitTheirPlacesOnTheScreen) {
  struct Case {
    const char* path;
    int left, top, max_right, max_bottom;
  };
  const Case cases[] = {
      {"pic/lmza_t1.jpg", 120, 100, 640, 250}, {"pic/lmza_s1x.jpg", 200, 10, 640, 270},
      {"pic/lmza_s2x.jpg", 200, 10, 640, 270}, {"pic/lmza_s3x.jpg", 200, 10, 640, 270},
      {"pic/lmza_s4x.jpg", 200, 10, 640, 270}, {"pic/lmza_s5x.jpg", 200, 10, 640, 270},
      {"pic/vaz_b.jpg", 0, 0, 474, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const TPicture p = load(c.path);
    EXPECT_GT(p.Width(), 100);
    EXPECT_GT(p.Height(), 100);
    EXPECT_LE(c.left + p.Width(), c.max_right);
    EXPECT_LE(c.top + p.Height(), c.max_bottom);
  }
  // The background spans the whole area left of the panel, or a strip of old frames shows.
  EXPECT_EQ(load("pic/vaz_b.jpg").Width(), 474);
}

// The hit flash replaces the crystal during the shake, so it covers the crystal's whole
// 74x75 place at (180, 102) and stays inside the battle background.
TEST(ArtPictures, HitFlashCoversTheCrystal) {
  const TPicture gbc = load("pic/vaz_gbc.bmp");
  EXPECT_GE(175 + gbc.Width(), 180 + 74);
  EXPECT_GE(102 + gbc.Height(), 102 + 75);
  EXPECT_LE(175 + gbc.Width(), 474);
  EXPECT_LE(102 + gbc.Height(), 270);
}

struct SpriteCase {
  const char* name;
  int w, h;
  bool transparent;
  TColor key;
};
const SpriteCase kSprites[] = {
    {"ruzav0", 133, 129, true, rgb(174, 0, 255)},
    {"ruzav1", 133, 129, true, rgb(174, 0, 255)},
    {"gold", 74, 75, false, rgb(0, 127, 249)},
    {"mist2", 238, 169, true, rgb(0, 107, 229)},
};

TEST(ArtSprites, LoadWithTheirSizesAndKeys) {
  SpriteList list;
  list.load_form_data();
  for (const SpriteCase& c : kSprites) {
    SCOPED_TRACE(c.name);
    SpriteItem& item = list.Find(c.name);
    EXPECT_EQ(item.Picture.Width(), c.w);
    EXPECT_EQ(item.Picture.Height(), c.h);
    EXPECT_EQ(item.Transparent, c.transparent);
    EXPECT_EQ(item.TransparentColor, c.key);
    // The first stored row is the bottom one: its first pixel carries the background.
    EXPECT_EQ(item.Picture.Pixels(0, c.h - 1), c.key);
    // The frame's corners are background, so a sprite never shows a cut edge.
    for (auto [x, y] : {std::pair{0, 0}, {c.w - 1, 0}, {c.w - 1, c.h - 1}})
      EXPECT_EQ(item.Picture.Pixels(x, y), c.key) << x << "," << y;
  }
}

// A cut-out must be hard-edged: a pixel next to the key that is a mix of the key and the
// shape's own colour would show as a coloured rim on the scene; a shape pixel that lands on
// the key's 16-bit value would show as a hole.
TEST(ArtSprites, KeyedShapesHaveNoKeyFringe) {
  SpriteList list;
  list.load_form_data();
  for (const SpriteCase& c : kSprites) {
    if (!c.transparent) continue;
    SCOPED_TRACE(c.name);
    const TPicture& p = list.Find(c.name).Picture;
    const uint16_t key565 = color_to_565(c.key);
    int shape = 0, fringe = 0, holes = 0;
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) {
        const TColor col = p.Pixels(x, y);
        if (col == c.key) continue;
        ++shape;
        if (color_to_565(col) == key565 || channel_gap(col, c.key) < 48) ++holes;
        bool by_key = false;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < p.Width() && ny < p.Height() && p.Pixels(nx, ny) == c.key) by_key = true;
        }
        if (!by_key) continue;
        // A rim pixel that sits between the key and an inner neighbour is a blend with the key.
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const TColor in = p.Pixels(x + dx, y + dy);
          if (x + dx < 0 || y + dy < 0 || x + dx >= p.Width() || y + dy >= p.Height() || in == c.key) continue;
          const int kr = color_r(c.key), kg = color_g(c.key), kb = color_b(c.key);
          const double d[3] = {double(color_r(in) - kr), double(color_g(in) - kg), double(color_b(in) - kb)};
          const double v[3] = {double(color_r(col) - kr), double(color_g(col) - kg), double(color_b(col) - kb)};
          const double len = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
          if (len < 64 * 64) continue;
          const double t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / len;
          double off = 0;
          for (int i = 0; i < 3; ++i) off = std::max(off, std::abs(v[i] - t * d[i]));
          if (t > 0.1 && t < 0.8 && off < 10) {
            ++fringe;
            break;
          }
        }
      }
    EXPECT_GT(shape, p.Width() * p.Height() / 4) << "the sprite shows a shape";
    EXPECT_EQ(holes, 0) << "shape pixels that the key would punch out";
    EXPECT_EQ(fringe, 0) << "rim pixels blended with the key";
  }
}

// Pure black on the sheet is see-through for the hero: his figure must be one solid shape
// (black only around it, reached from the tile's edge) with dark lines in near-black.
TEST(ArtTiles, HeroIsSolidOnSeeThroughBlack) {
  const TPicture sheet = load("pic/lmza1.bmp");
  ASSERT_EQ(sheet.Width(), 320);
  ASSERT_EQ(sheet.Height(), 320);
  for (int t = 50; t <= 57; ++t) {
    SCOPED_TRACE("tile " + std::to_string(t));
    const TPicture p = tile(sheet, t);
    std::vector<char> outside(32 * 32, 0);
    std::vector<std::pair<int, int>> todo;
    for (int i = 0; i < 32; ++i)
      for (auto [x, y] : {std::pair{i, 0}, {i, 31}, {0, i}, {31, i}}) todo.push_back({x, y});
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      if (x < 0 || y < 0 || x > 31 || y > 31 || outside[y * 32 + x] || p.Pixels(x, y) != kBlack) continue;
      outside[y * 32 + x] = 1;
      todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    int figure = 0, holes = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        if (p.Pixels(x, y) != kBlack)
          ++figure;
        else if (!outside[y * 32 + x])
          ++holes;
      }
    EXPECT_GT(figure, 200) << "a figure is drawn";
    EXPECT_LT(figure, 32 * 32 - 100) << "with see-through black around it";
    EXPECT_EQ(holes, 0) << "pure black inside the figure would show the floor through it";
  }
  // Each facing has two different walking poses.
  for (int t = 50; t <= 56; t += 2) {
    const TPicture a = tile(sheet, t), b = tile(sheet, t + 1);
    int differ = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) differ += a.Pixels(x, y) != b.Pixels(x, y);
    EXPECT_GT(differ, 10) << "tiles " << t << " and " << t + 1;
  }
}

// The colour step across a tile's wrap (its last row against its first, or last column
// against its first) over the strongest step between two neighbouring rows (columns) inside
// it. Patterns with joints, like pavers or planks, have their own strong steps inside; a tile
// whose edges do not match has its strongest step at the wrap.
double wrap_step(const TPicture& p, bool vertical) {
  double edge = 0, inner = 0;
  for (int j = 0; j < 32; ++j) {
    double step = 0;
    for (int i = 0; i < 32; ++i) {
      const TColor a = vertical ? p.Pixels(i, j) : p.Pixels(j, i);
      const TColor b = vertical ? p.Pixels(i, (j + 1) % 32) : p.Pixels((j + 1) % 32, i);
      step += channel_gap(a, b);
    }
    if (j == 31)
      edge = step;
    else
      inner = std::max(inner, step);
  }
  return edge / (inner + 1);
}

TEST(ArtTiles, FloorsAndTheRiverJoinSeamlessly) {
  const TPicture sheet = load("pic/lmza1.bmp");
  // The walkable floors of the five stages, and the river, which the game also scrolls
  // through its own top and bottom edges.
  for (int t : {0, 10, 20, 21, 22, 41}) {
    SCOPED_TRACE("tile " + std::to_string(t));
    const TPicture p = tile(sheet, t);
    EXPECT_LT(wrap_step(p, true), 1.1);
    EXPECT_LT(wrap_step(p, false), 1.1);
  }
}

// Every cell code a stage map uses has art on the sheet (or is the second floor code 100,
// which lies outside the sheet by design).
TEST(ArtTiles, EveryCodeOfTheMapsIsDrawn) {
  const TPicture sheet = load("pic/lmza1.bmp");
  for (int stage = 1; stage <= 5; ++stage) {
    const std::string path = "map/lmza" + std::to_string(stage) + ".lzm";
    std::ifstream f(path, std::ios::binary);
    if (!f) continue;  // maps are checked by their own tests when they exist
    SCOPED_TRACE(path);
    const std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), {});
    ASSERT_GE(d.size(), 12u);
    const size_t w = d[4] | d[5] << 8, h = d[6] | d[7] << 8, n = d[10] | d[11] << 8;
    ASSERT_GE(d.size(), 12 + n + w * h);
    std::vector<bool> seen(256, false);
    for (size_t i = 0; i < w * h; ++i) seen[d[12 + n + i]] = true;
    for (int c = 0; c < 256; ++c) {
      if (!seen[c] || c == 100) continue;
      ASSERT_LT(c, 100) << "code " << c << " has no tile";
      const TPicture p = tile(sheet, c);
      int lit = 0;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) lit += p.Pixels(x, y) != kBlack;
      EXPECT_GT(lit, 512) << "code " << c << " is drawn";
    }
  }
}

}  // namespace
