#pragma once
// The real platform: one SDL2 window with a vsync renderer, the keyboard and the first
// joystick or game pad, the sound device, message boxes.
#include <SDL_events.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/platform/audio_device.h"
#include "media/platform/platform.h"
#include "media/sdl/tick_clock.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct _SDL_Joystick;
struct _SDL_GameController;

// There is no display to open a window on.
struct NoDisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The game's virtual-key number for an SDL scancode; 0 for keys the game does not know.
// The numeric pad gives its digits whatever Num Lock says.
int vk_from_scancode(int scancode);
// A raw SDL axis value (-32768..32767) scaled to -1000..1000 with the 50 % dead zone.
int joy_axis_value(int raw);
// False on an X display without a window manager (true wherever it cannot tell).
bool window_manager_present(SDL_Window* window);
// Gives a window the game's icon.
void set_game_icon(SDL_Window* window);

class SdlPlatform : public Platform {
 public:
  // Opens the video, input and sound parts of SDL. Throws NoDisplayError when there is no
  // display; a missing sound device only makes the game silent.
  SdlPlatform();
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  uint32_t GetTickCount() override;
  bool poll_event(PlatformEvent& ev) override;
  void wait_event(int timeout_ms) override;
  void rest(uint32_t max_ms) override;
  void rest_until_tick(uint32_t tick) override;
  bool active() override;
  void read_keyboard(KeyStates& keys) override;
  bool read_joystick(JoyState& joy) override;
  void set_window(const WindowSetup& setup) override;
  void present(const uint16_t* pixels, int w, int h) override;
  void message_box(const std::string& title, const std::string& text) override;
  AudioDevice* audio() override { return audio_.get(); }
  bool close_pending() override;

 private:
  void pump();
  bool next_event(SDL_Event& e);
  void stash_waiting_events();
  bool wait_for_event(uint32_t ms);
  void rest_to(TickClock::Instant due);
  static int SDLCALL note_key_press(void* self, SDL_Event* e);
  void cover_display();
  int display_index();
  int fit_scale();
  void open_first_pad();
  void close_pad();
  void on_pad_removed(int instance_id);

  // Alt+Enter and F11: seen as SDL takes them in, acted on by the game's thread right after.
  static int watch_events(void* self, union SDL_Event* e);
  void follow_mode_keys();
  void show_again();  // the last picture once more, after the window changed
  WindowSetup setup_;
  bool switch_wanted_ = false;
  bool redraw_wanted_ = false;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_w_ = 0, texture_h_ = 0;
  int scale_ = 0;  // the window's whole-number scale, 0 until the first window
  bool shown_ = false;
  bool fullscreen_ = false;
  bool borderless_cover_ = false;  // full screen made by hand, without a window manager
  TickClock clock_;
  uint32_t last_pump_ = 0;
  // Events taken out of SDL's queue by a rest, for the message loop in their order: SDL only
  // sleeps while its own queue is empty, and a scene leaves the loop's events waiting.
  std::deque<SDL_Event> stash_;
  // Keys that went down since the last keyboard read (kKeyDown | kKeyPressed), seen as SDL
  // queues their events: a tap between two reads still reads down once.
  std::array<uint8_t, 256> pressed_{};
  void wait_for_next_frame();
  bool showing(const uint16_t* pixels, int w, int h) const;
  std::vector<uint16_t> shown_pixels_;        // the picture last sent to the window
  bool picture_may_be_lost_ = true;           // a window event came after it
  bool vsync_paces_ = false;                  // the renderer's present waits for the vertical blank
  std::chrono::nanoseconds frame_period_{0};  // the display's
  TickClock::Instant next_frame_{};

  _SDL_Joystick* joystick_ = nullptr;   // the pad in use (owned unless pad_ is open)
  _SDL_GameController* pad_ = nullptr;  // the same device through SDL's pad mapping
  int pad_instance_ = -1;

  std::unique_ptr<AudioDevice> audio_;
};
