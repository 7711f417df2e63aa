/*
 * Converts the game's wrapping 32-bit millisecond count to and from steady-clock instants, all
 * measured from one origin.
 */
#include "media/sdl/tick_clock.h"

using std::chrono::milliseconds;
using std::chrono::steady_clock;

TickClock::TickClock(uint32_t first_tick) : origin_(steady_clock::now() - milliseconds(first_tick)) {}

int64_t TickClock::elapsed_ms(Instant at) const {
  return std::chrono::duration_cast<milliseconds>(at - origin_).count();
}

uint32_t TickClock::now() const { return static_cast<uint32_t>(elapsed_ms(steady_clock::now())); }

TickClock::Instant TickClock::instant_of(uint32_t tick) const {
  const int64_t elapsed = elapsed_ms(steady_clock::now());
  // The signed difference picks the nearer side: count 4294967290 and tick 6 give ahead +12, a
  // future instant.
  const int32_t ahead = static_cast<int32_t>(tick - static_cast<uint32_t>(elapsed));
  return origin_ + milliseconds(elapsed + ahead);
}
