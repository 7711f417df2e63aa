#include "app/key_press.h"

void KeyPress::poll(bool down, bool fresh, uint32_t tick) {
  if (!down) {
    down_ = false;
    return;
  }
  if (!down_ || fresh) {
    since_ = tick;
    acted_ = false;
    spent_ = false;
  }
  down_ = true;
  seen_ = tick;
}

bool KeyPress::take(uint32_t delay, uint32_t gap) {
  if (!down_ || spent_) return false;
  // Times are measured between polls, never at the call: a key let go after a poll is not
  // held on just because the routine that asks comes later.
  if (acted_ && (seen_ - since_ < delay || seen_ - last_act_ < gap)) return false;
  acted_ = true;
  last_act_ = seen_;
  return true;
}
