#pragma once
// The program as it starts, on the test platform: the form, its message loop and the start
// button; a platform with the real sound device; a driver that plays into a stage.
#include <cstdlib>
#include <memory>
#include <string>

#include "app/form.h"
#include "app/message_loop.h"
#include "media/sdl/sdl_audio.h"
#include "media/test/test_platform.h"

struct Program {
  explicit Program(TestPlatform& p) : platform(p), form(p), loop(form) {}
  void click_start() {
    const TRect r = form.launcher.bounds(form.launcher.index_of("cfg_end_bt"));
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    loop.handle_event({PlatformEvent::MouseDown, 0, false, x, y});
    loop.handle_event({PlatformEvent::MouseUp, 0, false, x, y});
  }
  // From CONTINUE on the title into a stage: its request scene, then its start screen, all
  // inside one frame step, every screen confirmed. Returns whether the game is still open.
  bool continue_into_stage(int stage) {
    form.cont_stage = stage;
    form.menu_pos = 2;
    platform.on_poll = [this](TestPlatform& p) {
      p.release_all();
      if (!form.Timer1.Enabled()) {
        p.press(VK_Z);
        p.press(VK_X);
      } else if (form.game_mode == Mode::Title) {
        p.press(VK_Z);
      }
    };
    const bool open = loop.run_once();
    platform.on_poll = nullptr;
    platform.release_all();
    return open;
  }
  TestPlatform& platform;
  Tlm1_form form;
  MessageLoop loop;
};

// The test platform with the real sound device (SDL's silent driver and FluidSynth), so that
// the music files are really read.
class RealAudioPlatform : public TestPlatform {
 public:
  RealAudioPlatform() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    device = open_sdl_audio(why);
  }
  AudioDevice* audio() override { return device.get(); }
  std::string why;
  std::unique_ptr<AudioDevice> device;
};
