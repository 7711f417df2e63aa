#pragma once
// Shared pieces of the drawing benchmarks: SDL surfaces in the game's 16-bit layout.
#include <SDL2/SDL.h>

#include <cstdint>

#include "media/picture.h"

// A 16-bit 5-6-5 SDL surface (640×480 unless told otherwise), freed by the caller.
inline SDL_Surface* sdl_565(int w = 640, int h = 480) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 16, SDL_PIXELFORMAT_RGB565);
}

// The picture's 16-bit pixels in an SDL surface of its own.
inline SDL_Surface* sdl_copy(const TPicture& p) {
  SDL_Surface* s = sdl_565(p.Width(), p.Height());
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = p.pixel565(x, y);
  return s;
}
