// The battle's keys: the cursor moves in every battle mode, and a confirm carries the battle
// on from whichever waiting mode it is in.
#include "app/form.h"

namespace {
// A held arrow key runs the cursor on at about the pace of the player's turn (80 ms a step),
// also while the messages show, where the frames come much faster.
constexpr uint32_t kCursorRepeatGapMs = 60;
}  // namespace

void Tlm1_form::battle_input() {
  // Mended: one tap moves the battle's cursor one command and one confirm makes one choice.
  // Before, a key counted on every frame it was down, and the cursor raced during the messages.
  if (take_up(kCursorRepeatGapMs) && cmd_pos > 0) --cmd_pos;
  if (take_down(kCursorRepeatGapMs) && cmd_pos < 4) ++cmd_pos;
  if (!take_ok()) return;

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
