// The keyboard: SDL's physical key codes turned into the virtual-key numbers the game reads.
#include <SDL.h>

#include <algorithm>

#include "media/sdl/sdl_platform.h"

int vk_from_scancode(int sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 112 + (sc - SDL_SCANCODE_F1);
  // The pad's digits are physical keys: 8 stays "up" with Num Lock on or off.
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + (sc - SDL_SCANCODE_KP_1);
  switch (sc) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_KP_0: return 96;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return 13;
    case SDL_SCANCODE_ESCAPE: return 27;
    case SDL_SCANCODE_SPACE: return 32;
    case SDL_SCANCODE_TAB: return 9;
    case SDL_SCANCODE_BACKSPACE: return 8;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return 16;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return 17;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return 18;
    case SDL_SCANCODE_LEFT: return 37;
    case SDL_SCANCODE_UP: return 38;
    case SDL_SCANCODE_RIGHT: return 39;
    case SDL_SCANCODE_DOWN: return 40;
    case SDL_SCANCODE_HOME: return 36;
    case SDL_SCANCODE_END: return 35;
    default: return 0;
  }
}

void SdlPlatform::read_keyboard(KeyStates& keys) {
  keys.fill(0);
  pump();
  // The keyboard is read by the game's own steps and waits, long after the launcher has gone:
  // mouse movement over the play surface means nothing and must not fill the event queue
  // while a scene keeps the loop waiting.
  SDL_FlushEvent(SDL_MOUSEMOTION);
  stash_.erase(
      std::remove_if(stash_.begin(), stash_.end(), [](const SDL_Event& e) { return e.type == SDL_MOUSEMOTION; }),
      stash_.end());
  const std::array<uint8_t, 256> pressed = pressed_;
  pressed_.fill(0);
  if (!active()) return;  // another window has the keyboard: every key reads as up
  for (int vk = 0; vk < 256; ++vk) keys[vk] = pressed[vk];
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int sc = 0; sc < count; ++sc) {
    if (!state[sc]) continue;
    int vk = vk_from_scancode(sc);
    if (vk != 0) keys[vk] |= kKeyDown;
  }
  // Alt+Enter switches the screen mode: its Enter is not also the game's hurry key.
  if (state[SDL_SCANCODE_LALT] || state[SDL_SCANCODE_RALT]) keys[13] = 0;
}
