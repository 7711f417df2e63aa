// The battle's keys: the cursor moves in every battle mode, and a confirm carries the battle
// on from whichever waiting mode it is in.
#include "app/form.h"

void Tlm1_form::battle_input() {
  if (key_up() && cmd_pos > 0) --cmd_pos;
  if (key_down() && cmd_pos < 4) ++cmd_pos;
  if (!key_ok()) return;

  spin_pause();
  // Recorded on every confirm: the cursor at the confirm after the hero's lines decides
  // whether the boss is dazzled.
  cmd_chosen = static_cast<Command>(cmd_pos);
  if (game_mode == Mode::BattleTurn) hero_act();
  if (game_mode == Mode::HeroMessageWait) boss_act();
  if (game_mode == Mode::BossMessageWait) {
    short_pause();
    cmd_pos = 0;
    tick_due = now() + 60;
    game_mode = Mode::BattleTurn;
  }
  if (game_mode == Mode::BeatenWait) {
    fade_alpha = 250;
    tick_due = now() + 60;
    bgm_no = 1;
    play_bgm();
    boss_beaten();
    game_mode = Mode::BossFade;
  }
  if (game_mode == Mode::DefeatLinesWait) ending_scene();
  if (game_mode == Mode::EndingWait) to_title();
}
