// The battle's stage: the background picture, and the boss standing over his crystal.
#include "app/form.h"

void Tlm1_form::clear_screen() { surf().Fill(0); }

void Tlm1_form::draw_battle_back() {
  canvas().Draw(0, 0, scene_pic[0]);
  canvas().Release();
}

void Tlm1_form::draw_boss() {
  ImageList1.Draw(ImageList1.Find("gold"), surf(), 180 - shake_x, 102 + bob - shake_y, 0);
  // Twenty ticks with eyes open, five with them closed.
  SpriteItem& boss = ImageList1.Find(boss_frame < 20 ? "ruzav0" : "ruzav1");
  ImageList1.Draw(boss, surf(), 140, 2 + bob, 0);
}
