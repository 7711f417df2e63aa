#pragma once
// Row kernels of the sprite draws.
#include <cstdint>

// d[i] = s[i] except where s[i] is the key.
void copy_keyed(const uint16_t* s, uint16_t* d, int n, uint16_t key);
// Cross-fade of 5-6-5 pixels, per channel on 8-bit values with the bits at the top:
// out = (src × a + dst × (255 − a)) div 256, 0 < a < 255; keyed source pixels skipped.
void blend_row(const uint16_t* s, uint16_t* d, int n, int a, bool keyed, uint16_t key);
