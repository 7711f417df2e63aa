// The boss's answer: the next move of his five-move cycle, lessened by the hero's guard.
#include "app/form.h"
#include "battle/battle_lines.h"

void Tlm1_form::boss_act() {
  int32_t base = 0;
  switch (boss_turn) {
    case 0:
    case 1:
    case 2:
      boss_move = 1;
      base = 50;
      break;
    case 3:
      boss_move = 3;
      base = 0;
      break;
    default:
      // The flash under the cursor at the confirm dazzles him before the mist comes.
      if (cmd_chosen == Command::Flash) {
        boss_move = 5;
        base = 0;
      } else {
        boss_move = 4;
        base = 100;
      }
      break;
  }
  if (base < guard) guard = base;
  int32_t damage = base - guard;
  hero_power -= damage;
  if (hero_power < 1) hero_power = 0;

  // The boss's lines follow the hero's in the same window, one empty line below them.
  line_y += 20;
  line_x = 0;
  switch (boss_move) {
    case 1:
      put_msg(*this, 0, BattleLine::cat_punch);
      put_msg(*this, 1, hero_damage_line(damage), kReportColor);
      line_count = 2;
      break;
    case 3:
      put_msg(*this, 0, BattleLine::pause);
      line_count = 1;
      break;
    case 4:
      put_msg(*this, 0, BattleLine::mist_call);
      put_msg(*this, 1, hero_damage_line(damage), kReportColor);
      line_count = 2;
      break;
    default:
      put_msg(*this, 0, BattleLine::dazzled);
      line_count = 1;
      break;
  }

  game_mode = Mode::BossStrike;
  msg_row = 0;
  msg_char = 0;
  boss_turn = boss_turn >= 4 ? 0 : boss_turn + 1;
  if (hero_power == 0) {
    line_x = 0;
    put_msg(*this, line_count, BattleLine::collapse);
    ++line_count;
  }
  play_se(boss_move == 4 ? "se3" : "se2");
}
