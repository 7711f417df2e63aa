// The opening, told from the title menu: four pages of narration, then back to the title.
#include "app/form.h"
#include "story/scene_play.h"

void Tlm1_form::opening_go() {
  Timer1.SetEnabled(false);
  bgm_no = 3;
  play_bgm();
  if (!Screen1.CanDraw()) {
    // Mended: an opening that cannot draw goes back to the title instead of leaving the game standing still.
    to_title();  // nothing to tell on: back to the title rather than a game standing still
    return;
  }
  surf().Fill(0);
  opening_scene();
}

void Tlm1_form::opening_scene() {
  const story::Scene& scene = story::opening_script();
  story::write_slots(*this, scene.lines);
  Timer1.SetEnabled(false);
  line_x = 80;
  line_y = 100;
  story::play_blocks(*this, scene, [this] {
    surf().Fill(0);
    line_y = 100;
  });
  to_title();
}
