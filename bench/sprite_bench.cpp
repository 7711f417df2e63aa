// Sprite draws: the keyed boss and the blended mist and boss, beside SDL2's blits.
#include <benchmark/benchmark.h>

#include "bench/bench_surfaces.h"
#include "media/sprite_list.h"

namespace {

// The program's own sprite when its data is built in; otherwise a picture of the same size.
SpriteItem sprite(const char* name, int w, int h, TColor key) {
  SpriteList list;
  list.load_form_data();
  // Returns a copy of the first built-in item whose name matches.
  for (auto& item : list.items())
    if (item->Name == name) return *item;
  SpriteItem item;
  item.Name = name;
  // The fallback picture is the key colour everywhere. Only the middle columns are painted, so a
  // sixth on each side stays see-through: for w = 133, 133 / 6 = 22, and columns 22 to 110 are
  // painted.
  std::vector<uint32_t> c(static_cast<size_t>(w) * h, key);
  for (int y = 0; y < h; ++y)
    for (int x = w / 6; x < w - w / 6; ++x) c[y * w + x] = rgb(x, y, x ^ y);
  item.Picture.set_pixels(w, h, std::move(c));
  item.Transparent = true;
  item.TransparentColor = key;
  return item;
}

// The size and key are used only when the program's data has no sprite of this name.
SpriteItem boss() { return sprite("ruzav0", 133, 129, 16711854); }
SpriteItem mist() { return sprite("mist2", 238, 169, 15035136); }

struct Ours {
  Surface s;
  SpriteList list;
  SpriteItem* item;
  // item points into this object's own list, which the sprite is added to after Initialize.
  explicit Ours(SpriteItem it) {
    list.Initialize();
    item = &list.add(std::move(it));
  }
};

struct Sdl {
  SDL_Surface* dst = sdl_565();
  SDL_Surface* src;
  // The source gets the item's key converted to 5-6-5. Below 255, surface blending and an alpha
  // modulation are switched on as well; at 255 the blit is a plain keyed copy.
  Sdl(const SpriteItem& item, int alpha) : src(sdl_copy(item.Picture)) {
    SDL_SetColorKey(src, SDL_TRUE, color_to_565(item.TransparentColor));
    if (alpha < 255) {
      SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceAlphaMod(src, static_cast<Uint8>(alpha));
    }
  }
  ~Sdl() {
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
  }
};

void draw_ours(benchmark::State& state) {
  Ours o(boss());
  for (auto _ : state) {
    o.list.Draw(*o.item, o.s, 140, 2, 0);
    benchmark::DoNotOptimize(o.s.pixels());
  }
}
BENCHMARK(draw_ours)->Name("DrawKeyed133x129/ours")->Unit(benchmark::kMicrosecond);

void draw_sdl(benchmark::State& state) {
  Sdl b(boss(), 255);
  for (auto _ : state) {
    // SDL_BlitSurface reads only x and y from the destination rect and takes the size from the
    // source.
    SDL_Rect r{140, 2, 0, 0};
    SDL_BlitSurface(b.src, nullptr, b.dst, &r);
    benchmark::DoNotOptimize(b.dst->pixels);
  }
}
BENCHMARK(draw_sdl)->Name("DrawKeyed133x129/sdl")->Unit(benchmark::kMicrosecond);

void mist_ours(benchmark::State& state) {
  Ours o(mist());
  // The grey fill gives the blend a colour other than black to mix with.
  o.s.Fill(0x39E7);
  for (auto _ : state) {
    // The 238×169 mist is stretched to 410×355, and its top lies 95 pixels above the surface.
    o.list.DrawBlended(*o.item, o.s, Rect(10, -95, 420, 260), 0, 160);
    benchmark::DoNotOptimize(o.s.pixels());
  }
}
BENCHMARK(mist_ours)->Name("BlendMist410x355a160/ours")->Unit(benchmark::kMicrosecond);

void mist_sdl(benchmark::State& state) {
  Sdl b(mist(), 160);
  SDL_FillRect(b.dst, nullptr, 0x39E7);
  for (auto _ : state) {
    // SDL_Rect is x, y, width, height, whereas Rect is left, top, right, bottom: 10 + 410 = 420
    // and −95 + 355 = 260, so both sides draw the same area.
    SDL_Rect r{10, -95, 410, 355};
    SDL_BlitScaled(b.src, nullptr, b.dst, &r);
    benchmark::DoNotOptimize(b.dst->pixels);
  }
}
BENCHMARK(mist_sdl)->Name("BlendMist410x355a160/sdl")->Unit(benchmark::kMicrosecond);

void fade_ours(benchmark::State& state) {
  Ours o(boss());
  o.s.Fill(0x39E7);
  for (auto _ : state) {
    // Unscaled 133×129 at (140, 2): 140 + 133 = 273 and 2 + 129 = 131. Alpha 250 is just under
    // 255, so the blended path is taken.
    o.list.DrawBlended(*o.item, o.s, Rect(140, 2, 273, 131), 0, 250);
    benchmark::DoNotOptimize(o.s.pixels());
  }
}
BENCHMARK(fade_ours)->Name("BlendBoss133x129a250/ours")->Unit(benchmark::kMicrosecond);

void fade_sdl(benchmark::State& state) {
  Sdl b(boss(), 250);
  SDL_FillRect(b.dst, nullptr, 0x39E7);
  for (auto _ : state) {
    SDL_Rect r{140, 2, 133, 129};
    SDL_BlitScaled(b.src, nullptr, b.dst, &r);
    benchmark::DoNotOptimize(b.dst->pixels);
  }
}
BENCHMARK(fade_sdl)->Name("BlendBoss133x129a250/sdl")->Unit(benchmark::kMicrosecond);

}  // namespace
