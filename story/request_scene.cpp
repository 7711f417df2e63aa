// The request scene before each stage: the stage's picture above, a client's dialogue below,
// then the stage start screen.
#include "app/form.h"
#include "story/scene_play.h"

void Tlm1_form::stage_scene_go() {
  Timer1.SetEnabled(false);
  bgm_no = 3;
  play_bgm();
  if (!Screen1.CanDraw()) {
    // Mended: a request scene that cannot draw goes on to its stage instead of leaving the game standing still.
    stage_start();  // no scene to show: the stage itself still starts the frames again
    return;
  }
  surf().Fill(0);
  request_scene();
}

void Tlm1_form::request_scene() {
  line_x = 30;
  line_y = 270;
  const bool has_scene = stage_no >= 1 && stage_no <= 5;
  if (has_scene) {
    canvas().Draw(200, 10, scene_pic[stage_no + 1]);
    canvas().Release();
  }
  if (has_scene && !key_skip()) {
    const story::Scene& scene = story::request_script(stage_no);
    story::write_slots(*this, scene.lines);
    Timer1.SetEnabled(false);
    story::play_blocks(*this, scene, [this] {
      surf().FillRect(Rect(0, 270, 639, 479), 0);
      line_y = 270;
    });
  }
  if (!quitting) stage_start();
}
