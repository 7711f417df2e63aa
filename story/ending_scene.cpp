// The ending: Reza's parting words and the credits, revealed frame by frame in mode 25
// with Reza himself below them.
#include "app/form.h"
#include "story/scene_play.h"

void Tlm1_form::ending_scene() {
  bgm_no = 4;
  play_bgm();
  if (!Screen1.CanDraw()) return;
  surf().Fill(0);
  story::write_slots(*this, story::ending_lines());
  line_x = 130;
  line_y = 100;
  first_line = 0;
  msg_row = 0;
  line_count = 10;
  for (int i = 0; i < 10; ++i) msg_line[i] = script_line[i];
  constexpr TColor white = rgb(255, 255, 255), yellow = rgb(255, 255, 0);
  msg_color = {white, white, white, white, white, white, yellow, white, yellow, white};
  game_mode = Mode::Ending;
}

void Tlm1_form::draw_ending_boss() {
  if (++boss_frame > 240) boss_frame = 0;
  const int y = 280 + bob;
  // A long look, a short blink: the two poses overlap for nine frames.
  if (boss_frame < 200) ImageList1.Draw(ImageList1.Find("ruzav0"), surf(), 220, y, 0);
  if (boss_frame > 190) ImageList1.Draw(ImageList1.Find("ruzav1"), surf(), 220, y, 0);
}
