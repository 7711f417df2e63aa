// Alt+Enter and F11 switch the game between a window and the full screen at any moment of
// play, also while a scene waits for a key: the keys are caught as SDL takes the events in,
// so the switch does not wait for the message loop, and the picture is shown again at once.
#include <SDL.h>

#include "media/sdl/sdl_platform.h"

namespace {

bool is_mode_key(const SDL_KeyboardEvent& k) {
  if (k.keysym.scancode == SDL_SCANCODE_F11) return true;
  return (k.keysym.scancode == SDL_SCANCODE_RETURN || k.keysym.scancode == SDL_SCANCODE_KP_ENTER) &&
         (k.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

// Runs inside SDL's event pump: it only takes note, and drops the keys it acts on.
int SdlPlatform::watch_events(void* self, SDL_Event* e) {
  auto* me = static_cast<SdlPlatform*>(self);
  if (e->type == SDL_KEYDOWN && me->setup_.mode_keys && is_mode_key(e->key)) {
    if (!e->key.repeat) me->switch_wanted_ = true;
    return 0;
  }
  if (e->type == SDL_WINDOWEVENT && e->window.windowID == SDL_GetWindowID(me->window_)) {
    me->picture_may_be_lost_ = true;  // the next present is sent even if its picture is the same
    if (e->window.event == SDL_WINDOWEVENT_EXPOSED || e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      me->redraw_wanted_ = true;
  }
  if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET) me->picture_may_be_lost_ = true;
  return 1;
}

void SdlPlatform::follow_mode_keys() {
  if (switch_wanted_) {
    switch_wanted_ = false;
    WindowSetup other = setup_;
    other.fullscreen = !other.fullscreen;
    set_window(other);
    redraw_wanted_ = true;
  }
  if (redraw_wanted_) {
    redraw_wanted_ = false;
    show_again();
  }
}

void SdlPlatform::show_again() {
  if (!texture_ || !setup_.mode_keys) return;  // the launcher draws itself again on its own
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}
