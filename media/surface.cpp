#include "media/surface.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// One run of equal pixels; black (the only value the game fills with) is a plain memset.
void fill_run(uint16_t* d, size_t n, uint16_t value) {
  if ((value >> 8) == (value & 0xFF)) {
    std::memset(d, value & 0xFF, n * sizeof(uint16_t));
    return;
  }
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi16(static_cast<short>(value));
  for (; i + 8 <= n; i += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
#endif
  for (; i < n; ++i) d[i] = value;
}

}  // namespace

Surface::Surface(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, 0), canvas_(std::make_unique<TCanvas>(this)) {}

void Surface::Fill(uint16_t value) {
  assert_blit_allowed();
  fill_run(px_.data(), px_.size(), value);
}

void Surface::FillRect(const TRect& r, uint16_t value) {
  assert_blit_allowed();
  int l = std::max(r.Left, 0), t = std::max(r.Top, 0);
  int rr = std::min(r.Right, w_), b = std::min(r.Bottom, h_);
  if (l >= rr || t >= b) return;
  for (int y = t; y < b; ++y) fill_run(&at(l, y), static_cast<size_t>(rr - l), value);
}
