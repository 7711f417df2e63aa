// The frame step: run by the frame timer on every idle pass of the message loop.
#include "app/form.h"

void Tlm1_form::Timer1Timer() {
  if (!Screen1.CanDraw()) return;
  Input1.Update();
  if (Input1.Key(VK_ESCAPE)) Close();  // takes effect once the step is back in the loop

  switch (game_mode) {
    case 0:
      title_input();
      title_draw();
      break;
    case 1:
      maze_move();
      // Reaching the fifth goal runs the boss introduction and sets up the battle inside the
      // move step; the maze's view and time step no longer belong to any stage then.
      if (game_mode == 1) {
        maze_draw();
        time_tick();
      }
      break;
    case 5:
      battle_idle();
      break;
    case 6:
      battle_input();
      hit_shake();
      draw_power();
      break;
    case 7:
    case 20:
    case 23:
      battle_input();
      msg_step();
      break;
    case 10:
      battle_input();
      mist_grow();
      break;
    case 11:
      battle_input();
      draw_power();
      msg_step();
      break;
    case 22:
      battle_input();
      boss_fade();
      break;
    case 25:
      battle_input();
      ending_step();
      draw_ending_boss();
      break;
    case 9:
    case 13:
    case 21:
    case 24:
    case 28:
      battle_input();
      break;
    default:  // 2, 3, 4 and anything else: poll, Esc and present only
      break;
  }
  canvas().Release();
  Screen1.Flip();
}

void Tlm1_form::to_title() {
  menu_pos = 0;
  game_mode = 0;
  stage_no = 1;
  bgm_no = 9;
  play_bgm();
  Timer1.SetEnabled(true);
  short_pause();
  // Mended: the title chooses only on a press made while it shows, not on the press that
  // ended the screen before (nor on Space pressed on 起動).
  ok_press.spend();
}
