// The beaten boss fades away over his crystal, one step of strength every 40 ms.
#include "app/form.h"

void Tlm1_form::boss_fade() {
  draw_battle_back();
  ImageList1.Draw(ImageList1.Find("gold"), surf(), 180, 102, 0);
  ImageList1.DrawBlended(ImageList1.Find("ruzav0"), surf(), Rect(140, 2 + bob, 273, 131 + bob), 0, fade_alpha);
  if (step_due()) {
    tick_due = now() + 40;
    fade_alpha -= 10;
    if (fade_alpha <= -10) game_mode = Mode::DefeatLines;
  }
}
