// The launcher panel under the mouse and the keyboard, as a classic dialog behaves.
#include "app/launcher.h"

namespace {
constexpr int kTab = 9, kEnter = 13, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
}

// Focus goes from pair to pair (landing on the toggle that is down) and on to the buttons.
std::vector<int> Launcher::tab_stops() const {
  std::vector<int> stops;
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i].kind == LauncherControl::Toggle && controls[i].down) stops.push_back(static_cast<int>(i));
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i].kind == LauncherControl::Button) stops.push_back(static_cast<int>(i));
  return stops;
}

Launcher::Action Launcher::activate(int index) {
  if (index < 0) return Nothing;
  const LauncherControl& c = controls[index];
  if (c.kind == LauncherControl::Toggle) {
    press_toggle(index);
    return Redraw;
  }
  if (c.name == "cfg_end_bt") return Start;
  if (c.name == "end_bt") return Exit;
  return Nothing;
}

Launcher::Action Launcher::key_down(int vk, bool shift) {
  const bool on_toggle = focus >= 0 && controls[focus].kind == LauncherControl::Toggle;
  switch (vk) {
    case kTab: {
      std::vector<int> stops = tab_stops();
      int n = static_cast<int>(stops.size()), slot = 0;
      for (int s = 0; s < n; ++s)
        if (stops[s] == focus || (on_toggle && controls[stops[s]].kind == LauncherControl::Toggle &&
                                  controls[stops[s]].group == controls[focus].group))
          slot = s;
      focus = stops[(slot + (shift ? n - 1 : 1)) % n];
      return Redraw;
    }
    case kLeft:
    case kUp:
    case kRight:
    case kDown: {
      if (!on_toggle) return Nothing;
      int other = partner(focus);
      bool other_is_left = controls[other].left < controls[focus].left;
      bool want_left = vk == kLeft || vk == kUp;
      if (other_is_left != want_left) return Nothing;
      focus = other;
      return Redraw;
    }
    case kSpace:
    case kEnter: return activate(focus);
    default: return Nothing;  // Esc among them: the launcher is left by its buttons only
  }
}

Launcher::Action Launcher::mouse_down(int x, int y) {
  int i = control_at(x, y);
  if (i < 0) return Nothing;
  pressed = i;
  pressed_inside = true;
  focus = i;
  return Redraw;
}

Launcher::Action Launcher::mouse_move(int x, int y) {
  if (pressed < 0) return Nothing;
  bool inside = control_at(x, y) == pressed;
  if (inside == pressed_inside) return Nothing;
  pressed_inside = inside;
  return Redraw;
}

// A control acts when the button is let go over the control it was pressed on.
Launcher::Action Launcher::mouse_up(int x, int y) {
  if (pressed < 0) return Nothing;
  int i = pressed;
  pressed = -1;
  pressed_inside = false;
  if (control_at(x, y) != i) return Redraw;
  Action a = activate(i);
  return a == Nothing ? Redraw : a;
}
