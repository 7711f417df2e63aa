#pragma once
// The platform for tests: a virtual 32-bit clock, keys set by the test or by a driver
// callback, every presented frame kept, and a sound device that records what it is asked.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/platform/audio_device.h"
#include "media/platform/platform.h"

class TestAudio : public AudioDevice {
 public:
  struct MusicCall {
    std::string path;
    bool xg;
  };
  int load_wave(const WaveData& wave) override;
  int play_wave(int handle) override;
  bool voice_playing(int voice) override;
  void music_open(const std::string& path, bool xg) override;
  void music_play() override;
  void music_close() override;

  std::vector<WaveData> waves;          // registered, by handle
  std::vector<int> played;              // handles, in order of play
  std::vector<bool> voice_busy;         // voices and whether each still plays
  std::vector<int> voice_wave;          // the handle each voice played last
  std::vector<MusicCall> music_opened;  // every successful open
  int music_plays = 0;
  bool music_is_open = false;
  // When set, music_open throws MediaPlayerError with this text.
  std::string fail_music_open;
  void finish_all_voices();
};

struct TestHang : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TestPlatform : public Platform {
 public:
  explicit TestPlatform(uint32_t start_ticks = 1000);

  uint32_t GetTickCount() override;
  bool poll_event(PlatformEvent& ev) override;
  void wait_event(int timeout_ms) override;
  // The clock moves on by the time rested, stopping at the next scripted key change.
  void rest(uint32_t max_ms) override;
  void rest_until_tick(uint32_t tick) override;
  bool active() override { return is_active; }
  void read_keyboard(KeyStates& keys) override;
  bool read_joystick(JoyState& joy) override;
  void set_window(const WindowSetup& setup) override {
    window = setup;
    ++window_changes;
  }
  void present(const uint16_t* pixels, int w, int h) override;
  void message_box(const std::string& title, const std::string& text) override;
  AudioDevice* audio() override { return has_audio ? &sound : nullptr; }
  bool close_pending() override {
    for (const PlatformEvent& e : events)
      if (e.kind == PlatformEvent::Quit) return true;
    return false;
  }

  // --- the test's controls ---
  uint32_t now = 0;            // the virtual clock
  uint32_t tick_per_call = 1;  // every GetTickCount call advances the clock by this much
  void advance(uint32_t ms) { now += ms; }
  int clock_reads = 0;  // GetTickCount calls
  uint32_t rested = 0;  // milliseconds spent in rest()

  KeyStates keys{};  // what read_keyboard reports (while active), besides presses
  // A key pressed while it was up reads down at the next read even if it has been released
  // since, as a real keyboard's press does.
  void press(int vk);
  void release(int vk) { keys[vk & 0xFF] = 0; }
  void release_all() { keys.fill(0); }
  // The key let go and pressed again since the last read: a press of its own.
  void repress(int vk) {
    release(vk);
    press(vk);
  }
  // A timed tap: key vk goes down at tick `at` and up `ms` later, as a player's finger would.
  void tap(int vk, uint32_t at, uint32_t ms);
  // Called on every keyboard read, before the keys are reported: a driver for scripted play.
  std::function<void(TestPlatform&)> on_poll;
  int keyboard_reads = 0;
  // A test whose game waits for a key nobody presses would hang: past this many keyboard
  // reads the platform throws TestHang instead.
  long poll_limit = 20'000'000;

  struct KeyChange {
    uint32_t at;
    int vk;
    bool down;
  };
  std::vector<KeyChange> script;  // the taps still to come

  bool joystick_attached = false;
  JoyState joystick;

  bool is_active = true;
  std::vector<PlatformEvent> events;  // handed out in order by poll_event

  WindowSetup window;
  int window_changes = 0;

  // The last presented picture and how many presents there were.
  std::vector<uint16_t> frame;
  int frame_w = 0, frame_h = 0;
  int presents = 0;
  std::vector<uint32_t> present_ticks;  // the clock at every present
  uint16_t frame_pixel(int x, int y) const { return frame[static_cast<size_t>(y) * frame_w + x]; }

  std::vector<std::string> messages;  // message boxes shown, "title: text"

  bool has_audio = true;
  TestAudio sound;

 private:
  void play_script();
  KeyStates pressed_{};  // keys that went down since the last read
};

// Writes an RGB565 picture as a PNG-free portable pixmap (for looking at frames by hand).
void save_ppm(const std::string& path, const uint16_t* px, int w, int h);
