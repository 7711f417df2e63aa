// The title menu's input, one frame at the title's pace, and the choice it leads to.
#include <algorithm>

#include "app/form.h"

void Tlm1_form::title_input() {
  frame_pace(75);
  // Mended: a tap moves the title's cursor one entry; held, it runs on after 300 ms, one entry a frame.
  if (take_up(0)) menu_pos = std::max(menu_pos - 1, 0);
  if (take_down(0)) menu_pos = std::min(menu_pos + 1, 3);
  // Mended: the title's E+F shortcuts end the title step, so the battle is not replaced by the opening.
  // The shortcuts end the call: the confirm that closed the boss's introduction is still
  // down, and acting on it would start the opening over the battle just set up.
  if (menu_pos == 3 && key_skip()) {
    ending_scene();
    return;
  }
  // Kept: the OPENING+E+F shortcut starts the battle with whatever time was left, usually none.
  if (menu_pos == 0 && key_skip()) {
    boss_intro_go();
    return;
  }
  if (take_ok()) {
    play_se("se0");
    if (cont_stage == 0 && menu_pos == 2) return;  // CONTINUE is not open until a game is lost
    game_mode = Mode::StartChosen;
    if (menu_pos == 0) game_mode = Mode::OpeningChosen;
    // Kept: CONTINUE starts the stage last lost, the fifth after a lost battle.
    if (menu_pos == 2) stage_no = cont_stage;
    if (menu_pos == 3) game_mode = Mode::EndChosen;
    menu_go();
  } else if (Input1.Key(VK_ESCAPE)) {
    Close();
  }
}

void Tlm1_form::menu_go() {
  switch (game_mode) {
    case Mode::StartChosen: stage_scene_go(); break;
    case Mode::OpeningChosen: opening_go(); break;
    case Mode::EndChosen: Close(); break;
    default: break;
  }
}
