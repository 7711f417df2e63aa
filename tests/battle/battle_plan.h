#pragma once
// The best way through the boss battle, found by search over its rules: the order of
// commands that beats the boss with the most power left (and, among those, the fewest
// exchanges). With the cursor trick the cursor is put on "ライト君" for the confirm before
// the boss's fifth move, so the mist never lands; without it only the flash itself, chosen
// as the hero's command, dazzles him.
#include <map>
#include <tuple>
#include <vector>

#include "app/game_codes.h"

struct BattlePlan {
  int power_left = -1;        // -1: the boss cannot be beaten from here
  std::vector<int> commands;  // cursor positions of the hero's commands, in order
};

namespace battle_plan_detail {

struct State {
  int life, power, turn;
  bool slept;
  auto key() const { return std::make_tuple(life, power, turn, slept); }
};

// One exchange: the hero's command, then (unless the boss is down) the boss's move.
inline State exchange(State s, int row, bool cursor_trick) {
  const Command command = static_cast<Command>(row);
  int guard = 20, damage = 0;
  if (command == Command::Punch) damage = 20;
  if (command == Command::Kick) damage = 40, guard = 0;
  if (command == Command::Guard) guard = 40;
  if (command == Command::Nap) damage = s.slept ? 0 : 100;
  s.slept = s.slept || command == Command::Nap;
  s.life = s.life - damage < 1 ? 0 : s.life - damage;
  if (s.life == 0) return s;
  const bool dazzled = cursor_trick || command == Command::Flash;
  int base = s.turn <= 2 ? 50 : s.turn == 3 || dazzled ? 0 : 100;
  s.power -= base - (guard < base ? guard : base);
  if (s.power < 1) s.power = 0;
  s.turn = (s.turn + 1) % 5;
  return s;
}

struct Best {
  int power = -1, exchanges = 0, command = -1;
};

class Planner {
 public:
  explicit Planner(bool cursor_trick) : trick_(cursor_trick) {}
  // The state graph has no cycles: every fifth exchange the boss strikes and the power falls.
  Best solve(const State& s) {
    if (auto it = memo_.find(s.key()); it != memo_.end()) return it->second;
    Best best;
    for (int c = 0; c < 5; ++c) {
      State next = exchange(s, c, trick_);
      Best here;
      if (next.life == 0) {
        here = {next.power, 1, c};
      } else if (next.power > 0) {
        Best rest = solve(next);
        if (rest.power < 0) continue;
        here = {rest.power, rest.exchanges + 1, c};
      } else {
        continue;  // the hero falls
      }
      if (here.power > best.power || (here.power == best.power && here.exchanges < best.exchanges)) best = here;
    }
    memo_[s.key()] = best;
    return best;
  }

 private:
  bool trick_;
  std::map<std::tuple<int, int, int, bool>, Best> memo_;
};

}  // namespace battle_plan_detail

inline BattlePlan plan_battle(int power, int boss_turn, int boss_life = 300, bool slept = false,
                              bool cursor_trick = true) {
  using namespace battle_plan_detail;
  Planner planner(cursor_trick);
  State s{boss_life, power, boss_turn, slept};
  BattlePlan out;
  out.power_left = planner.solve(s).power;
  if (out.power_left < 0) return out;
  while (s.life > 0) {
    int c = planner.solve(s).command;
    out.commands.push_back(c);
    s = exchange(s, c, cursor_trick);
  }
  return out;
}

// The command of a player who knows what each command does and reads the boss's cycle off
// the screen, without the cursor trick: a nap the first time a cat punch comes (the feint's
// 100), a guard against the other cat punches, a drop kick while he grooms himself, the
// flash before his mist.
inline int plain_command(int boss_turn, bool slept) {
  if (boss_turn <= 2) return static_cast<int>(slept ? Command::Guard : Command::Nap);
  return static_cast<int>(boss_turn == 3 ? Command::Kick : Command::Flash);
}
