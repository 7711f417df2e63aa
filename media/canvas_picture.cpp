// Pictures and single pixels on the canvas.
#include <algorithm>
#include <vector>

#include "media/surface.h"

// Copies the picture's 565 pixels row by row, unscaled, clipped to the surface.
void TCanvas::Draw(int x, int y, const TPicture& picture) {
  open();
  if (!surface_ || picture.Empty()) return;
  Surface& s = *surface_;
  if (x >= s.Width() || y >= s.Height() || x <= -picture.Width() || y <= -picture.Height()) return;
  // For example, x = -5 with a 20-wide picture on a 640-wide surface gives c0 = 5 and c1 = 20.
  const int c0 = std::max(0, -x), c1 = std::min(picture.Width(), s.Width() - x);
  const int r0 = std::max(0, -y), r1 = std::min(picture.Height(), s.Height() - y);
  if (c0 >= c1) return;
  for (int r = r0; r < r1; ++r)
    std::copy(picture.pixels565() + static_cast<size_t>(r) * picture.Width() + c0,
              picture.pixels565() + static_cast<size_t>(r) * picture.Width() + c1, &s.at(x + c0, y + r));
}

// Nearest sample: destination column i takes source column left + i × width div destination width.
void TCanvas::CopyRect(const TRect& dst, const TPicture& src, const TRect& src_rect) {
  open();
  if (!surface_ || src.Empty()) return;
  // Spans are computed in 64 bits so that Right − Left cannot overflow int.
  const int64_t dw = int64_t{dst.Right} - dst.Left, dh = int64_t{dst.Bottom} - dst.Top;
  const int64_t sw = int64_t{src_rect.Right} - src_rect.Left, sh = int64_t{src_rect.Bottom} - src_rect.Top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  // No picture or surface comes near this; it keeps the scaling products in range.
  constexpr int64_t kMaxSpan = 1 << 20;
  if (dw > kMaxSpan || dh > kMaxSpan || sw > kMaxSpan || sh > kMaxSpan) return;
  Surface& s = *surface_;
  const int x0 = std::max(dst.Left, 0), x1 = std::min(dst.Right, s.Width());
  const int y0 = std::max(dst.Top, 0), y1 = std::min(dst.Bottom, s.Height());
  if (x0 >= x1 || y0 >= y1) return;
  std::vector<int64_t> cols(x1 - x0);
  // Each column's source index is worked out once for all rows. For example, with a destination
  // 200 wide, a source 100 wide and Left 0, destination offset 3 takes source column 3 × 100 / 200
  // = 1.
  for (int x = x0; x < x1; ++x) cols[x - x0] = src_rect.Left + (x - int64_t{dst.Left}) * sw / dw;
  for (int y = y0; y < y1; ++y) {
    const int64_t sy = src_rect.Top + (y - int64_t{dst.Top}) * sh / dh;
    if (sy < 0 || sy >= src.Height()) continue;  // outside the picture there is nothing to copy
    const uint16_t* row = src.pixels565() + static_cast<size_t>(sy) * src.Width();
    // d points at the row's start, so it is indexed by absolute x.
    uint16_t* d = &s.at(0, y);
    for (int x = x0; x < x1; ++x) {
      const int64_t sx = cols[x - x0];
      if (sx >= 0 && sx < src.Width()) d[x] = row[sx];
    }
  }
}

// Points outside the surface are ignored.
void TCanvas::SetPixel(int x, int y, TColor color) {
  open();
  if (!surface_ || x < 0 || y < 0 || x >= surface_->Width() || y >= surface_->Height()) return;
  surface_->at(x, y) = color_to_565(color);
}

// Does not open the canvas. Out-of-range points read as 0. The colour passes through 565, so its
// low bits are lost.
TColor TCanvas::GetPixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->Width() || y >= surface_->Height()) return 0;
  return rgb565_to_color(surface_->pixel(x, y));
}
