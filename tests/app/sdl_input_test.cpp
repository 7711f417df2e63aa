// The real platform's key and stick translation (no window needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/form.h"
#include "media/sdl/sdl_platform.h"

namespace {

// Each row pairs a physical scancode with the number vk_from_scancode must return: the keypad
// Enter gives the same VK_RETURN as the main Enter, Tab and the digit keys come back as their
// plain character codes, and Caps Lock must give 0.
TEST(SdlInputTest, PhysicalKeysGiveTheGamesKeyNumbers) {
  struct Case {
    int scancode, vk;
  } cases[] = {
      {SDL_SCANCODE_UP, VK_UP},
      {SDL_SCANCODE_DOWN, VK_DOWN},
      {SDL_SCANCODE_LEFT, VK_LEFT},
      {SDL_SCANCODE_RIGHT, VK_RIGHT},
      {SDL_SCANCODE_Z, VK_Z},
      {SDL_SCANCODE_X, VK_X},
      {SDL_SCANCODE_SPACE, VK_SPACE},
      {SDL_SCANCODE_ESCAPE, VK_ESCAPE},
      {SDL_SCANCODE_E, VK_E},
      {SDL_SCANCODE_F, VK_F},
      {SDL_SCANCODE_H, VK_H},
      {SDL_SCANCODE_J, VK_J},
      {SDL_SCANCODE_K, VK_K},
      {SDL_SCANCODE_L, VK_L},
      {SDL_SCANCODE_KP_8, VK_NUMPAD8},
      {SDL_SCANCODE_KP_2, VK_NUMPAD2},
      {SDL_SCANCODE_KP_4, VK_NUMPAD4},
      {SDL_SCANCODE_KP_6, VK_NUMPAD6},
      {SDL_SCANCODE_RETURN, VK_RETURN},
      {SDL_SCANCODE_KP_ENTER, VK_RETURN},
      {SDL_SCANCODE_F2, VK_F2},
      {SDL_SCANCODE_TAB, 9},
      {SDL_SCANCODE_0, '0'},
      {SDL_SCANCODE_9, '9'},
      {SDL_SCANCODE_CAPSLOCK, 0},
  };
  // The key's SDL name goes into the failure message, so a wrong row shows which key it was.
  for (const Case& c : cases)
    EXPECT_EQ(vk_from_scancode(c.scancode), c.vk) << SDL_GetScancodeName(SDL_Scancode(c.scancode));
}

// Up to 16383 either way the result is 0, and 16384 still gives 0; past that edge the scale runs
// to ±1000. For example, 24575 lies about halfway from 16384 to 32767, so it gives 500.
TEST(SdlInputTest, SticksHaveAHalfWayDeadZoneAndReachAThousand) {
  struct Case {
    int raw, value;
  } cases[] = {
      {0, 0},          {16383, 0},     {-16383, 0},    // inside the dead zone
      {16384, 0},      {24575, 500},   {32767, 1000},  // beyond it, scaled from its edge
      {-32768, -1000}, {-24575, -500},
  };
  for (const Case& c : cases) EXPECT_EQ(joy_axis_value(c.raw), c.value) << c.raw;
}

}  // namespace
