// The start of the boss battle, right after the boss introduction.
#include <algorithm>

#include "app/form.h"

void Tlm1_form::battle_begin() {
  game_mode = Mode::BattleTurn;
  cmd_pos = 0;
  // Mended: the hero's power starts at 0 at worst, never below, whatever time the stage left.
  hero_power = std::max(time_left, 0);  // the power never goes below 0
  boss_life = 300;
  slept = false;
  // Mended: the confirm that closed the boss's introduction chooses no command.
  ok_press.spend();
  // Kept: the boss's five-move cycle is never reset, so a second battle goes on where the first stopped.
  // boss_turn is left alone: a later battle of the same run goes on with the boss's cycle.
  bgm_no = 0;
  play_bgm();
  Timer1.SetEnabled(true);
}
