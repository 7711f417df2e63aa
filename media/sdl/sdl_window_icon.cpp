// The window's icon: the hero from the desktop icon, kept in the form data, so the task bar
// and the window's frame show the game rather than a generic picture.
#include <SDL.h>

#include "media/form_data.h"
#include "media/sdl/sdl_platform.h"

void set_game_icon(SDL_Window* window) {
  const std::span<const unsigned char> bmp = form_data("window");
  if (bmp.empty()) return;
  SDL_Surface* icon = SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp.data(), static_cast<int>(bmp.size())), 1);
  if (!icon) return;  // a frame without the icon is no reason to stop
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}
