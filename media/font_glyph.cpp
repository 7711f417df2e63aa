// One-bit glyph masks, rendered once per (pixel height, character) and kept.
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "media/errors.h"
#include "media/font.h"
#include "media/font_face.h"

namespace {

// The set pixels of an unblended rendering, cropped to their bounding box.
Glyph render_glyph(TTF_Font* font, char32_t code) {
  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
  g.advance = advance;
  SDL_Surface* s = TTF_RenderGlyph32_Solid(font, code, SDL_Color{255, 255, 255, 255});
  if (!s) return g;  // a character the face cannot draw takes its advance only
  // SDL_ttf shifts a glyph that reaches left of the pen so that it starts at column 0.
  const int pen_x = minx < 0 ? -minx : 0;
  int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
  const auto* base = static_cast<const uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (base[y * s->pitch + x]) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 >= 0) {
    g.left = x0 - pen_x;
    g.top = y0;
    g.width = x1 - x0 + 1;
    g.height = y1 - y0 + 1;
    g.mask.resize(static_cast<size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) g.mask[y * g.width + x] = base[(y0 + y) * s->pitch + x0 + x] ? 1 : 0;
  }
  SDL_FreeSurface(s);
  return g;
}

}  // namespace

const Glyph& font_glyph(int height_px, char32_t code) {
  static std::unordered_map<uint64_t, Glyph> cache;
  const uint64_t key = (static_cast<uint64_t>(height_px) << 32) | code;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  return cache.emplace(key, render_glyph(font_at(height_px), code)).first->second;
}

int font_line_height(int height_px) { return TTF_FontHeight(font_at(height_px)); }
