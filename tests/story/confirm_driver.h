#pragma once
// A player for the blocking scenes: presses the confirm key whenever the game sits in a
// confirm wait, for one keyboard read, and counts the presses. Only the confirm wait reads
// the keyboard twice in a row without looking at the clock (it rests between its reads for
// a while of no deadline); the character waits look at it before every read.
#include <cstdint>

#include "app/form.h"
#include "media/test/test_platform.h"

struct ConfirmDriver {
  int confirms = 0;
  bool holding = false;
  int last_clock_reads = -1;

  // True when this keyboard read belongs to a confirm wait.
  bool in_confirm_wait(const TestPlatform& p) const { return p.clock_reads == last_clock_reads; }

  void operator()(TestPlatform& p) {
    if (holding) {
      p.release(VK_Z);
      holding = false;
    } else if (in_confirm_wait(p)) {
      p.press(VK_Z);
      holding = true;
      ++confirms;
    }
    last_clock_reads = p.clock_reads;
  }
};
