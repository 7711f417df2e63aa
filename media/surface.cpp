/*
 * Clears or clips-and-fills the surface's 16-bit pixels, and widens RGB565 pixels to 32-bit XRGB
 * for a present. Fill and FillRect check in debug builds that the canvas is closed, then give each
 * run of pixels to fill_run; with SSE2, both kernels handle eight pixels per step and finish the
 * rest one by one.
 */
#include "media/surface.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// One run of equal pixels; black (the only value the game fills with) is a plain memset.
void fill_run(uint16_t* d, size_t n, uint16_t value) {
  // When both bytes of the value are equal, every byte of the run is that byte, so memset can
  // write it; 0x0000 and 0xFFFF take this path.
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

void rgb565_to_xrgb8888(const uint16_t* src, uint32_t* dst, size_t n) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i m5 = _mm_set1_epi16(0x1F), m6 = _mm_set1_epi16(0x3F), top = _mm_set1_epi16(static_cast<short>(0xFF00));
  for (; i + 8 <= n; i += 8) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i r = _mm_srli_epi16(p, 11);
    const __m128i g = _mm_and_si128(_mm_srli_epi16(p, 5), m6);
    const __m128i b = _mm_and_si128(p, m5);
    // The top bits are repeated below: red 31 gives 248|7 = 255, and red 16 gives 128|4 = 132.
    const __m128i r8 = _mm_or_si128(_mm_slli_epi16(r, 3), _mm_srli_epi16(r, 2));
    const __m128i g8 = _mm_or_si128(_mm_slli_epi16(g, 2), _mm_srli_epi16(g, 4));
    const __m128i b8 = _mm_or_si128(_mm_slli_epi16(b, 3), _mm_srli_epi16(b, 2));
    const __m128i gb = _mm_or_si128(_mm_slli_epi16(g8, 8), b8);
    const __m128i xr = _mm_or_si128(top, r8);
    // Interleaving gb with xr per 16-bit lane makes each 32-bit pixel gb | xr << 16, that is 0xFF,
    // red, green, blue from the top byte down.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi16(gb, xr));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), _mm_unpackhi_epi16(gb, xr));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t p = src[i], r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
    dst[i] = 0xFF000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
  }
}

Surface::Surface(int w, int h)
    : w_(w), h_(h), px_(static_cast<size_t>(w) * h, 0), canvas_(std::make_unique<TCanvas>(this)) {}

void Surface::Fill(uint16_t value) {
  assert_blit_allowed();
  fill_run(px_.data(), px_.size(), value);
}

void Surface::FillRect(const TRect& r, uint16_t value) {
  assert_blit_allowed();
  int l = std::max(r.Left, 0), t = std::max(r.Top, 0);
  int rr = std::min(r.Right, w_), b = std::min(r.Bottom, h_);
  // A rect (-5, 10, 20, 500) on 640×480 clips to columns 0..19 and rows 10..479; an empty or
  // wholly outside rect stops here.
  if (l >= rr || t >= b) return;
  for (int y = t; y < b; ++y) fill_run(&at(l, y), static_cast<size_t>(rr - l), value);
}
