// The launcher panel's controls as the form was designed, and the toggles' exclusive pairs.
#include "app/launcher.h"

#include <stdexcept>

// Each parent value is a position in this vector (Label2's 0 is Panel2, sp_midi_gm's 4 is Panel4),
// so inserting or reordering entries means renumbering parents. Each toggle pair shares a group
// number (4, 5, 3, 1) that partner() pairs on.
Launcher::Launcher() {
  using C = LauncherControl;
  // name, kind, left, top, width, height, caption, group, down, parent
  controls = {
      {"Panel2", C::Panel, 16, 48, 185, 57, "", 0, false, -1},
      {"Label2", C::Label, 72, 8, 0, 12, "ＢＧＭ", 0, false, 0},
      {"sp_bgm", C::Toggle, 8, 24, 81, 22, "ＯＮ", 4, true, 0},
      {"SpeedButton3", C::Toggle, 95, 24, 81, 22, "ＯＦＦ", 4, false, 0},
      {"Panel4", C::Panel, 208, 48, 185, 57, "", 0, false, -1},
      {"Label4", C::Label, 64, 8, 0, 12, "ＭＩＤＩ音源", 0, false, 4},
      {"sp_midi_gm", C::Toggle, 8, 24, 81, 22, "GM音源", 5, true, 4},
      {"sp_midi_xg", C::Toggle, 95, 24, 81, 22, "XG音源", 5, false, 4},
      {"Panel1", C::Panel, 16, 112, 185, 57, "", 0, false, -1},
      {"Label3", C::Label, 48, 8, 0, 12, "ジョイスティック", 0, false, 8},
      {"sp_joyon", C::Toggle, 8, 24, 81, 22, "ON", 3, true, 8},
      {"SpeedButton2", C::Toggle, 96, 24, 81, 22, "OFF", 3, false, 8},
      {"Panel3", C::Panel, 208, 112, 185, 57, "", 0, false, -1},
      {"Label1", C::Label, 64, 8, 0, 12, "画面モード", 0, false, 12},
      {"sp_crt", C::Toggle, 8, 24, 81, 22, "フルスクリーン", 1, true, 12},
      {"SpeedButton6", C::Toggle, 96, 24, 81, 22, "ウインドウ", 1, false, 12},
      {"cfg_end_bt", C::Button, 168, 176, 75, 25, "起動", 0, false, -1},
      {"end_bt", C::Button, 344, 232, 67, 25, "終了", 0, false, -1},
  };
  focus = index_of("cfg_end_bt");  // the first control that can take the focus
}

// A linear search by exact name, giving -1 when absent. get() throws instead, while choices() and
// set_choices() use the index as it comes.
int Launcher::index_of(const std::string& name) const {
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i].name == name) return static_cast<int>(i);
  return -1;
}

LauncherControl& Launcher::get(const std::string& name) {
  int i = index_of(name);
  if (i < 0) throw std::out_of_range("no launcher control " + name);
  return controls[i];
}

// Returns the first other toggle in the same group, or -1. Panels, labels and buttons also carry
// group 0, but only toggles are matched.
int Launcher::partner(int index) const {
  const LauncherControl& c = controls[index];
  for (size_t i = 0; i < controls.size(); ++i)
    if (static_cast<int>(i) != index && controls[i].kind == LauncherControl::Toggle && controls[i].group == c.group)
      return static_cast<int>(i);
  return -1;
}

// Pressing a toggle that is already down leaves it down, so a pair is changed only by pressing its
// other side.
void Launcher::press_toggle(int index) {
  if (index < 0 || controls[index].kind != LauncherControl::Toggle) return;
  controls[index].down = true;
  int other = partner(index);
  if (other >= 0) controls[other].down = false;
}

// Only one level of nesting is applied: a child's left and top are offset by its parent panel's.
// For sp_bgm this is 16+8, 48+24, giving Rect(24, 72, 105, 94).
TRect Launcher::bounds(int index) const {
  const LauncherControl& c = controls[index];
  int x = c.left, y = c.top;
  if (c.parent >= 0) {
    x += controls[c.parent].left;
    y += controls[c.parent].top;
  }
  return Rect(x, y, x + c.width, y + c.height);
}

// Panels and labels are skipped, so a click on a panel's background gives -1. The test is
// half-open, so a rectangle's right and bottom edges are outside it, and the first match in vector
// order wins.
int Launcher::control_at(int x, int y) const {
  for (size_t i = 0; i < controls.size(); ++i) {
    const LauncherControl& c = controls[i];
    if (c.kind != LauncherControl::Toggle && c.kind != LauncherControl::Button) continue;
    TRect r = bounds(static_cast<int>(i));
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return static_cast<int>(i);
  }
  return -1;
}

Choices Launcher::choices() const {
  auto down = [this](const char* name) { return controls[index_of(name)].down; };
  // The aggregate follows Choices' field order: music, xg, joystick, fullscreen. xg reads the XG
  // toggle, so GM down means xg false.
  return Choices{down("sp_bgm"), down("sp_midi_xg"), down("sp_joyon"), down("sp_crt")};
}

void Launcher::set_choices(const Choices& c) {
  // Each pair is set by pressing one side, which raises its partner, so every pair ends with
  // exactly one toggle down whatever its state before.
  press_toggle(index_of(c.music ? "sp_bgm" : "SpeedButton3"));
  press_toggle(index_of(c.xg ? "sp_midi_xg" : "sp_midi_gm"));
  press_toggle(index_of(c.joystick ? "sp_joyon" : "SpeedButton2"));
  press_toggle(index_of(c.fullscreen ? "sp_crt" : "SpeedButton6"));
}
