// Alt+Enter and F11 on the real platform (SDL's window in memory): they switch the play
// surface between a window and the full screen, and nothing on the launcher; the game never
// sees them as keys of its own.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "media/sdl/sdl_platform.h"

namespace {

SDL_Window* the_window() {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

void push_key(SDL_Scancode sc, Uint16 mod, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  e.key.state = SDL_PRESSED;
  SDL_PushEvent(&e);
}

TEST(SdlModeKeys, AltEnterAndF11SwitchThePlaySurfaceOnly) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlPlatform platform;
  SDL_Window* window = the_window();
  ASSERT_NE(window, nullptr);
  auto full = [&] {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  };
  // Whether a key reached the game among the events waiting.
  auto key_reached_game = [&] {
    PlatformEvent ev;
    bool key = false;
    while (platform.poll_event(ev)) key = key || ev.kind == PlatformEvent::KeyDown;
    return key;
  };
  key_reached_game();

  // The launcher: F11 is an ordinary key there, and nothing switches.
  platform.set_window(WindowSetup{415, 262, "launcher", false, false});
  push_key(SDL_SCANCODE_F11, KMOD_NONE);
  EXPECT_TRUE(key_reached_game());
  EXPECT_FALSE(full());

  platform.set_window(WindowSetup{640, 480, "play", false, true});
  struct Step {
    const char* what;
    SDL_Scancode key;
    Uint16 mod;
    bool repeat;
    bool full_after;
    bool reaches_game;
  } steps[] = {
      {"Alt+Enter", SDL_SCANCODE_RETURN, KMOD_LALT, false, true, false},
      {"Enter held with Alt repeating", SDL_SCANCODE_RETURN, KMOD_LALT, true, true, false},
      {"F11", SDL_SCANCODE_F11, KMOD_NONE, false, false, false},
      {"right Alt + the pad's Enter", SDL_SCANCODE_KP_ENTER, KMOD_RALT, false, true, false},
      {"Enter alone", SDL_SCANCODE_RETURN, KMOD_NONE, false, true, true},
      {"Shift+F11", SDL_SCANCODE_F11, KMOD_LSHIFT, false, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    push_key(s.key, s.mod, s.repeat);
    EXPECT_EQ(key_reached_game(), s.reaches_game);
    EXPECT_EQ(full(), s.full_after);
  }
}

}  // namespace
