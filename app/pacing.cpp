// Input predicates and the waits that pace the game. Every wait is a busy wait on the tick
// count or on a counter, and polls the input only where the game always did.
#include "app/form.h"

bool Tlm1_form::key_ok() { return Input1.Key(VK_Z) || Input1.Key(VK_SPACE) || (joy_on && Input1.State(isButton1)); }
bool Tlm1_form::key_fast() { return Input1.Key(VK_X) || (joy_on && Input1.State(isButton2)); }
bool Tlm1_form::key_up() { return Input1.Key(VK_UP) || (joy_on && Input1.State(isUp)); }
bool Tlm1_form::key_down() { return Input1.Key(VK_DOWN) || (joy_on && Input1.State(isDown)); }
bool Tlm1_form::key_left() { return Input1.Key(VK_LEFT) || (joy_on && Input1.State(isLeft)); }
bool Tlm1_form::key_right() { return Input1.Key(VK_RIGHT) || (joy_on && Input1.State(isRight)); }
bool Tlm1_form::key_esc() { return Input1.Key(VK_ESCAPE); }
bool Tlm1_form::key_skip() { return Input1.Key(VK_E) && Input1.Key(VK_F); }

// The signed difference keeps deadlines right across the wrap of the 32-bit tick count.
bool Tlm1_form::deadline_reached(uint32_t deadline) { return static_cast<int32_t>(now() - deadline) >= 0; }
bool Tlm1_form::step_due() { return static_cast<int32_t>(now() - tick_due) > 0; }

void Tlm1_form::frame_pace(uint32_t ms) {
  tick_due = now() + ms;
  while (!deadline_reached(tick_due)) {
  }
}

void Tlm1_form::wait_ok() {
  for (;;) {
    Input1.Update();
    // Kept: Esc on a screen that waits for the confirm closes the game only after a confirm.
    if (Input1.Key(VK_ESCAPE)) Close();  // the close waits for the confirm all the same
    if (key_ok()) break;
    // Mended: the window's close button ends a wait for the confirm at once.
    // The window's close button ends the wait: whoever closed the window presses nothing more.
    if (platform.close_pending()) {
      quitting = true;
      Close();
      return;
    }
  }
  spin_pause();
}

void Tlm1_form::spin_pause() {
  // A fixed pause that reads no clock: 51 passes of 500,001 empty iterations. The counter is
  // volatile so that the build cannot remove or shorten the loop.
  for (int pass = 0; pass < 51; ++pass) {
    volatile uint32_t i = 0;
    while (i < 500001) i = i + 1;
  }
}

void Tlm1_form::char_wait() {
  uint32_t start = now();
  uint32_t end = start + 30;
  while (!deadline_reached(end)) {
    Input1.Update();
    if (key_fast()) end = start + 5;
    if (key_esc() || platform.close_pending()) {
      quitting = true;
      Close();
    }
  }
}

void Tlm1_form::msg_wait() {
  uint32_t start = now();
  uint32_t end = start + 60;
  while (!deadline_reached(end)) {
    Input1.Update();
    if (key_fast()) end = start + 5;
  }
}

void Tlm1_form::short_pause() {
  uint32_t end = now() + 300;
  while (!deadline_reached(end)) {
  }
  Input1.Update();
}
