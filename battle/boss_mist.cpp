// The boss's mist attack: the mist swells out of the crystal over 21 frames.
#include <algorithm>

#include "app/form.h"

void Tlm1_form::mist_grow() {
  if (boss_move != 4) {
    game_mode = Mode::BossMessage;
    return;
  }
  draw_mist();
  mist_size += 2;
  if (mist_size > 40) {
    game_mode = Mode::BossMessage;
    mist_size = 0;
  }
}

void Tlm1_form::draw_mist() {
  const int s = mist_size;
  draw_battle_back();
  draw_boss();
  // Grows by ten pixels a side per frame around the crystal; the bottom stops above the window.
  TRect r = Rect(210 - 5 * s, 105 - 5 * s, 220 + 5 * s, std::min(109 + 5 * s, 260));
  ImageList1.DrawBlended(ImageList1.Find("mist2"), surf(), r, 0, 4 * s);
}
