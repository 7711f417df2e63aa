// The boss's introduction above the clouds, ending in the battle.
#include "app/form.h"
#include "story/scene_play.h"

void Tlm1_form::boss_intro_go() {
  Timer1.SetEnabled(false);
  bgm_no = 5;
  play_bgm();
  if (!Screen1.CanDraw()) {
    // Mended: a scene that cannot draw goes on to what follows it instead of leaving the game standing still.
    battle_begin();  // the battle starts the frames again even without the introduction
    return;
  }
  surf().Fill(0);
  Screen1.Flip();
  boss_intro_scene();
}

void Tlm1_form::boss_intro_scene() {
  draw_battle_back();
  draw_boss();
  const story::Scene& scene = story::boss_intro_script();
  story::write_slots(*this, scene.lines);
  line_y = 260;
  // Mended: the boss's introduction starts its lines at x 30, so from the title's shortcut they stay on screen.
  // From the title's shortcut the last scene may have left its text further right, where
  // these lines would run off the screen; the fifth request leaves 30 as well.
  line_x = 30;
  Timer1.SetEnabled(false);
  story::play_blocks(*this, scene, [this] {
    surf().FillRect(Rect(0, 260, 639, 479), 0);
    line_y = 260;
  });
  wait_ok();  // one more confirm before the fight
  battle_begin();
}
