// The start button: keep the launcher's choices and turn the window into the play surface.
#include "app/form.h"

void Tlm1_form::cfg_end_btClick() {
  // The game needs every picture: when one was missing at start-up it is looked for again,
  // and while it is still missing the error names it and the launcher stays.
  if (!pictures_loaded) FormCreate();

  midi_kind = 1;
  joy_on = launcher.is_down("sp_joyon");
  bgm_on = launcher.is_down("sp_bgm");
  if (launcher.is_down("sp_midi_gm")) midi_kind = 1;
  if (launcher.is_down("sp_midi_xg")) midi_kind = 2;
  screen_kind = launcher.is_down("sp_crt") ? 1 : 2;

  // The surface opens before the launcher goes, so that a failure leaves the launcher usable.
  Screen1.FullScreen = screen_kind == 1;
  Screen1.Initialize();
  launcher.visible = false;
  // The client area is 640×480, so the frame and caption never cut the picture off.
  platform.set_window(WindowSetup{640, 480, Launcher::kCaption, screen_kind == 1});
  surface_open = true;
  Screen1.Flip();  // black until the title comes, not what the launcher left in the window
  to_title();
}
