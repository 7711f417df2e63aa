// Row kernels of the sprite draws, eight pixels at a time where the processor allows.
#include "media/sprite_list_kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Each 565 channel is widened to 8 bits with its low bits zero, weighted by a and 255 - a, and
// divided by 256; at a = 255 a red of 248 comes out 240.
inline uint16_t blend_pixel(uint16_t s, uint16_t d, int a) {
  const int b = 255 - a;
  const int r = ((((s >> 8) & 0xF8) * a + ((d >> 8) & 0xF8) * b) >> 8) & 0xF8;
  const int g = ((((s >> 3) & 0xFC) * a + ((d >> 3) & 0xFC) * b) >> 8) & 0xFC;
  const int bl = ((((s << 3) & 0xF8) * a + ((d << 3) & 0xF8) * b) >> 8) & 0xF8;
  return static_cast<uint16_t>((r << 8) | (g << 3) | (bl >> 3));
}

}  // namespace

// Destination pixels under a source pixel equal to the key stay as they were; n = 0 writes
// nothing.
void copy_keyed(const uint16_t* s, uint16_t* d, int n, uint16_t key) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  // Eight pixels per pass, with unaligned loads and stores, so any row address works.
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    // Lanes where the source equals the key become all ones and keep the destination; the others
    // take the source.
    const __m128i hole = _mm_cmpeq_epi16(sv, k);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                     _mm_or_si128(_mm_and_si128(hole, dv), _mm_andnot_si128(hole, sv)));
  }
#endif
  // Finishes the pixels left after the last group of eight, or the whole row without SSE2.
  for (; i < n; ++i)
    if (s[i] != key) d[i] = s[i];
}

// Same arithmetic as blend_pixel, lane by lane, so the vector part and the tail give identical
// pixels.
void blend_row(const uint16_t* s, uint16_t* d, int n, int a, bool keyed, uint16_t key) {
  int i = 0;
#if defined(__SSE2__)
  // Every product and sum stays below 255 × 255, so 16-bit lanes hold them exactly.
  const __m128i av = _mm_set1_epi16(static_cast<short>(a)), bv = _mm_set1_epi16(static_cast<short>(255 - a));
  const __m128i m5 = _mm_set1_epi16(0xF8), m6 = _mm_set1_epi16(0xFC);
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  // All ones only when keyed: unkeyed rows get an all-zero hole mask and every lane takes the
  // blend.
  const __m128i use_key = _mm_set1_epi16(keyed ? -1 : 0);
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i sr = _mm_and_si128(_mm_srli_epi16(sv, 8), m5), dr = _mm_and_si128(_mm_srli_epi16(dv, 8), m5);
    const __m128i sg = _mm_and_si128(_mm_srli_epi16(sv, 3), m6), dg = _mm_and_si128(_mm_srli_epi16(dv, 3), m6);
    const __m128i sb = _mm_and_si128(_mm_slli_epi16(sv, 3), m5), db = _mm_and_si128(_mm_slli_epi16(dv, 3), m5);
    // Logical shifts keep the unsigned sums, up to 248 × 255, from being read as negative.
    const __m128i r = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(sr, av), _mm_mullo_epi16(dr, bv)), 8);
    const __m128i g = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(sg, av), _mm_mullo_epi16(dg, bv)), 8);
    const __m128i b = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(sb, av), _mm_mullo_epi16(db, bv)), 8);
    const __m128i out =
        _mm_or_si128(_mm_or_si128(_mm_slli_epi16(_mm_and_si128(r, m5), 8), _mm_slli_epi16(_mm_and_si128(g, m6), 3)),
                     _mm_srli_epi16(_mm_and_si128(b, m5), 3));
    // The key is matched on the unblended source pixel, as in the scalar tail.
    const __m128i hole = _mm_and_si128(use_key, _mm_cmpeq_epi16(sv, k));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                     _mm_or_si128(_mm_and_si128(hole, dv), _mm_andnot_si128(hole, out)));
  }
#endif
  // The tail blends only the pixels the vector loop did not reach.
  for (; i < n; ++i)
    if (!keyed || s[i] != key) d[i] = blend_pixel(s[i], d[i], a);
}
