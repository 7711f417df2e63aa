#pragma once
// A form in the middle of a boss battle, and a way to run its frames as the message loop would.
#include <functional>

#include "tests/support/fixture.h"

class BattleTest : public GameTest {
 protected:
  // As after the boss introduction, without its music and scene: the player's turn.
  void start_battle(int power, int turn = 0) {
    form->time_left = power;
    form->stage_no = 6;
    form->battle_begin();
    form->boss_turn = turn;
  }
  // Frame steps while the frame timer runs, until `done` holds; returns the steps taken.
  int run_until(const std::function<bool()>& done, int limit = 20000) {
    int steps = 0;
    while (!done()) {
      if (++steps > limit) throw std::runtime_error("the battle never got there");
      if (form->Timer1.Enabled())
        form->Timer1Timer();
      else
        platform.advance(1);
    }
    return steps;
  }
  // One confirm as battle_input reads it, with the cursor where it is.
  void confirm() {
    platform.press(VK_Z);
    form->Input1.Update();
    form->battle_input();
    platform.release(VK_Z);
    form->Input1.Update();
  }
};
