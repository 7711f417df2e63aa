#include "media/surface.h"

#include <algorithm>

Surface::Surface(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, 0), canvas_(std::make_unique<TCanvas>(this)) {}

void Surface::Fill(uint16_t value) {
  assert_blit_allowed();
  std::fill(px_.begin(), px_.end(), value);
}

void Surface::FillRect(const TRect& r, uint16_t value) {
  assert_blit_allowed();
  int l = std::max(r.Left, 0), t = std::max(r.Top, 0);
  int rr = std::min(r.Right, w_), b = std::min(r.Bottom, h_);
  if (l >= rr || t >= b) return;
  for (int y = t; y < b; ++y) std::fill(px_.begin() + static_cast<size_t>(y) * w_ + l, px_.begin() + static_cast<size_t>(y) * w_ + rr, value);
}
