// The joystick: the first stick or pad found, read as the game's joystick state. A modern pad
// also works through SDL's pad mapping: its d-pad and left stick steer, its south and east
// face buttons are buttons 1 and 2.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "media/sdl/sdl_platform.h"

int joy_axis_value(int raw) {
  constexpr int half = 32767;
  constexpr int dead = half / 2;  // the game's 50 % dead zone
  int offset = std::clamp(raw, -half, half);
  int beyond = std::abs(offset) - dead;
  if (beyond <= 0) return 0;
  int scaled = beyond * 1000 / (half - dead);
  return offset < 0 ? -scaled : scaled;
}

void SdlPlatform::open_first_pad() {
  if (joystick_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) {
      pad_ = SDL_GameControllerOpen(i);
      if (pad_) joystick_ = SDL_GameControllerGetJoystick(pad_);
    }
    if (!joystick_) joystick_ = SDL_JoystickOpen(i);
    if (joystick_) {
      pad_instance_ = SDL_JoystickInstanceID(joystick_);
      return;
    }
  }
}

void SdlPlatform::close_pad() {
  if (pad_)
    SDL_GameControllerClose(pad_);
  else if (joystick_)
    SDL_JoystickClose(joystick_);
  pad_ = nullptr;
  joystick_ = nullptr;
  pad_instance_ = -1;
}

void SdlPlatform::on_pad_removed(int instance_id) {
  if (instance_id != pad_instance_) return;
  close_pad();
  open_first_pad();  // another one may still be plugged in
}

namespace {

void add_direction(JoyState& joy, int x, int y) {
  if (x != 0) joy.x = x;
  if (y != 0) joy.y = y;
}

void read_mapped_pad(SDL_GameController* pad, JoyState& joy) {
  joy.x = joy_axis_value(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
  joy.y = joy_axis_value(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
  add_direction(joy,
                SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)    ? -1000
                : SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ? 1000
                                                                                     : 0,
                SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP)     ? -1000
                : SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN) ? 1000
                                                                                    : 0);
  // Face and shoulder buttons in SDL's order: A (south) is button 1, B (east) button 2.
  static constexpr SDL_GameControllerButton kButtons[] = {
      SDL_CONTROLLER_BUTTON_A,
      SDL_CONTROLLER_BUTTON_B,
      SDL_CONTROLLER_BUTTON_X,
      SDL_CONTROLLER_BUTTON_Y,
      SDL_CONTROLLER_BUTTON_BACK,
      SDL_CONTROLLER_BUTTON_GUIDE,
      SDL_CONTROLLER_BUTTON_START,
      SDL_CONTROLLER_BUTTON_LEFTSTICK,
      SDL_CONTROLLER_BUTTON_RIGHTSTICK,
      SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
      SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
  };
  for (size_t i = 0; i < std::size(kButtons); ++i)
    if (SDL_GameControllerGetButton(pad, kButtons[i])) joy.buttons |= 1u << i;
}

void read_plain_stick(SDL_Joystick* stick, JoyState& joy) {
  int axes = SDL_JoystickNumAxes(stick);
  if (axes > 0) joy.x = joy_axis_value(SDL_JoystickGetAxis(stick, 0));
  if (axes > 1) joy.y = joy_axis_value(SDL_JoystickGetAxis(stick, 1));
  if (axes > 2) joy.z = joy_axis_value(SDL_JoystickGetAxis(stick, 2));
  if (SDL_JoystickNumHats(stick) > 0) {
    Uint8 hat = SDL_JoystickGetHat(stick, 0);
    add_direction(joy,
                  (hat & SDL_HAT_LEFT)    ? -1000
                  : (hat & SDL_HAT_RIGHT) ? 1000
                                          : 0,
                  (hat & SDL_HAT_UP)     ? -1000
                  : (hat & SDL_HAT_DOWN) ? 1000
                                         : 0);
  }
  int buttons = std::min(SDL_JoystickNumButtons(stick), 32);
  for (int b = 0; b < buttons; ++b)
    if (SDL_JoystickGetButton(stick, b)) joy.buttons |= 1u << b;
}

}  // namespace

bool SdlPlatform::read_joystick(JoyState& joy) {
  joy = JoyState{};
  if (!joystick_) return false;
  pump();  // also reads the pad
  // A pad pulled out mid-game gives no states until the loop notices it has gone.
  if (!SDL_JoystickGetAttached(joystick_)) return false;
  if (!active()) return true;  // another window has the focus: nothing pressed
  if (pad_)
    read_mapped_pad(pad_, joy);
  else
    read_plain_stick(joystick_, joy);
  return true;
}
