#pragma once
// The one seam between the game and the outside world. SdlPlatform is the real one;
// TestPlatform gives tests a virtual clock, scripted keys and captured frames.
#include <array>
#include <cstdint>
#include <string>

class AudioDevice;

// Key states indexed by the virtual-key numbers the game uses (27 Esc, 37..40 arrows,
// 90 Z, ...); bit 7 set means down. The platform maps its own key codes onto these.
// A key that went down since the last read reads down once even when it has already come up
// again (bits 7 and 0 set), so that a short tap between two polls is not lost; bit 0 alone
// tells a press made anew from a key held on.
using KeyStates = std::array<uint8_t, 256>;
constexpr uint8_t kKeyDown = 0x80;
constexpr uint8_t kKeyPressed = 0x01;

// One joystick's state: axes scaled to -1000..1000 with the dead zone applied, 32 buttons.
struct JoyState {
  int x = 0, y = 0, z = 0;
  uint32_t buttons = 0;  // bit i = button i+1
};

struct PlatformEvent {
  enum Kind {
    None,
    Quit,       // the window's close button
    KeyDown,    // vk, shift
    MouseDown,  // x, y in logical (unscaled) pixels
    MouseUp,
    MouseMove,
    FocusGained,
    FocusLost,
    Exposed,  // the window needs its picture again
  };
  Kind kind = None;
  int vk = 0;
  bool shift = false;
  int x = 0, y = 0;
};

// How the window should look: its logical client size (the picture is scaled up by whole
// numbers to fit the desktop), caption, and whether it covers the desktop.
struct WindowSetup {
  int width = 640, height = 480;
  std::string caption;  // UTF-8
  bool fullscreen = false;
  // Alt+Enter and F11 switch between window and full screen (while playing).
  bool mode_keys = false;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Milliseconds, 32-bit, wrapping (the system tick count).
  virtual uint32_t GetTickCount() = 0;

  // Window events handled by the message loop (never from inside a frame step).
  virtual bool poll_event(PlatformEvent& ev) = 0;
  // Blocks until an event arrives or timeout_ms passes: the loop's rest while nothing runs.
  virtual void wait_event(int timeout_ms) = 0;
  // Gives the processor back for at most max_ms milliseconds of the tick count, returning
  // early when an input event arrives; never longer. The waits rest here between their
  // polls, so that a scene waiting for the player leaves the machine idle.
  virtual void rest(uint32_t max_ms) { (void)max_ms; }
  // Rests until the tick count reaches `tick`, returning early when an input event arrives;
  // never past it. A platform that knows when a tick begins sleeps right up to it; this one
  // stops a millisecond short, and the wait finishes on the clock.
  virtual void rest_until_tick(uint32_t tick) {
    const int32_t left = static_cast<int32_t>(tick - GetTickCount());
    if (left > 1) rest(static_cast<uint32_t>(left - 1));
  }

  // Whether the game's window is the active (focused) one.
  virtual bool active() = 0;
  // Current key states (all up while the window is not active).
  virtual void read_keyboard(KeyStates& keys) = 0;
  // The first joystick or pad; false when none is attached.
  virtual bool read_joystick(JoyState& joy) = 0;

  virtual void set_window(const WindowSetup& setup) = 0;
  // Shows a w×h RGB565 picture (row pitch w) in the window, waiting for the vertical blank.
  virtual void present(const uint16_t* pixels, int w, int h) = 0;
  // A message box titled `title` (stderr when there is no display). Both UTF-8.
  virtual void message_box(const std::string& title, const std::string& text) = 0;

  // The sound device, or nullptr when there is none (the game then runs silently).
  virtual AudioDevice* audio() = 0;

  // The window's close button was pressed and the message loop has not handled it yet: the
  // waits inside a scene look at it, since the loop only sees it when the scene returns.
  virtual bool close_pending() { return false; }
};
