// The maze view: the 5×5 window of the map around the hero inside its border, and the hero.
#include "app/form.h"

namespace {

constexpr int kTile = 32;
constexpr int kViewLeft = 220, kViewTop = 170;  // the window's top-left corner
constexpr int kBorderTile = 36;
constexpr int kRiverTile = 21;  // stage 3's flowing water

TRect tile_rect(int t) {
  return Rect(kTile * (t % 10), kTile * (t / 10), kTile * (t % 10) + kTile, kTile * (t / 10) + kTile);
}

int hero_tile(Facing dir, int32_t walk_count) {
  int t = 50;
  switch (dir) {
    case Facing::Up: t = 52; break;
    case Facing::Right: t = 54; break;
    case Facing::Left: t = 56; break;
    default: break;
  }
  return walk_count > 3 ? t + 1 : t;
}

}  // namespace

void Tlm1_form::maze_draw() {
  ++scroll_count;
  ++walk_count;
  if (walk_count > 6) walk_count = 0;
  if (scroll_count > 31) scroll_count = 0;

  surf().Fill(0);
  TCanvas& c = canvas();

  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j)
      if (i == 0 || i == 6 || j == 0 || j == 6)
        c.CopyRect(Rect(188 + kTile * j, 138 + kTile * i, 188 + kTile * j + kTile, 138 + kTile * i + kTile), tile_sheet,
                   tile_rect(kBorderTile));

  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      const int32_t x = hero_x - 2 + j, y = hero_y - 2 + i;
      if (x < 0 || x >= map_w || y < 0 || y >= map_h) continue;
      // A grid left behind by a load that failed half-way is never read past its end.
      if (static_cast<size_t>(x) >= map_cell.size() || static_cast<size_t>(y) >= map_cell[x].size()) continue;
      const int code = map_cell[x][y];
      const TRect src = tile_rect(code);
      // Codes past the sheet's last row have no picture: the cell shows black.
      if (src.Bottom > tile_sheet.Height()) continue;
      const int X = kViewLeft + kTile * j, Y = kViewTop + kTile * i;
      if (code != kRiverTile) {
        c.CopyRect(Rect(X, Y, X + kTile, Y + kTile), tile_sheet, src);
      } else if (stage_no == 3) {
        // The river flows down a pixel a frame: the tile's bottom n rows come round to its top.
        const int n = scroll_count;
        if (n > 0)
          c.CopyRect(Rect(X, Y, X + kTile, Y + n), tile_sheet, Rect(src.Left, src.Bottom - n, src.Right, src.Bottom));
        c.CopyRect(Rect(X, Y + n, X + kTile, Y + kTile), tile_sheet,
                   Rect(src.Left, src.Top, src.Right, src.Bottom - n));
      }
    }
  }

  // The hero stands on the window's centre cell; exact black in the sheet is see-through.
  const TRect hero = tile_rect(hero_tile(hero_dir, walk_count));
  for (int k = 0; k < kTile; ++k) {
    for (int l = 0; l < kTile; ++l) {
      const TColor color = tile_sheet.Pixels(hero.Left + l, hero.Top + k);
      if (color != rgb(0, 0, 0)) c.SetPixel(kViewLeft + 64 + l, kViewTop + 64 + k, color);
    }
  }
  c.Release();
}
