// The stage start screen: load the stage, place the hero, and start the maze on confirm.
#include "app/form.h"
#include "maze/stage_table.h"
#include "media/cp932.h"

void Tlm1_form::stage_start() {
  Timer1.SetEnabled(false);
  game_mode = Mode::Maze;
  map_load();  // a map error leaves here: the message shows and the game goes back to the title
  hero_x = start_x;
  hero_y = start_y;
  max_x = map_w - 1;
  max_y = map_h - 1;
  if (!Screen1.CanDraw()) return;

  // map_load has already refused any stage number without a row.
  const StageRow& row = *stage_row(stage_no);
  surf().Fill(0);
  draw_text(120, 100, sj(row.title), 48, rgb(0, 255, 255));
  draw_text(100, 200, sj("ＰＵＳＨ　ＳＴＡＲＴ"), 48, rgb(255, 0, 0));
  canvas().Release();
  Screen1.Flip();

  time_left = row.time_limit;
  hero_dir = Facing::Down;
  // Mended: PUSH START waits for a press of its own; the stage clock never starts from the scene's last press.
  wait_new_ok();
  // The stage's music starts only now; whatever played before goes on while the screen waits.
  bgm_no = 0;
  play_bgm();
  Timer1.SetEnabled(true);
}
