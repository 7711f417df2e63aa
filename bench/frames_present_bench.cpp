// What every frame adds on the real platform: presenting the 640×480 picture (the 16-bit
// pixels turned into the window's 32-bit texture and copied), measured under SDL's dummy
// video driver, where no vertical blank is waited for. Under a real display the copy goes to
// the graphics driver instead.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "media/sdl/sdl_platform.h"
#include "media/surface.h"

namespace {

// A new picture every frame (a corner pixel changes, so the comparison with the picture shown
// reads all of it), or the same picture again, which is compared and not sent.
void present_frames(benchmark::State& state, bool changing) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<SdlPlatform> platform;
  try {
    platform = std::make_unique<SdlPlatform>();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  Surface s;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) s.at(x, y) = static_cast<uint16_t>(x * 97 + y * 31);
  platform->set_window(WindowSetup{640, 480, "bench", false});
  for (auto _ : state) {
    if (changing) s.at(639, 479) ^= 1;
    platform->present(s.pixels(), 640, 480);
  }
}
void present_new_picture(benchmark::State& state) { present_frames(state, true); }
void present_same_picture(benchmark::State& state) { present_frames(state, false); }
BENCHMARK(present_new_picture)->Name("present/dummy video")->Unit(benchmark::kMicrosecond);
BENCHMARK(present_same_picture)->Name("present/dummy video, same picture")->Unit(benchmark::kMicrosecond);

}  // namespace
