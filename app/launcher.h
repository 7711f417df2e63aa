#pragma once
// The launcher panel: the four toggle pairs and two push buttons shown in the window before
// the game starts, drawn by us with the game's own canvas.
#include <string>
#include <vector>

#include "media/surface.h"

class Tlm1_form;

struct LauncherControl {
  enum Kind { Panel, Label, Toggle, Button };
  std::string name;
  Kind kind = Panel;
  int left = 0, top = 0, width = 0, height = 0;  // in client pixels (inside its panel for children)
  std::string caption;                            // UTF-8
  int group = 0;                                  // toggles: exclusive pair number
  bool down = false;                              // toggles: pressed
  int parent = -1;                                // index of the panel holding it
};

class Launcher {
 public:
  Launcher();
  static constexpr int kWidth = 415, kHeight = 262;

  std::vector<LauncherControl> controls;
  bool visible = true;
  int focus = -1;    // index of the focused control (toggle or button)
  int pressed = -1;  // a push button held down by the mouse

  LauncherControl& get(const std::string& name);
  bool is_down(const std::string& name) { return get(name).down; }
  // Puts a toggle down and its partner up.
  void press_toggle(int index);
};
