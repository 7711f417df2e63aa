// The player's presses of confirm, up and down, counted from poll to poll.
#include "app/form.h"

void Tlm1_form::track_presses() {
  const bool ok = key_ok(), up = key_up(), down = key_down();
  const bool ok_new = Input1.Pressed(VK_Z) || Input1.Pressed(VK_SPACE) || (joy_on && Input1.StatePressed(isButton1));
  const bool up_new = Input1.Pressed(VK_UP) || (joy_on && Input1.StatePressed(isUp));
  const bool down_new = Input1.Pressed(VK_DOWN) || (joy_on && Input1.StatePressed(isDown));
  // Only a key that is down needs the time of the poll.
  const uint32_t tick = ok || up || down ? now() : 0;
  ok_press.poll(ok, ok_new, tick);
  up_press.poll(up, up_new, tick);
  down_press.poll(down, down_new, tick);
}

bool Tlm1_form::take_ok() { return ok_press.take(kHoldMs, 0); }
bool Tlm1_form::take_up(uint32_t gap) { return up_press.take(kHoldMs, gap); }
bool Tlm1_form::take_down(uint32_t gap) { return down_press.take(kHoldMs, gap); }
