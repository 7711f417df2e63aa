#pragma once
// One of the player's keys as the polls see it, so that a press acts once: a tap moves the
// cursor one entry or ends one wait, and only a key held on repeats.
#include <cstdint>

class KeyPress {
 public:
  // After every poll: whether the key reads down, whether it went down anew since the last
  // poll (a release and a press between two polls), and the tick of the poll.
  void poll(bool down, bool fresh, uint32_t tick);
  // Whether the press acts now: a press that has not acted yet, or one held for `delay` ms
  // that last acted `gap` ms ago or more.
  bool take(uint32_t delay, uint32_t gap);
  // The press down now has done its work on the previous screen: it acts no more, not even
  // held; the key must come up (or go down anew) first.
  void spend() { spent_ = down_; }
  bool down() const { return down_; }

 private:
  bool down_ = false;
  bool acted_ = false;
  bool spent_ = false;
  uint32_t since_ = 0;     // the poll that first saw the press
  uint32_t seen_ = 0;      // the last poll that saw it down
  uint32_t last_act_ = 0;
};
