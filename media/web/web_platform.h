#pragma once
// The game in a web page: frames go to the page's canvas, keys, mouse and game pads come
// from the page, and every wait gives the browser its turn, since the page's one thread
// also paints, delivers input and feeds the sound. Effects and music sound through SDL's
// audio, the music from the FluidSynth module the page loads beside the game.
#include <memory>
#include <string>
#include <vector>

#include "media/platform/audio_device.h"
#include "media/platform/platform.h"

class WebPlatform : public Platform {
 public:
  WebPlatform();
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // A read of the clock lets the browser run when it has not for a while, except in the last
  // moments of a rest.
  uint32_t GetTickCount() override;
  bool poll_event(PlatformEvent& ev) override;
  void wait_event(int timeout_ms) override;
  void rest(uint32_t max_ms) override;
  bool active() override;
  void read_keyboard(KeyStates& keys) override;
  bool read_joystick(JoyState& joy) override;
  void set_window(const WindowSetup& spec) override;
  void present(const uint16_t* pixels, int w, int h) override;
  void message_box(const std::string& title, const std::string& text) override;
  AudioDevice* audio() override { return audio_.get(); }
  bool close_pending() override;

  // The game has ended: the page says so.
  void finished();

 private:
  void turn_if_due();

  uint32_t quiet_until_ = 0;    // clock reads before this tick give the browser no turn
  uint32_t last_turn_ = 0;      // when the browser last had a turn
  std::vector<uint32_t> rgba_;  // the frame as the canvas takes it; the page paints from here
  std::unique_ptr<AudioDevice> audio_;
};
