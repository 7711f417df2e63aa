// The frame step: run by the frame timer on every idle pass of the message loop.
#include "app/form.h"

void Tlm1_form::Timer1Timer() {
  if (!Screen1.CanDraw()) return;
  Input1.Update();
  if (Input1.Key(VK_ESCAPE)) Close();  // takes effect once the step is back in the loop

  switch (game_mode) {
    case Mode::Title:
      title_input();
      title_draw();
      break;
    case Mode::Maze:
      maze_move();
      // Reaching the fifth goal runs the boss introduction and sets up the battle inside the
      // move step; the maze's view and time step no longer belong to any stage then.
      if (game_mode == Mode::Maze) {
        maze_draw();
        time_tick();
      }
      break;
    case Mode::BattleTurn: battle_idle(); break;
    case Mode::HeroStrike:
      battle_input();
      hit_shake();
      draw_power();
      break;
    case Mode::HeroMessage:
    case Mode::BeatenMessage:
    case Mode::DefeatLines:
      battle_input();
      msg_step();
      break;
    case Mode::BossStrike:
      battle_input();
      mist_grow();
      break;
    case Mode::BossMessage:
      battle_input();
      draw_power();
      msg_step();
      break;
    case Mode::BossFade:
      battle_input();
      boss_fade();
      break;
    case Mode::Ending:
      battle_input();
      ending_step();
      draw_ending_boss();
      break;
    case Mode::HeroMessageWait:
    case Mode::BossMessageWait:
    case Mode::BeatenWait:
    case Mode::DefeatLinesWait:
    case Mode::EndingWait: battle_input(); break;
    default:  // the title's choices and anything else: poll, Esc and present only
      break;
  }
  canvas().Release();
  Screen1.Flip();
}

void Tlm1_form::to_title() {
  menu_pos = 0;
  game_mode = Mode::Title;
  stage_no = 1;
  bgm_no = 9;
  play_bgm();
  Timer1.SetEnabled(true);
  short_pause();
  // Mended: the title chooses only on a press made while it shows, not on the one that ended the screen before.
  ok_press.spend();
}
