// The canvas's text: font, background mode and the open/release cycle of its access.
#include <algorithm>

#include "media/font.h"
#include "media/surface.h"

// Converts points to pixels at 96 dpi, rounding half up (36 is half of 72). For example, 10 points
// gives (960 + 36) / 72 = 13. Zero or negative sizes become 1 pixel.
void TFont::SetSize(int points) { height_px = std::max(1, (points * 96 + 36) / 72); }

TCanvas::TCanvas(Surface* surface) : surface_(surface) {}

// Opening selects the white solid brush again, so every run of canvas operations starts with
// an opaque text background until SetBkMode says otherwise.
void TCanvas::open() {
  // Opening again while already open changes nothing. Without a surface the canvas never opens.
  if (open_ || !surface_) return;
  open_ = true;
  bk_mode_ = OPAQUE;
}

// Release only clears the flag, so the next operation's open() resets the background to opaque.
void TCanvas::Release() { open_ = false; }

int TCanvas::SetBkMode(int mode) {
  open();
  int previous = bk_mode_;
  // Any other mode leaves the current mode as it is but still returns it.
  if (mode == TRANSPARENT || mode == OPAQUE) bk_mode_ = mode;
  return previous;
}

namespace {

int width_of(const std::vector<char32_t>& chars, int height_px) {
  int w = 0;
  for (char32_t c : chars) w += font_glyph(height_px, c).advance;
  return w;
}

// The rectangle is clamped to the surface. An empty height simply runs no rows.
void fill_clipped(Surface& s, int64_t l, int64_t t, int64_t r, int64_t b, uint16_t value) {
  l = std::max<int64_t>(l, 0);
  t = std::max<int64_t>(t, 0);
  r = std::min<int64_t>(r, s.Width());
  b = std::min<int64_t>(b, s.Height());
  if (l >= r) return;
  for (int64_t y = t; y < b; ++y) std::fill(&s.at(l, y), &s.at(l, y) + (r - l), value);
}

void draw_glyph(Surface& s, const Glyph& g, int64_t x, int64_t y, uint16_t value) {
  const int64_t gx = x + g.left, gy = y + g.top;
  // c0..c1 and r0..r1 are the glyph's mask columns and rows that fall on the surface.
  const int64_t c0 = std::max<int64_t>(0, -gx), c1 = std::min<int64_t>(g.width, s.Width() - gx);
  const int64_t r0 = std::max<int64_t>(0, -gy), r1 = std::min<int64_t>(g.height, s.Height() - gy);
  for (int64_t r = r0; r < r1; ++r) {
    const uint8_t* m = &g.mask[static_cast<size_t>(r) * g.width];
    uint16_t* d = s.pixels() + (gy + r) * s.Width() + gx;
    for (int64_t c = c0; c < c1; ++c)
      if (m[c]) d[c] = value;
  }
}

}  // namespace

int TCanvas::TextWidth(std::string_view cp932) {
  open();
  // The buffer is kept between calls so that per-frame text does not allocate.
  static std::vector<char32_t> chars;
  cp932_chars(cp932, chars);
  return width_of(chars, Font.height_px);
}

void TCanvas::TextOut(int x, int y, std::string_view cp932) {
  open();
  if (!surface_) return;
  static std::vector<char32_t> chars;
  cp932_chars(cp932, chars);
  const int h = Font.height_px;
  // The white cell spans the summed advances and one line height, and is drawn before the glyphs.
  if (bk_mode_ == OPAQUE)
    fill_clipped(*surface_, x, y, int64_t{x} + width_of(chars, h), int64_t{y} + font_line_height(h), 0xFFFF);
  const uint16_t value = color_to_565(Font.Color);
  int64_t pen = x;
  for (char32_t c : chars) {
    // Characters that start past the right edge are not drawn.
    if (pen >= surface_->Width()) break;
    const Glyph& g = font_glyph(h, c);
    if (!g.mask.empty()) draw_glyph(*surface_, g, pen, y, value);
    pen += g.advance;
  }
}
