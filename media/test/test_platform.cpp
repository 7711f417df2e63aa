/*
 * Runs the test platform: a clock that moves only when read or rested, keys set directly or by
 * timed taps, and events, frames and message boxes kept for the test to inspect. The audio device
 * only records its calls. Each keyboard read applies the due script changes first, then on_poll,
 * then reports keys. A tap due at a tick is therefore seen by the first read at or after it, and
 * rest stops at the next pending change so that none is passed over.
 */
#include "media/test/test_platform.h"

#include <cstdio>

#include "media/errors.h"
#include "media/types.h"

int TestAudio::load_wave(const WaveData& wave) {
  waves.push_back(wave);
  // Handles are indices into waves, so the first wave gets 0.
  return static_cast<int>(waves.size()) - 1;
}

int TestAudio::play_wave(int handle) {
  played.push_back(handle);
  // The lowest finished voice is reused; a new voice is added only when all are busy.
  for (size_t v = 0; v < voice_busy.size(); ++v) {
    if (!voice_busy[v]) {
      voice_busy[v] = true;
      voice_wave[v] = handle;
      return static_cast<int>(v);
    }
  }
  voice_busy.push_back(true);
  voice_wave.push_back(handle);
  return static_cast<int>(voice_busy.size()) - 1;
}

bool TestAudio::voice_playing(int voice) {
  return voice >= 0 && voice < static_cast<int>(voice_busy.size()) && voice_busy[voice];
}

void TestAudio::finish_all_voices() {
  for (size_t v = 0; v < voice_busy.size(); ++v) voice_busy[v] = false;
}

void TestAudio::music_open(const std::string& path, bool xg) {
  // Closed first, so a failing open leaves no music open and records no call.
  music_close();
  if (!fail_music_open.empty()) throw MediaPlayerError(fail_music_open);
  music_opened.push_back({path, xg});
  music_is_open = true;
}

void TestAudio::music_play() { ++music_plays; }

void TestAudio::music_close() { music_is_open = false; }

TestPlatform::TestPlatform(uint32_t start_ticks) : now(start_ticks) {}

uint32_t TestPlatform::GetTickCount() {
  ++clock_reads;
  // The value before the advance is returned: from 1000 with tick_per_call 1, reads give 1000,
  // 1001, 1002.
  uint32_t t = now;
  now += tick_per_call;
  return t;
}

bool TestPlatform::poll_event(PlatformEvent& ev) {
  if (events.empty()) return false;
  ev = events.front();
  events.erase(events.begin());
  return true;
}

void TestPlatform::wait_event(int timeout_ms) {
  // With events queued, the clock stands still.
  if (events.empty() && timeout_ms > 0) now += static_cast<uint32_t>(timeout_ms);
}

void TestPlatform::press(int vk) {
  // A key pressed over another window is that window's.
  if (is_active && !(keys[vk & 0xFF] & kKeyDown)) pressed_[vk & 0xFF] = kKeyDown | kKeyPressed;
  // Set after the check, so a key held through repeated press calls makes only one press.
  keys[vk & 0xFF] = kKeyDown;
}

void TestPlatform::tap(int vk, uint32_t at, uint32_t ms) {
  script.push_back({at, vk, true});
  script.push_back({at + ms, vk, false});
}

// Every change of the script that is due, in the order of its ticks.
void TestPlatform::play_script() {
  // Each pass takes the earliest due change, compared by int32 differences so the order survives
  // wraparound. With now 5 and at 0xFFFFFFFE, now − at is 7, so the change is due. On ties the
  // earlier entry wins, so a tap's down comes before its up.
  for (;;) {
    auto due = script.end();
    for (auto it = script.begin(); it != script.end(); ++it)
      if (static_cast<int32_t>(now - it->at) >= 0 &&
          (due == script.end() || static_cast<int32_t>(it->at - due->at) < 0))
        due = it;
    if (due == script.end()) return;
    if (due->down)
      press(due->vk);
    else
      release(due->vk);
    script.erase(due);
  }
}

void TestPlatform::rest(uint32_t max_ms) {
  // With now 1000, max 50 and a change at 1020, the step is 20; due changes (until ≤ 0) don't
  // shorten it.
  uint32_t step = max_ms;
  for (const KeyChange& c : script) {
    const int32_t until = static_cast<int32_t>(c.at - now);
    if (until > 0 && static_cast<uint32_t>(until) < step) step = static_cast<uint32_t>(until);
  }
  now += step;
  rested += step;
}

// Reads no clock: the virtual clock lands on the tick itself, as a sleep to its instant would.
void TestPlatform::rest_until_tick(uint32_t tick) {
  const int32_t left = static_cast<int32_t>(tick - now);
  if (left > 0) rest(static_cast<uint32_t>(left));
}

void TestPlatform::read_keyboard(KeyStates& out) {
  // A game that polls forever ends in TestHang after poll_limit reads.
  if (++keyboard_reads > poll_limit) throw TestHang("the game waited for input that never came");
  play_script();
  if (on_poll) on_poll(*this);
  if (is_active) {
    for (size_t vk = 0; vk < out.size(); ++vk) out[vk] = keys[vk] | pressed_[vk];
  } else {
    out.fill(0);
  }
  // This read consumes the presses whether or not they were reported.
  pressed_.fill(0);
}

bool TestPlatform::read_joystick(JoyState& joy) {
  if (!joystick_attached) return false;
  // An attached joystick answers true even while inactive, with a neutral state.
  joy = is_active ? joystick : JoyState{};
  return true;
}

void TestPlatform::present(const uint16_t* pixels, int w, int h) {
  // Copied, so later drawing doesn't change what the test inspects.
  frame.assign(pixels, pixels + static_cast<size_t>(w) * h);
  frame_w = w;
  frame_h = h;
  ++presents;
  present_ticks.push_back(now);
}

void TestPlatform::message_box(const std::string& title, const std::string& text) {
  messages.push_back(title + ": " + text);
}

void save_ppm(const std::string& path, const uint16_t* px, int w, int h) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fprintf(f, "P6\n%d %d\n255\n", w, h);
  for (int i = 0; i < w * h; ++i) {
    // Low bits come out zero, so white is written as 248, 252, 248.
    TColor c = rgb565_to_color(px[i]);
    unsigned char b[3] = {static_cast<unsigned char>(color_r(c)), static_cast<unsigned char>(color_g(c)),
                          static_cast<unsigned char>(color_b(c))};
    std::fwrite(b, 1, 3, f);
  }
  std::fclose(f);
}
