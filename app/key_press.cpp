#include "app/key_press.h"

void KeyPress::poll(bool down, bool fresh, uint32_t tick) {
  if (!down) {
    down_ = false;
    return;
  }
  if (!down_ || fresh) {
    since_ = tick;
    pending_ = true;
    spent_ = false;
  }
  down_ = true;
  seen_ = tick;
}

bool KeyPress::take(uint32_t delay, uint32_t gap) {
  if (spent_) return false;
  if (!pending_) {
    // Times are measured between polls, never at the call: a key let go after a poll is not
    // held on just because the routine that asks comes later.
    if (!down_ || seen_ - since_ < delay || seen_ - last_act_ < gap) return false;
  }
  pending_ = false;
  last_act_ = seen_;
  return true;
}
