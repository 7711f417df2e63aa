// The time step: one unit of the stage's time per maze frame, shown beside the view.
#include <string>

#include "app/form.h"
#include "media/cp932.h"

void Tlm1_form::time_tick() {
  // Kept: the stage's time counts maze frames (some 45 ms each), not seconds.
  --time_left;
  draw_text(430, 150, sj("Ｔｉｍｅ"), 24, rgb(128, 128, 0));
  // Right-aligned by hand: the number's left edge moves with its count of digits.
  const int x = time_left >= 100 ? 440 : time_left >= 10 ? 464 : 476;
  draw_text(x, 180, std::to_string(time_left), 24, rgb(0, 255, 255));
  canvas().Release();
  if (time_left == 0) game_over();
}
