// Fills and the conversion that every present uploads, beside SDL2.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench/bench_surfaces.h"
#include "media/surface.h"

namespace {

void fill_ours(benchmark::State& state) {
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

// The present's conversion: a 64 K-entry table with each channel's top bits repeated below.
const std::array<uint32_t, 65536>& xrgb_table() {
  static const std::array<uint32_t, 65536> table = [] {
    std::array<uint32_t, 65536> t{};
    for (uint32_t p = 0; p < 65536; ++p) {
      uint32_t r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
      t[p] = 0xFF000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
    }
    return t;
  }();
  return table;
}

std::vector<uint16_t> picture_like_frame() {
  std::vector<uint16_t> px(640 * 480);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
  return px;
}

void to_xrgb_ours(benchmark::State& state) {
  const std::vector<uint16_t> src = picture_like_frame();
  std::vector<uint32_t> dst(640 * 480);
  const auto& table = xrgb_table();
  for (auto _ : state) {
    for (size_t i = 0; i < src.size(); ++i) dst[i] = table[src[i]];
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(to_xrgb_ours)->Name("ToXRGB8888/ours")->Unit(benchmark::kMicrosecond);

void to_xrgb_sdl(benchmark::State& state) {
  const std::vector<uint16_t> src = picture_like_frame();
  std::vector<uint32_t> dst(640 * 480);
  for (auto _ : state) {
    SDL_ConvertPixels(640, 480, SDL_PIXELFORMAT_RGB565, src.data(), 640 * 2, SDL_PIXELFORMAT_XRGB8888, dst.data(), 640 * 4);
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(to_xrgb_sdl)->Name("ToXRGB8888/sdl")->Unit(benchmark::kMicrosecond);

}  // namespace
