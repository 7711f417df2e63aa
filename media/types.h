#pragma once
// Small value types shared by the whole game: rectangles, colours, 16-bit pixels.
#include <cstdint>

// Colours as the game stores them: 0x00BBGGRR, red in the low byte.
using TColor = uint32_t;

constexpr TColor rgb(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int color_r(TColor c) { return c & 0xFF; }
constexpr int color_g(TColor c) { return (c >> 8) & 0xFF; }
constexpr int color_b(TColor c) { return (c >> 16) & 0xFF; }

// The surface's 16-bit layout is 5-6-5; 24-bit colours lose their low bits.
constexpr uint16_t color_to_565(TColor c) {
  return static_cast<uint16_t>(((color_r(c) >> 3) << 11) | ((color_g(c) >> 2) << 5) | (color_b(c) >> 3));
}
// Back to 24 bits with the channel's bits at the top of the byte (low bits zero).
constexpr TColor rgb565_to_color(uint16_t p) {
  return rgb(((p >> 11) & 0x1F) << 3, ((p >> 5) & 0x3F) << 2, (p & 0x1F) << 3);
}

// Rectangles are left, top, right, bottom; right and bottom are exclusive.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr bool operator==(const TRect&) const = default;
};
constexpr TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }
