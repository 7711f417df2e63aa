#pragma once
// One of the player's keys as the polls see it, so that a press acts once: a tap moves the
// cursor one entry or ends one wait, and only a key held on repeats.
#include <cstdint>

class KeyPress {
 public:
  // After every poll: whether the key reads down, whether it went down anew since the last
  // poll (a release and a press between two polls), and the tick of the poll.
  void poll(bool down, bool fresh, uint32_t tick);
  // Whether the press acts now: a press that has not acted yet (even if it has come up again
  // since: a routine that reads the keys only on its own steps still gets the tap), or one
  // held for `delay` ms that last acted `gap` ms ago or more.
  bool take(uint32_t delay, uint32_t gap);
  // The press down now has done its work on the previous screen: it acts no more, not even
  // held; the key must come up (or go down anew) first.
  void spend() {
    spent_ = down_;
    pending_ = false;
  }
  // A press that has come up again before a wait began is not the wait's.
  void forget_released() {
    if (!down_) pending_ = false;
  }
  bool down() const { return down_; }

 private:
  bool down_ = false;
  bool pending_ = false;  // a press that has not acted yet
  bool spent_ = false;
  uint32_t since_ = 0;  // the poll that first saw the press
  uint32_t seen_ = 0;   // the last poll that saw it down
  uint32_t last_act_ = 0;
};
