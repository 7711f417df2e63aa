// Sprite drawing: the unscaled keyed copy and the stretched cross-fade.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "media/sprite_list.h"
#include "media/sprite_list_kernels.h"

namespace {

// Cuts `over` pixels, when there are any, off the same side of both rectangles of a copy:
// `side` +1 moves their near edges in, -1 their far edges back.
void trim(int over, int& edge, int& other_edge, int side) {
  // Zero or less means nothing hangs over this edge.
  if (over <= 0) return;
  edge += side * over;
  other_edge += side * over;
}

}  // namespace

// Returns quietly for an uninitialised list, a pattern out of range, or a position past the
// surface's right or bottom edge.
void SpriteList::Draw(SpriteItem& item, Surface& dest, int x, int y, int pattern) {
  if (!initialized_ || pattern < 0 || pattern >= item.PatternCount() || x > dest.Width() || y > dest.Height()) return;
  dest.assert_blit_allowed();
  TRect src = item.PatternRect(pattern);
  // When x = -src.Width() the last column would land at -1, so nothing shows.
  if (x <= -src.Width() || y <= -src.Height()) return;  // wholly left of or above the surface
  TRect dst = Rect(x, y, x + src.Width(), y + src.Height());
  // Both rectangles lose what hangs over either surface's edges.
  trim(-dst.Left, dst.Left, src.Left, +1);
  trim(-dst.Top, dst.Top, src.Top, +1);
  // Source-side trims run after the destination ones and shift dst the same way, so a negative
  // source edge keeps both aligned.
  trim(-src.Left, src.Left, dst.Left, +1);
  trim(-src.Top, src.Top, dst.Top, +1);
  // A copy ending at 330 on a 320-wide surface loses 10 columns from both right edges.
  trim(dst.Right - dest.Width(), dst.Right, src.Right, -1);
  trim(dst.Bottom - dest.Height(), dst.Bottom, src.Bottom, -1);
  const TPicture& pic = item.Picture;
  // Trimmed against the picture too, so no row reads past its pixels.
  trim(src.Right - pic.Width(), src.Right, dst.Right, -1);
  trim(src.Bottom - pic.Height(), src.Bottom, dst.Bottom, -1);
  // Any of the trims may have used up the whole width or height.
  if (dst.Width() <= 0 || dst.Height() <= 0 || src.Width() <= 0 || src.Height() <= 0) return;
  const int w = dst.Width();
  for (int r = 0; r < dst.Height(); ++r) {
    // Rows of the picture are Picture.Width() pixels apart, whatever the pattern's width.
    const uint16_t* s = pic.pixels565() + static_cast<size_t>(src.Top + r) * pic.Width() + src.Left;
    uint16_t* d = &dest.at(dst.Left, dst.Top + r);
    if (item.Transparent)
      copy_keyed(s, d, w, item.KeyValue());
    else
      std::copy(s, s + w, d);
  }
}

// Strength 0 or less draws nothing; an empty rectangle or a pattern outside the picture also
// returns.
void SpriteList::DrawBlended(SpriteItem& item, Surface& dest, const TRect& rect, int pattern, int strength) {
  if (!initialized_ || pattern < 0 || pattern >= item.PatternCount() || dest.Width() <= 0 || dest.Height() <= 0 ||
      strength <= 0)
    return;
  const TPicture& pic = item.Picture;
  const TRect src = item.PatternRect(pattern);
  if (rect.Left >= rect.Right || rect.Top >= rect.Bottom) return;
  const int64_t rect_w = int64_t{rect.Right} - rect.Left, rect_h = int64_t{rect.Bottom} - rect.Top;
  if (src.Left >= src.Right || src.Top >= src.Bottom || src.Left < 0 || src.Top < 0 || src.Right > pic.Width() ||
      src.Bottom > pic.Height())
    return;
  dest.assert_blit_allowed();
  // 16.16 steps from the whole rectangles, before any clipping.
  const int64_t step_x = static_cast<int64_t>(src.Width()) * 65536 / rect_w;
  const int64_t step_y = static_cast<int64_t>(src.Height()) * 65536 / rect_h;
  int64_t left = rect.Left, top = rect.Top, skip_x = 0, skip_y = 0;
  // Clipping the left edge by 10 advances the first sample by 10 steps instead of restarting the
  // pattern.
  if (left < 0) {
    skip_x = -left;
    left = 0;
  }
  if (top < 0) {
    skip_y = -top;
    top = 0;
  }
  // Right and bottom clipping only shortens the run; the starting samples stay as computed.
  const int right = std::min(rect.Right, dest.Width()), bottom = std::min(rect.Bottom, dest.Height());
  if (left >= right || top >= bottom) return;
  const int64_t sx0 = static_cast<int64_t>(src.Left) * 65536 + step_x * skip_x;
  int64_t sy = static_cast<int64_t>(src.Top) * 65536 + step_y * skip_y;
  const int w = static_cast<int>(right - left), h = static_cast<int>(bottom - top);
  // The last samples must lie inside the picture.
  if ((sx0 + step_x * (w - 1)) >> 16 >= pic.Width() || (sy + step_y * (h - 1)) >> 16 >= pic.Height()) return;
  std::vector<int> cols(w);
  // Source columns are the same on every row, so they are worked out once.
  for (int i = 0; i < w; ++i) cols[i] = static_cast<int>((sx0 + step_x * i) >> 16);
  std::vector<uint16_t> line(w);
  const bool keyed = item.Transparent;
  const uint16_t key = item.KeyValue();
  for (int y = static_cast<int>(top); y < bottom; ++y, sy += step_y) {
    const uint16_t* s = pic.pixels565() + static_cast<size_t>(sy >> 16) * pic.Width();
    // The scaled row is gathered into line first, so copy_keyed and blend_row get contiguous
    // pixels.
    for (int i = 0; i < w; ++i) line[i] = s[cols[i]];
    uint16_t* d = &dest.at(static_cast<int>(left), y);
    // Full strength skips the blend, whose arithmetic would darken the picture slightly.
    if (strength >= 255) {
      if (keyed)
        copy_keyed(line.data(), d, w, key);
      else
        std::copy(line.begin(), line.end(), d);
    } else {
      blend_row(line.data(), d, w, strength, keyed, key);
    }
  }
}
