// SDL's own message box draws with the X server's core fonts, which most desktops lack for
// Japanese: the game's box is drawn with the game's face instead, in a small window above
// the game's.
#include "media/sdl/sdl_message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "media/message_box.h"
#include "media/sdl/sdl_platform.h"
#include "media/surface.h"

namespace {

struct BoxWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  ~BoxWindow() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  void show(const Surface& s) {
    void* dst = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &dst, &pitch) != 0) return;
    for (int y = 0; y < s.Height(); ++y)
      rgb565_to_xrgb8888(s.pixels() + static_cast<size_t>(y) * s.Width(),
                         reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst) + static_cast<size_t>(y) * pitch),
                         s.Width());
    SDL_UnlockTexture(texture);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
};

// Centred over the parent when it is on screen, else on the desktop.
void centre(SDL_Window* box, SDL_Window* parent, int w, int h) {
  if (!parent || (SDL_GetWindowFlags(parent) & SDL_WINDOW_HIDDEN)) return;
  int px = 0, py = 0, pw = 0, ph = 0;
  SDL_GetWindowPosition(parent, &px, &py);
  SDL_GetWindowSize(parent, &pw, &ph);
  SDL_SetWindowPosition(box, px + (pw - w) / 2, py + (ph - h) / 2);
}

bool is_input(Uint32 type) {
  return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT || type == SDL_MOUSEMOTION ||
         type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEWHEEL;
}

}  // namespace

bool show_drawn_message_box(const std::string& title, const std::string& text, SDL_Window* parent, int scale) {
  std::unique_ptr<MessageBoxView> view;
  try {
    view = std::make_unique<MessageBoxView>(text);
  } catch (...) {
    return false;  // no face to draw with
  }
  Surface surface(view->width(), view->height());
  try {
    view->draw(surface);
  } catch (...) {
    return false;
  }
  scale = std::max(1, scale);
  const int w = view->width() * scale, h = view->height() * scale;
  BoxWindow box;
  box.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SKIP_TASKBAR);
  if (!box.window) return false;
  set_game_icon(box.window);
  box.renderer = SDL_CreateRenderer(box.window, -1, SDL_RENDERER_SOFTWARE);
  if (!box.renderer) return false;
  SDL_RenderSetLogicalSize(box.renderer, view->width(), view->height());
  SDL_RenderSetIntegerScale(box.renderer, SDL_TRUE);
  box.texture = SDL_CreateTexture(box.renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, view->width(),
                                  view->height());
  if (!box.texture) return false;
  centre(box.window, parent, w, h);
  SDL_ShowWindow(box.window);
  if (parent && !(SDL_GetWindowFlags(parent) & SDL_WINDOW_HIDDEN)) SDL_SetWindowModalFor(box.window, parent);
  SDL_RaiseWindow(box.window);
  box.show(surface);

  // The box is closed by a key's release: releases are wanted while it shows.
  const Uint8 key_ups = SDL_EventState(SDL_KEYUP, SDL_ENABLE);
  const Uint32 id = SDL_GetWindowID(box.window);
  std::vector<SDL_Event> for_the_game;  // what the game's window is told meanwhile, but input
  bool done = false;
  while (!done && !view->closed()) {
    // Polled, not waited for: SDL wakes a waiting loop by an X event sent to its newest window,
    // and one sent to this short-lived window can arrive after it is gone, which the X
    // library answers by ending the program.
    SDL_Event e;
    if (!SDL_PollEvent(&e)) {
      SDL_Delay(10);
      continue;
    }
    const bool sunk = view->button_sunk();
    switch (e.type) {
      case SDL_QUIT:  // the game is being ended: the box goes, and the game hears of it
        for_the_game.push_back(e);
        done = true;
        break;
      // Modal: every key is the box's, whichever window the desktop gave the keyboard to.
      case SDL_KEYDOWN:
        if (!e.key.repeat) view->key_down(vk_from_scancode(e.key.keysym.scancode));
        break;
      case SDL_KEYUP: view->key_up(vk_from_scancode(e.key.keysym.scancode)); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT) view->mouse_down(e.button.x, e.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT) view->mouse_up(e.button.x, e.button.y);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.windowID == id) view->mouse_move(e.motion.x, e.motion.y);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID != id) {
          for_the_game.push_back(e);
        } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          done = true;  // its own close button is as good as OK
        } else {
          box.show(surface);
        }
        break;
      default:
        if (!is_input(e.type)) for_the_game.push_back(e);
        break;
    }
    if (view->button_sunk() != sunk) {
      view->draw(surface);
      box.show(surface);
    }
  }
  SDL_EventState(SDL_KEYUP, key_ups);
  for (SDL_Event& e : for_the_game) SDL_PushEvent(&e);
  return true;
}

void SdlPlatform::message_box(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  // On a display in memory nobody could read the box, nor close it.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) return;
  if (show_drawn_message_box(title, text, shown_ ? window_ : nullptr, scale_ ? scale_ : fit_scale())) return;
  // Without the game's face: SDL's own box, whose fonts may still show the English half.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), shown_ ? window_ : nullptr);
}
