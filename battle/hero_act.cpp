// The hero's command: its damage to the boss, the guard it leaves for the boss's answer, and
// the lines that tell it.
#include "app/form.h"
#include "battle/battle_lines.h"

// Sets guard and damage from cmd_chosen, takes the damage off boss_life, queues the lines, then
// resets the reveal counters and hands over to Mode::HeroStrike. boss_act reads the guard left
// here for the boss's answer.
void Tlm1_form::hero_act() {
  // Every command starts from a guard of 20; Kick drops it to 0 and Guard raises it to 40.
  // boss_act takes the guard off its blow, so a punch of 50 against guard 20 hurts by 30.
  guard = 20;
  int32_t damage = 0;
  switch (cmd_chosen) {
    case Command::Punch: damage = 20; break;
    case Command::Kick:
      damage = 40;
      guard = 0;
      break;
    case Command::Guard: guard = 40; break;
    // Only the first nap does 100: slept is set below, so each later nap does 0.
    case Command::Nap: damage = slept ? 0 : 100; break;
    default: break;  // the flash does no harm by itself
  }
  boss_life -= damage;
  // Clamped at zero so the defeat check below can test for exactly 0.
  if (boss_life < 1) boss_life = 0;

  std::string report = boss_damage_line(damage);
  switch (cmd_chosen) {
    case Command::Punch:
      // Only Punch and Flash put line_x back to 0 here; the other commands leave it as it stands.
      line_x = 0;
      put_msg(*this, 0, BattleLine::punch_shout);
      put_msg(*this, 1, report, kReportColor);
      line_count = 2;
      break;
    case Command::Kick:
      put_msg(*this, 0, BattleLine::kick_shout);
      put_msg(*this, 1, report, kReportColor);
      line_count = 2;
      break;
    case Command::Flash:
      line_x = 0;
      put_msg(*this, 0, BattleLine::light_flash);
      put_msg(*this, 1, BattleLine::light_glare);
      line_count = 2;
      break;
    case Command::Guard:
      put_msg(*this, 0, BattleLine::guard_dare);
      line_count = 1;
      break;
    default:
      put_msg(*this, 0, BattleLine::sleepy);
      if (slept) {
        put_msg(*this, 1, BattleLine::not_fooled);
        line_count = 2;
      } else {
        put_msg(*this, 1, BattleLine::nap_too);
        put_msg(*this, 2, BattleLine::feint_kick);
        put_msg(*this, 3, report, kReportColor);
        put_msg(*this, 4, BattleLine::nap_protest);
        line_count = 5;
        slept = true;
      }
      break;
  }
  // The cry goes on the row after the command's lines: a finishing punch fills rows 0 and 1, so
  // the cry is row 2 and line_count becomes 3.
  if (boss_life == 0) {
    line_x = 0;
    put_msg(*this, line_count, BattleLine::defeat_cry);
    ++line_count;
  }

  // msg_step starts again at row 0, character 0, y 270, and hit_shake counts its three frames from
  // 0.
  shake_step = 0;
  msg_char = 0;
  msg_row = 0;
  line_y = 270;
  play_se("se1");
  game_mode = Mode::HeroStrike;
}
