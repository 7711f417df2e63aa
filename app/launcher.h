#pragma once
// The launcher panel: the four toggle pairs and two push buttons shown in the window before
// the game starts, drawn by us with the game's own canvas.
#include <string>
#include <vector>

#include "app/choices.h"
#include "media/surface.h"

class Tlm1_form;

struct LauncherControl {
  enum Kind { Panel, Label, Toggle, Button };
  std::string name;
  Kind kind = Panel;
  int left = 0, top = 0, width = 0, height = 0;  // in client pixels (inside its panel for children)
  std::string caption;                           // UTF-8
  int group = 0;                                 // toggles: exclusive pair number
  bool down = false;                             // toggles: pressed
  int parent = -1;                               // index of the panel holding it
};

class Launcher {
 public:
  Launcher();
  static constexpr int kWidth = 415, kHeight = 262;
  static constexpr const char* kCaption = "ルミエッタ　Ｖ１．３";

  std::vector<LauncherControl> controls;
  bool visible = true;
  int focus = -1;               // index of the focused control (toggle or button)
  int pressed = -1;             // a control held down by the mouse
  bool pressed_inside = false;  // ... with the pointer still over it

  LauncherControl& get(const std::string& name);
  int index_of(const std::string& name) const;
  bool is_down(const std::string& name) { return get(name).down; }
  // Puts a toggle down and its partner up.
  void press_toggle(int index);
  // The four pairs as choices, and put down as the choices say.
  Choices choices() const;
  void set_choices(const Choices& c);

  // What a mouse or key event asks of the form.
  enum Action { Nothing, Redraw, Start, Exit };
  Action mouse_down(int x, int y);
  Action mouse_move(int x, int y);
  Action mouse_up(int x, int y);
  // Tab and Shift+Tab go from pair to pair and on to the buttons, the arrows from one toggle
  // of a pair to the other, Space and Enter press what has the focus. Esc does nothing.
  Action key_down(int vk, bool shift);

  // The whole panel into a kWidth×kHeight surface.
  void draw(Surface& surface);

  // A control's rectangle in client pixels.
  TRect bounds(int index) const;
  // The toggle or button under a point, or -1.
  int control_at(int x, int y) const;

 private:
  Action activate(int index);
  std::vector<int> tab_stops() const;
  int partner(int index) const;
};
