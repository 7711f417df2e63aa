// The player's turn: the boss breathes, the cursor blinks, and the whole screen is redrawn
// every frame; keys are read on the 80 ms ticks only.
#include "app/form.h"

void Tlm1_form::battle_idle() {
  if (step_due()) {
    tick_due = now() + 80;
    battle_input();
    if (++cursor_tick >= 6) cursor_tick = 0;
    bob += bob_down ? -1 : 1;
    if (bob > 8) bob_down = true;
    if (bob < 1) bob_down = false;
    if (++boss_frame > 24) boss_frame = 0;
  }
  clear_screen();
  draw_battle_back();
  draw_boss();
  draw_power();
  draw_commands();
}
