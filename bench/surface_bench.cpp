// Fills and the conversion that every present uploads, beside SDL2.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench/bench_surfaces.h"
#include "media/surface.h"

namespace {

void fill_ours(benchmark::State& state) {
  // A whole 640×480 surface is cleared on each iteration.
  Surface s;
  for (auto _ : state) {
    s.Fill(0);
    benchmark::DoNotOptimize(s.pixels());
  }
}
BENCHMARK(fill_ours)->Name("Fill/ours")->Unit(benchmark::kMicrosecond);

void fill_sdl(benchmark::State& state) {
  SDL_Surface* s = sdl_565();
  for (auto _ : state) {
    SDL_FillRect(s, nullptr, 0);
    benchmark::DoNotOptimize(s->pixels);
  }
  SDL_FreeSurface(s);
}
BENCHMARK(fill_sdl)->Name("Fill/sdl")->Unit(benchmark::kMicrosecond);

void fill_rect_ours(benchmark::State& state) {
  Surface s;
  for (auto _ : state) {
    // The same strip as the SDL rect below: its width of 165 is 639 − 474.
    s.FillRect(Rect(474, 0, 639, 270), 0);
    benchmark::DoNotOptimize(s.pixels());
  }
}
BENCHMARK(fill_rect_ours)->Name("FillRect/ours")->Unit(benchmark::kMicrosecond);

void fill_rect_sdl(benchmark::State& state) {
  SDL_Surface* s = sdl_565();
  SDL_Rect r{474, 0, 165, 270};
  for (auto _ : state) {
    SDL_FillRect(s, &r, 0);
    benchmark::DoNotOptimize(s->pixels);
  }
  SDL_FreeSurface(s);
}
BENCHMARK(fill_rect_sdl)->Name("FillRect/sdl")->Unit(benchmark::kMicrosecond);

// Each index times a fixed odd constant, shifted right by 7 and cut to 16 bits. The values change
// from pixel to pixel instead of forming one flat colour that a conversion could pass through
// cheaply.
std::vector<uint16_t> picture_like_frame() {
  std::vector<uint16_t> px(640 * 480);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
  return px;
}

void to_xrgb_ours(benchmark::State& state) {
  const std::vector<uint16_t> src = picture_like_frame();
  std::vector<uint32_t> dst(640 * 480);
  for (auto _ : state) {
    rgb565_to_xrgb8888(src.data(), dst.data(), src.size());
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(to_xrgb_ours)->Name("ToXRGB8888/ours")->Unit(benchmark::kMicrosecond);

// The 64 K-entry table the present used first, for comparison.
void to_xrgb_table(benchmark::State& state) {
  // Filled by running the same conversion one pixel at a time, so the entries match
  // rgb565_to_xrgb8888. The filling happens outside the timed loop.
  static std::array<uint32_t, 65536> table;
  for (uint32_t p = 0; p < 65536; ++p) {
    const uint16_t v = static_cast<uint16_t>(p);
    rgb565_to_xrgb8888(&v, &table[p], 1);
  }
  const std::vector<uint16_t> src = picture_like_frame();
  std::vector<uint32_t> dst(640 * 480);
  for (auto _ : state) {
    // One table lookup per pixel, in place of the arithmetic.
    for (size_t i = 0; i < src.size(); ++i) dst[i] = table[src[i]];
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(to_xrgb_table)->Name("ToXRGB8888 by table/ours")->Unit(benchmark::kMicrosecond);

void to_xrgb_sdl(benchmark::State& state) {
  const std::vector<uint16_t> src = picture_like_frame();
  std::vector<uint32_t> dst(640 * 480);
  for (auto _ : state) {
    // The row pitches are given in bytes: 640 × 2 for the 16-bit source and 640 × 4 for the 32-bit
    // destination.
    SDL_ConvertPixels(640, 480, SDL_PIXELFORMAT_RGB565, src.data(), 640 * 2, SDL_PIXELFORMAT_XRGB8888, dst.data(),
                      640 * 4);
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(to_xrgb_sdl)->Name("ToXRGB8888/sdl")->Unit(benchmark::kMicrosecond);

}  // namespace
