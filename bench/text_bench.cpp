// A two-character piece at 14 points, as the message reveal draws it every frame.
#include <benchmark/benchmark.h>

#include <SDL2/SDL_ttf.h>

#include "bench/bench_surfaces.h"
#include "media/cp932.h"
#include "media/font.h"
#include "media/surface.h"

namespace {

void text_ours(benchmark::State& state) {
  Surface s;
  TCanvas& c = s.Canvas();
  c.Font.SetSize(14);
  c.Font.Color = rgb(255, 255, 255);
  c.SetBkMode(TRANSPARENT);
  const std::string piece = sj("勇者");
  // The first draw lies outside the timing, so only later draws, with their glyphs already cached,
  // are measured.
  c.TextOut(100, 100, piece);  // glyphs cached, as after the first frame
  for (auto _ : state) {
    c.TextOut(100, 100, piece);
    benchmark::DoNotOptimize(s.pixels());
  }
}
BENCHMARK(text_ours)->Name("TextOut2ch14pt/ours")->Unit(benchmark::kMicrosecond);

void text_sdl(benchmark::State& state) {
  SDL_Surface* dst = sdl_565();
  // TTF is initialised only if it is not running already.
  if (!TTF_WasInit()) TTF_Init();
  // The same font file the game uses, opened at size 19.
  TTF_Font* font = TTF_OpenFont(font_file().c_str(), 19);
  SDL_Rect at{100, 100, 0, 0};
  for (auto _ : state) {
    // SDL_ttf renders, blits and frees a new surface on every iteration, so each frame pays for
    // rasterising both characters.
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "勇者", SDL_Color{255, 255, 255, 255});
    SDL_Rect r = at;
    SDL_BlitSurface(text, nullptr, dst, &r);
    SDL_FreeSurface(text);
    benchmark::DoNotOptimize(dst->pixels);
  }
  TTF_CloseFont(font);
  SDL_FreeSurface(dst);
}
BENCHMARK(text_sdl)->Name("TextOut2ch14pt/sdl")->Unit(benchmark::kMicrosecond);

}  // namespace
