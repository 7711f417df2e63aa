// Input predicates and the waits that pace the game. Every wait keeps its deadlines and polls
// the input only where the game always did; between polls it gives the processor back.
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
bool Tlm1_form::tick_reached(uint32_t tick, uint32_t deadline) { return static_cast<int32_t>(tick - deadline) >= 0; }
bool Tlm1_form::deadline_reached(uint32_t deadline) { return tick_reached(now(), deadline); }
bool Tlm1_form::step_due() { return static_cast<int32_t>(now() - tick_due) > 0; }

namespace {
// How long a wait without a deadline rests between its polls. A key, the window's close and
// its focus end a rest at once; a pad's button sends no event, so with a pad the polls come
// often enough to see a press of 30 ms.
constexpr uint32_t kPadPollMs = 20;
constexpr uint32_t kKeysPollMs = 100;
}  // namespace

// Mended: the waits give the processor back between polls; a scene waiting for the player leaves the machine idle.
// Every deadline stays where it was, and a key pressed meanwhile wakes the wait at once.
void Tlm1_form::rest_until(uint32_t deadline) {
  while (!deadline_reached(deadline)) platform.rest_until_tick(deadline);
}

void Tlm1_form::frame_pace(uint32_t ms) {
  tick_due = now() + ms;
  rest_until(tick_due);
}

void Tlm1_form::wait_ok() {
  ok_press.forget_released();  // a tap while the text was still typing out is not this wait's
  for (;;) {
    Input1.Update();
    // Kept: Esc on a screen that waits for the confirm closes the game only after a confirm.
    if (Input1.Key(VK_ESCAPE)) Close();  // the close waits for the confirm all the same
    // Mended: a press ends one wait; only a confirm held on past the pause goes on to the next.
    if (take_ok()) break;
    // Mended: the window's close button ends a wait for the confirm at once.
    // Whoever closed the window presses nothing more.
    if (platform.close_pending()) {
      quitting = true;
      Close();
      return;
    }
    platform.rest(Input1.PadRead() ? kPadPollMs : kKeysPollMs);
  }
  spin_pause();
}

void Tlm1_form::wait_new_ok() {
  ok_press.spend();  // as the last poll saw it: the press that ended the screen before
  wait_ok();
}

// Mended: the pause after a confirm is 300 ms on the clock, long enough for an ordinary press to come up.
// The count of empty iterations it was before lasted 8 ms on a fast machine.
void Tlm1_form::spin_pause() { rest_until(now() + 300); }

void Tlm1_form::char_wait() {
  const uint32_t start = now();
  uint32_t end = start + 30;
  for (;;) {
    if (deadline_reached(end)) break;
    Input1.Update();
    if (key_fast()) end = start + 5;
    if (key_esc() || platform.close_pending()) {
      quitting = true;
      Close();
    }
    platform.rest_until_tick(end);
  }
}

void Tlm1_form::msg_wait() {
  const uint32_t start = now();
  uint32_t end = start + 60;
  for (;;) {
    if (deadline_reached(end)) break;
    Input1.Update();
    if (key_fast()) end = start + 5;
    platform.rest_until_tick(end);
  }
}

void Tlm1_form::short_pause() {
  rest_until(now() + 300);
  Input1.Update();
}
