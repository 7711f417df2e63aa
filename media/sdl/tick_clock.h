// The game's millisecond tick count, kept on the steady clock so that the instant a tick
// begins is known: a wait can then sleep right up to its deadline instead of finishing the
// last millisecond on the clock.
#pragma once

#include <chrono>
#include <cstdint>

class TickClock {
 public:
  using Instant = std::chrono::steady_clock::time_point;

  // The count starts at `first_tick` (0 for the game; near the wrap to try the wrap).
  explicit TickClock(uint32_t first_tick = 0);

  // Milliseconds since the start, 32-bit, wrapping.
  uint32_t now() const;
  // The instant at which the count reaches `tick`, read as the nearer of its past or its
  // future across the wrap (the game's signed-difference rule).
  Instant instant_of(uint32_t tick) const;

 private:
  Instant origin_;
  int64_t elapsed_ms(Instant at) const;
};
