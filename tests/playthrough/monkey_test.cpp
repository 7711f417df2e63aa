// A monkey at the keyboard: random keys, mostly arrows and confirm, never Esc, drive the whole
// game from the launcher for a stretch of virtual time, through the program's own message
// loop. After every frame step and on every keyboard read the game's state must make sense,
// and memory must not grow. A few virtual minutes by default; for the long run:
//   LUMIETTA_MONKEY_MINUTES=60 build-test/tests/test_playthrough --gtest_filter='Monkey*'
// LUMIETTA_MONKEY_SEED picks another sequence of keys.
#include <gtest/gtest.h>
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMIETTA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(LUMIETTA_ASAN)
#include <sanitizer/allocator_interface.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/form.h"
#include "app/message_loop.h"
#include "media/test/test_platform.h"
#include "tests/support/maze_solver.h"

namespace {

long env_number(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// What the monkey may hold down, and how often it picks each.
struct Chord {
  int weight;
  std::vector<int> keys;
};
const std::vector<Chord> kChords = {
    {10, {VK_UP}},      {10, {VK_DOWN}},       {10, {VK_LEFT}},      {10, {VK_RIGHT}},
    {14, {VK_Z}},       {6, {VK_SPACE}},       {5, {VK_X}},          {2, {VK_RETURN}},
    {10, {}},           {2, {VK_E, VK_F}},     {1, {VK_E}},          {1, {VK_F}},
    {2, {VK_Z, VK_UP}}, {2, {VK_Z, VK_RIGHT}}, {2, {VK_X, VK_DOWN}}, {1, {VK_K}},
    {1, {VK_J}},        {1, {VK_H}},           {1, {VK_L}},          {1, {VK_NUMPAD8}},
    {1, {VK_NUMPAD2}},  {1, {VK_NUMPAD4}},     {1, {VK_NUMPAD6}},    {1, {VK_F2}},
};

// The monkey is random, but in a maze most of its keys are, on most tries, a step on the
// shortest way to the goal (else it would never see a stage past the first, nor a battle with
// power to fight).
class Monkey {
 public:
  explicit Monkey(unsigned seed) : rng_(seed) {
    std::vector<int> w;
    for (const Chord& c : kChords) w.push_back(c.weight);
    pick_ = std::discrete_distribution<size_t>(w.begin(), w.end());
  }

  // A new chord once the last one has been held long enough. Every read counts as at least a
  // millisecond, since a confirm wait reads the keys without the clock moving.
  void poll(TestPlatform& p, const Tlm1_form& f) {
    ++reads_;
    if (static_cast<int32_t>(p.now - hold_until_) < 0 && reads_ < hold_reads_) return;
    p.release_all();
    // Mostly taps of a frame or two, now and then a long hold, as when walking down a
    // corridor.
    const bool long_hold = std::bernoulli_distribution(0.25)(rng_);
    uint32_t ms = std::uniform_int_distribution<uint32_t>(long_hold ? 150 : 10, long_hold ? 800 : 120)(rng_);
    if (walking(f)) {
      // A new stage or a new try: this time the monkey walks well, or hardly at all.
      if (f.time_left > last_time_left_) skill_ = std::bernoulli_distribution(0.7)(rng_) ? 0.95 : 0.4;
      last_time_left_ = f.time_left;
      ms = 35;  // one frame's step, then look again
    }
    const std::vector<Facing> way =
        walking(f) && std::bernoulli_distribution(skill_)(rng_) ? solve_stage(f) : std::vector<Facing>{};
    if (!way.empty()) {
      p.press(direction_key(way.front()));
    } else if (on_opening(f) && std::bernoulli_distribution(0.5)(rng_)) {
      // A tap moves the title's cursor one entry: the monkey, like a person who has seen the
      // opening, often steps off it (else the twenty-second opening eats most of its minutes).
      p.press(VK_DOWN);
    } else {
      for (int vk : kChords[pick_(rng_)].keys) p.press(vk);
    }
    hold_until_ = p.now + ms;
    hold_reads_ = reads_ + ms;
  }

 private:
  std::mt19937 rng_;
  std::discrete_distribution<size_t> pick_;
  static bool walking(const Tlm1_form& f) { return f.game_mode == Mode::Maze && f.Timer1.Enabled(); }
  static bool on_opening(const Tlm1_form& f) {
    return f.game_mode == Mode::Title && f.Timer1.Enabled() && f.menu_pos == 0;
  }

  double skill_ = 0.5;
  int32_t last_time_left_ = 0;
  uint32_t hold_until_ = 0;
  long reads_ = 0, hold_reads_ = 0;
};

// Every present waits for the display's vertical blank, about 16 ms: the virtual clock moves
// as a real one would, and frame-paced scenes take their real length.
void vsync(TestPlatform& p) {
  static int seen = 0;
  if (p.presents < seen) seen = 0;
  p.now += 16 * static_cast<uint32_t>(p.presents - seen);
  seen = p.presents;
}

// Bytes the program holds on its heap (under AddressSanitizer, whose allocator malloc's own
// statistics know nothing of, from the sanitizer).
size_t heap_in_use() {
#if defined(__SANITIZE_ADDRESS__) || defined(LUMIETTA_ASAN)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// The test platform keeps a record of every sound started; that is the test's memory, not the
// game's, and it is dropped before the heap is measured.
void forget_test_records(TestAudio& audio) {
  audio.played = {};
  audio.music_opened = {};
}

// What must hold whenever the game can be looked at; empty when it does.
std::string broken_state(const Tlm1_form& f) {
  static const std::set<Mode> modes = {
      Mode::Title,           Mode::Maze,       Mode::StartChosen, Mode::OpeningChosen,
      Mode::EndChosen,       Mode::BattleTurn, Mode::HeroStrike,  Mode::HeroMessage,
      Mode::HeroMessageWait, Mode::BossStrike, Mode::BossMessage, Mode::BossMessageWait,
      Mode::BeatenMessage,   Mode::BeatenWait, Mode::BossFade,    Mode::DefeatLines,
      Mode::DefeatLinesWait, Mode::Ending,     Mode::EndingWait};
  if (!modes.count(f.game_mode)) return "game_mode " + std::to_string(static_cast<int32_t>(f.game_mode));
  if (f.menu_pos < 0 || f.menu_pos > 3) return "menu_pos " + std::to_string(f.menu_pos);
  if (f.cmd_pos < 0 || f.cmd_pos > 4) return "cmd_pos " + std::to_string(f.cmd_pos);
  if (f.hero_power < 0) return "hero_power " + std::to_string(f.hero_power);
  if (f.boss_life < 0) return "boss_life " + std::to_string(f.boss_life);
  return {};
}

TEST(Monkey, RandomKeysForMinutesOfVirtualTimeKeepTheGameSound) {
  const long minutes = env_number("LUMIETTA_MONKEY_MINUTES", 5);
  const unsigned seed = static_cast<unsigned>(env_number("LUMIETTA_MONKEY_SEED", 20240601));
  const uint64_t run_ms = static_cast<uint64_t>(minutes) * 60'000;
  TestPlatform platform;
  Monkey monkey(seed);
  std::string broken;
  long checks = 0;

  std::map<Mode, long> steps_in_mode;
  std::set<int32_t> stages_entered;
  long battles = 0, endings = 0;
  std::optional<Mode> last_mode;
  int runs = 0;
  uint64_t elapsed = 0;
  uint32_t last_now = platform.now;
  size_t heap_baseline = 0, heap_peak = 0;
  uint64_t next_sample = 60'000;
  // The first time a picture, a text size or a scene is shown, its caches fill: the heap is
  // compared only after the game has been round its stages, scenes and battles a few times.
  const uint64_t warm_up_ms = std::min<uint64_t>(20 * 60'000, run_ms / 2);

  while (elapsed < run_ms && broken.empty()) {
    // The program from its launcher: 起動, then the monkey, until the game is closed (END).
    ++runs;
    platform.poll_limit = platform.keyboard_reads + 5'000'000;
    auto form = std::make_unique<Tlm1_form>(platform);
    Tlm1_form& f = *form;
    platform.on_poll = [&](TestPlatform& p) {
      vsync(p);
      monkey.poll(p, f);
      ++checks;
      if (broken.empty()) broken = broken_state(f);
    };
    MessageLoop loop(f);
    loop.start();
    f.cfg_end_btClick();
    bool open = true;
    while (open && elapsed < run_ms) {
      // One step may take a scene's length, never for ever.
      platform.poll_limit = platform.keyboard_reads + 5'000'000;
      open = loop.run_once();
      vsync(platform);
      elapsed += platform.now - last_now;
      last_now = platform.now;
      ++steps_in_mode[f.game_mode];
      if (f.game_mode == Mode::Maze) stages_entered.insert(f.stage_no);
      if (f.game_mode != last_mode) {
        battles += f.game_mode == Mode::BattleTurn && last_mode == Mode::Title;  // the title's shortcut
        battles += f.game_mode == Mode::BattleTurn && last_mode == Mode::Maze;   // the fifth stage's clear
        endings += f.game_mode == Mode::Ending;
        last_mode = f.game_mode;
      }
      if (broken.empty()) broken = broken_state(f);
      if (broken.empty() && open && !f.Timer1.Enabled()) broken = "the frame timer was left stopped";
      if (!platform.messages.empty()) broken = "message: " + platform.messages.front();
      if (!broken.empty()) break;
      if (elapsed >= next_sample) {
        next_sample += 60'000;
        forget_test_records(platform.sound);
        const size_t heap = heap_in_use();
        if (elapsed <= warm_up_ms)
          heap_baseline = std::max(heap_baseline, heap);
        else
          heap_peak = std::max(heap_peak, heap);
      }
    }
    if (!open) loop.run();       // the program's end after END
    platform.on_poll = nullptr;  // it looks at this form, which goes now
    form.reset();
    forget_test_records(platform.sound);
    platform.sound.waves.clear();  // the next form registers its effects afresh
  }
  ASSERT_TRUE(broken.empty()) << broken << " after " << elapsed / 1000 << " s of virtual time (seed " << seed << ")";

  std::string modes;
  for (const auto& [m, n] : steps_in_mode)
    modes += " " + std::to_string(static_cast<int32_t>(m)) + ":" + std::to_string(n);
  std::printf(
      "monkey: %ld min virtual, seed %u, %d runs from the launcher, %ld checks, %zu stages entered, "
      "%ld battles, %ld endings\n        frame steps by mode%s\n        heap %zu KiB after warming up, peak %zu KiB "
      "after\n",
      minutes, seed, runs, checks, stages_entered.size(), battles, endings, modes.c_str(), heap_baseline / 1024,
      heap_peak / 1024);
  // Some 60,000 frames an hour: a leak of a few dozen bytes a frame passes a megabyte, while
  // caches filled late (the ending's text first shown after the warm-up) stay well below it.
  if (minutes >= 30)  // a short run has not warmed up
    EXPECT_LT(heap_peak, heap_baseline + (1u << 20)) << "memory grew while the game was played";
  EXPECT_GT(steps_in_mode[Mode::Maze], 0) << "the monkey never walked a maze";
}

}  // namespace
