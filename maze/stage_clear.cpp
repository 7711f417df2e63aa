// The clear screen over the maze picture, then on to the next stage's request or the boss.
#include "app/form.h"
#include "media/cp932.h"

void Tlm1_form::stage_clear() {
  Timer1.SetEnabled(false);
  bgm_no = 1;
  play_bgm();
  if (!Screen1.CanDraw()) return;

  draw_text(140, 100, sj("ＣＬＥＡＲ！！"), 48, rgb(255, 0, 0));
  canvas().Release();
  Screen1.Flip();
  wait_ok();

  ++stage_no;
  if (stage_no == 6)
    boss_intro_go();
  else
    stage_scene_go();
}
