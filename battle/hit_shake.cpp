// The boss shaken by the hero's blow: three frames, the crystal swapped for the struck
// picture. The guard command lands no blow.
#include "app/form.h"

void Tlm1_form::hit_shake() {
  surf().FillRect(Rect(500, 0, 639, 270), 0);
  if (cmd_chosen == Command::Guard) {
    game_mode = Mode::HeroMessage;
    return;
  }
  static const int offsets[3][2] = {{6, 2}, {2, 2}, {0, 0}};
  const int* o = offsets[shake_step >= 0 && shake_step < 3 ? shake_step : 2];
  draw_battle_back();
  shake_x = o[0];
  shake_y = o[1];
  draw_boss_gbc();
  ++shake_step;
  if (shake_step >= 3) game_mode = boss_life > 0 ? Mode::HeroMessage : Mode::BeatenMessage;
}

void Tlm1_form::draw_boss_gbc() {
  canvas().Draw(175, 102, gbc_pic);
  canvas().Release();
  ImageList1.Draw(ImageList1.Find("ruzav0"), surf(), 140 - shake_x, 2 - shake_y, 0);
  canvas().Release();
}
