// The whole game played as a person plays it, through the program's own message loop, from
// the launcher to the credits: every key a press of 80–300 ms given 200–400 ms after the
// screen showed what it answers, menus and the battle's cursor walked one tap at a time,
// the mazes walked by a player who has learnt them (a frame or two lost at most turns, a
// wrong branch now and then), the boss fought without the cursor trick. Over several seeds.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include "tests/battle/battle_plan.h"
#include "tests/support/fixture.h"
#include "tests/support/maze_players.h"
#include "tests/support/maze_solver.h"

namespace {

bool in_battle(Mode m) { return m >= Mode::BattleTurn && m <= Mode::DefeatLinesWait; }

class Person {
 public:
  Person(Tlm1_form& form, uint32_t seed) : f_(form), rng_(seed), seed_(seed) {}

  void poll(TestPlatform& p) {
    if (f_.game_mode == Mode::BattleTurn && !in_battle(last_mode_)) battle_power.push_back(f_.hero_power);
    last_mode_ = f_.game_mode;
    if (f_.game_mode == Mode::Maze && f_.Timer1.Enabled()) return walk(p);
    if (walker_) {  // the maze is over: let go of the arrows
      for (int vk : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT}) p.release(vk);
      walker_.reset();
    }
    if (f_.game_mode == Mode::EndingWait) saw_credits = true;
    answer(p);
  }

  bool saw_credits = false;
  std::vector<int> battle_power;  // the power each fight began with
  int walks = 0, taps = 0;

 private:
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // What the screen asks of the player now: the key to tap, 0 to watch.
  int wanted_key() {
    if (!f_.Timer1.Enabled()) return VK_Z;  // a scene or a stage screen waits for a confirm
    switch (f_.game_mode) {
      case Mode::Title: {  // START; after a lost game, CONTINUE
        const int target = f_.cont_stage > 0 ? 2 : 1;
        return f_.menu_pos < target ? VK_DOWN : f_.menu_pos > target ? VK_UP : VK_Z;
      }
      case Mode::BattleTurn: {
        const int target = plain_command(f_.boss_turn, f_.slept);
        return f_.cmd_pos < target ? VK_DOWN : f_.cmd_pos > target ? VK_UP : VK_Z;
      }
      case Mode::HeroMessageWait:
      case Mode::BossMessageWait:
      case Mode::BeatenWait:
      case Mode::DefeatLinesWait:
      case Mode::EndingWait: return VK_Z;  // the cursor stays where it is
      default: return 0;
    }
  }

  // The screen as the player tells one situation from the next: inside a blocking scene the
  // picture itself (it stands still once the text is out), elsewhere what the frames show.
  long situation(const TestPlatform& p) const {
    if (!f_.Timer1.Enabled()) return 1'000'000L + p.presents;
    return static_cast<int>(f_.game_mode) * 100L + f_.menu_pos * 10 + f_.cmd_pos;
  }

  void answer(TestPlatform& p) {
    // On a real machine every frame waits for the display (about 16 ms) before the next poll;
    // here some frames read no clock at all, and time must still go by for the player.
    if (f_.Timer1.Enabled() && p.now == last_poll_) p.advance(16);
    last_poll_ = p.now;
    const long now_seen = situation(p);
    if (now_seen != seen_) {
      seen_ = now_seen;
      seen_at_ = p.now;
      acted_ = false;
    }
    if (!p.script.empty()) return;  // a finger is still on its way
    // A blocking screen is read once its text has stopped coming.
    if (!f_.Timer1.Enabled() && !p.present_ticks.empty() && static_cast<int32_t>(p.now - p.present_ticks.back()) < 120)
      return;
    const int vk = wanted_key();
    if (vk == 0) return;
    // The first press comes a reaction after the screen changed; if nothing happens, the
    // player presses again after a while.
    const uint32_t react = static_cast<uint32_t>(between(200, 400));
    if (acted_ && static_cast<int32_t>(p.now - last_release_) < 700) return;
    const uint32_t at = acted_ ? p.now : std::max(p.now, seen_at_ + react);
    const uint32_t hold = static_cast<uint32_t>(between(80, 300));
    p.tap(vk, at, hold);
    last_release_ = at + hold;
    acted_ = true;
    ++taps;
  }

  void walk(TestPlatform& p) {
    if (!walker_ || walker_stage_ != f_.stage_no || walker_entry_ != f_.time_left + 1) {
      // A new walk: the stage as the player has learnt it.
      std::vector<int> codes(static_cast<size_t>(f_.map_w) * f_.map_h);
      for (int y = 0; y < f_.map_h; ++y)
        for (int x = 0; x < f_.map_w; ++x) codes[static_cast<size_t>(y) * f_.map_w + x] = f_.map_cell[x][y];
      const TileSense sense{f_.floor_a, f_.floor_b, f_.map_cell[f_.goal_x][f_.goal_y]};
      HumanLimits limits;
      limits.frame_ms = 31;  // this platform's maze frame: the 30 ms pace and an instant present
      walker_ = std::make_unique<RouteKnowingPlayer>(codes, f_.map_w, f_.map_h, f_.goal_x, f_.goal_y, sense, limits,
                                                     seed_ * 31 + static_cast<uint32_t>(walks));
      walker_stage_ = f_.stage_no;
      ++walks;
    }
    walker_entry_ = f_.time_left;  // the next frame's poll sees one less
    MazeView v;
    v.x = f_.hero_x;
    v.y = f_.hero_y;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 5; ++col) {
        const int x = v.x - 2 + col, y = v.y - 2 + row;
        v.code[row][col] = x < 0 || y < 0 || x >= f_.map_w || y >= f_.map_h ? -1 : f_.map_cell[x][y];
      }
    const int dir = walker_->key(v);
    for (int vk : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT})
      if (!dir || vk != direction_key(static_cast<Facing>(dir))) p.release(vk);
    if (dir) p.press(direction_key(static_cast<Facing>(dir)));
  }

  Tlm1_form& f_;
  std::mt19937 rng_;
  uint32_t seed_;
  long seen_ = -1;
  uint32_t seen_at_ = 0, last_release_ = 0, last_poll_ = 0;
  bool acted_ = false;
  Mode last_mode_ = Mode::Title;
  std::unique_ptr<MazePlayer> walker_;
  int walker_stage_ = 0, walker_entry_ = 0;
};

class HumanGameTest : public GameTest {};

TEST_F(HumanGameTest, APersonWithHumanHandsPlaysFromTheLauncherToTheCreditsWithoutTheCursorTrick) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    platform.script.clear();
    platform.release_all();
    platform.on_poll = nullptr;  // the last person's hands are gone: the new form's first read is nobody's
    SetUp();                     // a fresh game for every person
    Person person(*form, seed);
    platform.poll_limit = 60'000'000;
    play_from_launcher([&](TestPlatform& p) { person.poll(p); },
                       [&] { return person.saw_credits && form->game_mode == Mode::Title && form->Timer1.Enabled(); });
    ASSERT_FALSE(person.battle_power.empty());
    EXPECT_GE(person.battle_power.back(), 200) << "the fifth stage as walked by a person who has learnt it";
    EXPECT_EQ(person.battle_power.size(), 1u) << "the boss beaten at the first try";
    EXPECT_EQ(person.walks, 5) << "every stage cleared at the first try";
    std::printf("seed %u: %d walks, %d taps, power for the boss %d\n", seed, person.walks, person.taps,
                person.battle_power.back());
  }
}

}  // namespace
