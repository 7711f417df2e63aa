// The tick clock's instants: a rest sleeps to them, so a wrong one would end a wait early or
// late, and the count wraps after 49 days of play.
#include "media/sdl/tick_clock.h"

#include <gtest/gtest.h>

#include <thread>

using std::chrono::milliseconds;
using std::chrono::steady_clock;

TEST(TickClock, TheInstantOfATickIsWhenTheCountReachesIt) {
  struct Case {
    const char* what;
    uint32_t first_tick;
    int32_t ahead_ms;
  };
  const Case cases[] = {
      {"a deadline ahead", 0, 40},
      {"a deadline ahead across the wrap", 0xFFFFFFF0u, 40},
      {"a deadline just passed", 1000, -20},
      {"a deadline passed across the wrap", 5, -20},
  };
  for (const Case& c : cases) {
    const TickClock clock(c.first_tick);
    const uint32_t tick = clock.now() + static_cast<uint32_t>(c.ahead_ms);
    const TickClock::Instant due = clock.instant_of(tick);
    const auto ahead = std::chrono::duration_cast<milliseconds>(due - steady_clock::now()).count();
    EXPECT_NEAR(ahead, c.ahead_ms, 3) << c.what;
    if (c.ahead_ms > 0) {
      std::this_thread::sleep_until(due);
      EXPECT_GE(static_cast<int32_t>(clock.now() - tick), 0) << c.what << ": woken before the count reached the tick";
    }
  }
}
