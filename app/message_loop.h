#pragma once
// The program's message loop: window events, the launcher, and the frame timer as its idle
// handler. It is also the application's default error handler: an error raised by a frame
// step, an event handler or the start button is shown in a message box and the loop goes on.
#include <set>
#include <string>

#include "app/form.h"
#include "app/settings.h"

// The application's title, shown on its message boxes.
constexpr const char* kAppTitle = "ルミエッタ";

class MessageLoop {
 public:
  // With a store, 起動 keeps the launcher's choices there for the next start.
  explicit MessageLoop(Tlm1_form& form, SettingsStore* store = nullptr);

  // Creates the form's pictures (an error is shown, and the launcher comes all the same) and
  // shows the launcher; with `play`, starts the game at once with the launcher's choices
  // instead, the launcher coming only when that fails.
  void start(bool play = false);
  // One pass: every pending event, then one frame step, or a rest until the next event when
  // the frame timer does not run. False once the form is closing.
  bool run_once();
  // Passes until the form closes; then the surface is finalised.
  void run();

  void handle_event(const PlatformEvent& ev);
  // One frame step. After an error the game must not stand still: when the step had stopped
  // the frame timer (a scene chain broke off), the player is taken back to the title.
  void run_frame_step();
  void show_launcher();
  void report(const std::string& text);

 private:
  void dispatch(const PlatformEvent& ev);
  void act(Launcher::Action action);
  void report_step_error(const std::string& text);
  void remember_choices();

  Tlm1_form& form_;
  SettingsStore* store_;
  Surface launcher_surface_{Launcher::kWidth, Launcher::kHeight};
  // Errors already shown since the last step that ran to its end: a step that fails the same
  // way frame after frame is reported once.
  std::set<std::string> failing_;
  bool launcher_error_shown_ = false;
};
