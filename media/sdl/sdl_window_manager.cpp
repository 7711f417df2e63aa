// Whether a window manager looks after the game's window: without one, nobody answers a
// request for full screen.
// The game's headers come first: X11's macros (None, Success) would clash with their names.
#include "media/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef LUMIETTA_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

bool window_manager_present(SDL_Window* window) {
#ifdef LUMIETTA_HAVE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // A window manager after the freedesktop rules names its own window on the root window.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data) == Success &&
                     count == 1;
  if (data) XFree(data);
  return named;
#else
  (void)window;
  return true;
#endif
}
