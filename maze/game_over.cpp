// The game-over screen over the last picture; CONTINUE will start the stage that was lost.
#include "app/form.h"
#include "media/cp932.h"

void Tlm1_form::game_over() {
  Timer1.SetEnabled(false);
  bgm_no = 2;
  play_bgm();
  cont_stage = stage_no;
  if (stage_no > 5) cont_stage = 5;  // a lost battle continues from the last stage
  if (!Screen1.CanDraw()) return;

  draw_text(100, 100, sj("ＧＡＭＥ　ＯＶＥＲ"), 48, rgb(255, 0, 0));
  canvas().Release();
  Screen1.Flip();
  wait_ok();
  to_title();
}
