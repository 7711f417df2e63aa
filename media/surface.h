#pragma once
// The 640×480 RGB565 back surface and its canvas. Everything the game shows is drawn here
// and presented by Screen1.Flip; the surface keeps its content between presents.
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "media/picture.h"
#include "media/types.h"

class Surface;

// Text background modes, as the game's canvas knows them.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

struct TFont {
  // Size in points at 96 dpi: pixel height = round(points × 96 / 72) (14 → 19, 16 → 21, 24 → 32).
  void SetSize(int points);
  // Height in pixels directly (the form's 12-pixel font).
  void SetHeight(int pixels) { height_px = pixels; }
  int Height() const { return height_px; }
  TColor Color = rgb(0, 0, 0);
  int height_px = 16;
};

// The text and picture canvas of a surface. Opening happens implicitly on the first
// operation after creation or after Release; while open, sprite draws and fills on the
// surface are a programming error.
class TCanvas {
 public:
  explicit TCanvas(Surface* surface);  // nullptr: a canvas that only measures text

  TFont Font;

  // CP932 text with its top-left corner at (x, y), clipped to the surface.
  void TextOut(int x, int y, std::string_view cp932);
  // Width in pixels of the CP932 text in the current font.
  int TextWidth(std::string_view cp932);
  // Previous mode returned; TRANSPARENT draws glyphs only, OPAQUE fills the text cell white.
  int SetBkMode(int mode);
  int BkMode() const { return bk_mode_; }

  // The whole picture at (x, y), unscaled, clipped.
  void Draw(int x, int y, const TPicture& picture);
  // src_rect of the picture scaled (nearest) into dst.
  void CopyRect(const TRect& dst, const TPicture& src, const TRect& src_rect);
  // One pixel, converted to 16 bits; outside the surface nothing happens.
  void SetPixel(int x, int y, TColor color);
  TColor GetPixel(int x, int y) const;

  void Release();
  bool IsOpen() const { return open_; }

 private:
  void open();
  Surface* surface_;
  bool open_ = false;
  int bk_mode_ = OPAQUE;
};

// What a present uploads: each channel widened with its top bits repeated below, so full
// green (63) becomes 255 and black stays 0; the unused top byte is 0xFF.
void rgb565_to_xrgb8888(const uint16_t* src, uint32_t* dst, size_t n);

class Surface {
 public:
  Surface(int w = 640, int h = 480);
  int Width() const { return w_; }
  int Height() const { return h_; }

  void Fill(uint16_t value);
  // Clipped to the surface; right and bottom exclusive.
  void FillRect(const TRect& r, uint16_t value);
  TCanvas& Canvas() { return *canvas_; }

  uint16_t* pixels() { return px_.data(); }
  const uint16_t* pixels() const { return px_.data(); }
  uint16_t pixel(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  uint16_t& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }

  // Debug check: blitter operations must not run while the canvas is open.
  void assert_blit_allowed() const { assert(!canvas_->IsOpen() && "canvas still open: Release it first"); }

 private:
  int w_, h_;
  std::vector<uint16_t> px_;
  std::unique_ptr<TCanvas> canvas_;
};
