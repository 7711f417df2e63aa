// One frame of each screen of the game: the drawing routines the frame step runs, called
// directly on the test platform, so that the paces the game waits out (75 ms a title frame,
// 30 ms a maze frame, the battle's ticks) and the vertical blank are not counted.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/form.h"
#include "media/test/test_platform.h"
#include "story/scene_play.h"

namespace {

// The form as after the start button: pictures loaded, the play surface open. Run from the
// repository root, where pic/, map/ and bgm/ are.
struct Game {
  TestPlatform platform;
  Tlm1_form form{platform};
  Game() {
    form.FormCreate();
    form.Screen1.Initialize();
    form.surface_open = true;
  }
};

void title_frame(benchmark::State& state) {
  Game g;
  g.form.game_mode = Mode::Title;
  g.form.menu_pos = 1;
  for (auto _ : state) g.form.title_draw();
}
BENCHMARK(title_frame)->Name("frame/title")->Unit(benchmark::kMicrosecond);

// Stage 3 with the river in view: its flowing tiles are the costliest cells.
void maze_frame(benchmark::State& state) {
  Game g;
  Tlm1_form& f = g.form;
  f.stage_no = 3;
  g.platform.press(VK_Z);  // through the stage start screen
  f.stage_start();
  g.platform.release_all();
  for (int x = 0; x < f.map_w; ++x)
    for (int y = 0; y < f.map_h; ++y)
      if (f.map_cell[x][y] == 21) f.hero_x = x, f.hero_y = y;
  for (auto _ : state) {
    f.maze_draw();
    f.time_tick();
    if (f.time_left < 10) f.time_left = 270;  // never the game over screen
  }
}
BENCHMARK(maze_frame)->Name("frame/maze")->Unit(benchmark::kMicrosecond);

// The player's turn: the whole battle screen with the command list, the boss breathing.
void battle_frame(benchmark::State& state) {
  Game g;
  g.form.time_left = 300;
  g.form.battle_begin();
  for (auto _ : state) g.form.battle_idle();
}
BENCHMARK(battle_frame)->Name("frame/battle (mode 5)")->Unit(benchmark::kMicrosecond);

// The mist at its largest, s = 40.
void mist_frame(benchmark::State& state) {
  Game g;
  g.form.battle_begin();
  g.form.boss_move = 4;
  g.form.mist_size = 40;
  for (auto _ : state) g.form.draw_mist();
}
BENCHMARK(mist_frame)->Name("frame/mist s=40")->Unit(benchmark::kMicrosecond);

// The beaten boss half faded. The clock stands still, so the strength stays where it is.
void fade_frame(benchmark::State& state) {
  Game g;
  g.form.battle_begin();
  g.platform.tick_per_call = 0;
  g.form.game_mode = Mode::BossFade;
  g.form.fade_alpha = 120;
  for (auto _ : state) {
    g.form.boss_fade();
    g.form.fade_alpha = 120;
    g.form.game_mode = Mode::BossFade;
  }
}
BENCHMARK(fade_frame)->Name("frame/fade")->Unit(benchmark::kMicrosecond);

// The ending: the current character drawn again, Reza below the text.
void ending_frame(benchmark::State& state) {
  Game g;
  g.form.ending_scene();
  g.platform.tick_per_call = 0;
  for (auto _ : state) {
    g.form.ending_step();
    g.form.draw_ending_boss();
  }
}
BENCHMARK(ending_frame)->Name("frame/ending")->Unit(benchmark::kMicrosecond);

// The block of a request scene with the most characters.
const story::Block& longest_block(const story::Scene& scene) {
  auto chars = [&](const story::Block& b) {
    size_t n = 0;
    for (int i = b.first; i < b.first + b.count; ++i) n += std::string_view(scene.lines[i]).size();
    return n;
  };
  return *std::max_element(scene.blocks.begin(), scene.blocks.end(),
                           [&](const story::Block& a, const story::Block& b) { return chars(a) < chars(b); });
}

// A text block revealed: every step of type_lines, each piece drawn and presented, without
// the 30 ms character wait, and without the confirm and the fixed pause that close the block
// (the pause is a counted loop that no clock can cut short: see frame/type_lines below).
void text_block(benchmark::State& state) {
  Game g;
  Tlm1_form& f = g.form;
  const story::Scene& scene = story::request_script(1);
  story::write_slots(f, scene.lines);
  const story::Block& block = longest_block(scene);
  int64_t steps = 0;
  for (auto _ : state) {
    f.line_y = 270;
    for (int i = 0; i < block.count; ++i) {
      const std::string& s = f.script_line.at(block.first + i);
      for (size_t k = 0; k < s.size() / 2 + 1; ++k) {
        const std::string piece = 2 * k < s.size() ? s.substr(2 * k, 2) : std::string();
        f.draw_text(30 + 18 * static_cast<int>(k), f.line_y, piece, 14, block.color);
        f.canvas().Release();
        f.Screen1.Flip();
        ++steps;
      }
      f.line_y += 24;
    }
  }
  state.counters["steps"] = benchmark::Counter(static_cast<double>(steps) / state.iterations());
  state.SetItemsProcessed(steps);
}
BENCHMARK(text_block)->Name("frame/text block")->Unit(benchmark::kMicrosecond);

// The same block through type_lines itself, the waits cut by a clock that jumps 1 s a read
// and the confirm held: what is left over the block above is the closing fixed pause.
void type_lines_whole(benchmark::State& state) {
  Game g;
  Tlm1_form& f = g.form;
  const story::Scene& scene = story::request_script(1);
  story::write_slots(f, scene.lines);
  const story::Block& block = longest_block(scene);
  g.platform.tick_per_call = 1000;
  g.platform.press(VK_Z);
  for (auto _ : state) {
    f.first_line = block.first;
    f.line_count = block.count;
    f.line_color = block.color;
    f.line_x = 30;
    f.line_y = 270;
    f.type_lines();
  }
}
BENCHMARK(type_lines_whole)->Name("frame/type_lines")->Unit(benchmark::kMillisecond);

void spin_pause(benchmark::State& state) {
  Game g;
  for (auto _ : state) g.form.spin_pause();
}
BENCHMARK(spin_pause)->Name("wait/spin_pause")->Unit(benchmark::kMillisecond);

}  // namespace
