// The message loop: events first, then the frame timer's step when it runs, else a rest.
#include "app/message_loop.h"

#include <cstdio>
#include <exception>

namespace {

// How long the loop rests when nothing runs, and after a failed frame step so that a step
// failing every frame does not keep a processor busy.
constexpr int kRestMs = 100;
constexpr int kAfterErrorMs = 16;

std::string current_error_text() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "不明なエラーが起きました";
  }
}

}  // namespace

MessageLoop::MessageLoop(Tlm1_form& form, SettingsStore* store) : form_(form), store_(store) {}

void MessageLoop::report(const std::string& text) { form_.platform.message_box(kAppTitle, text); }

void MessageLoop::start(bool play) {
  try {
    form_.FormCreate();
  } catch (...) {
    report(current_error_text());
  }
  if (play && form_.pictures_loaded) {
    try {
      form_.cfg_end_btClick();
    } catch (...) {
      report(current_error_text());
    }
    if (form_.surface_open) return;
  }
  form_.platform.set_window(WindowSetup{Launcher::kWidth, Launcher::kHeight, Launcher::kCaption, false});
  show_launcher();
}

void MessageLoop::show_launcher() {
  try {
    form_.launcher.draw(launcher_surface_);
  } catch (...) {
    launcher_surface_.Canvas().Release();
    if (!launcher_error_shown_) report(current_error_text());  // once: it fails the same way every time
    launcher_error_shown_ = true;
  }
  form_.platform.present(launcher_surface_.pixels(), Launcher::kWidth, Launcher::kHeight);
}

bool MessageLoop::run_once() {
  PlatformEvent ev;
  while (!form_.close_requested && form_.platform.poll_event(ev)) handle_event(ev);
  if (form_.close_requested) return false;
  if (form_.Timer1.Enabled() && form_.platform.active() && form_.surface_open)
    run_frame_step();
  else
    form_.platform.wait_event(kRestMs);
  return !form_.close_requested;
}

void MessageLoop::run() {
  while (run_once()) {}
  form_.g_end();
  form_.Screen1.Finalize();
}

void MessageLoop::handle_event(const PlatformEvent& ev) {
  try {
    dispatch(ev);
  } catch (...) {
    report(current_error_text());
    if (form_.launcher.visible) show_launcher();
  }
}

void MessageLoop::dispatch(const PlatformEvent& ev) {
  Launcher& launcher = form_.launcher;
  switch (ev.kind) {
    case PlatformEvent::Quit: form_.Close(); break;
    case PlatformEvent::KeyDown:
      if (launcher.visible)
        act(launcher.key_down(ev.vk, ev.shift));
      else if (form_.surface_open)
        form_.dd_key();
      break;
    case PlatformEvent::MouseDown:
      if (launcher.visible) act(launcher.mouse_down(ev.x, ev.y));
      break;
    case PlatformEvent::MouseMove:
      if (launcher.visible) act(launcher.mouse_move(ev.x, ev.y));
      break;
    case PlatformEvent::MouseUp:
      if (launcher.visible) act(launcher.mouse_up(ev.x, ev.y));
      break;
    case PlatformEvent::Exposed:
      if (launcher.visible) {
        show_launcher();
      } else if (form_.surface_open) {
        form_.canvas().Release();
        form_.Screen1.Flip();
      }
      break;
    default: break;  // focus: the frame timer looks at the window's state on every pass
  }
}

void MessageLoop::act(Launcher::Action action) {
  switch (action) {
    case Launcher::Redraw: show_launcher(); break;
    case Launcher::Start:
      remember_choices();
      form_.cfg_end_btClick();
      break;
    case Launcher::Exit: form_.end_btClick(); break;
    case Launcher::Nothing: break;
  }
}

void MessageLoop::report_step_error(const std::string& text) {
  if (failing_.insert(text).second) report(text);
}

void MessageLoop::run_frame_step() {
  try {
    form_.Timer1Timer();
    failing_.clear();
    return;
  } catch (...) {
    report_step_error(current_error_text());
  }
  form_.canvas().Release();  // the step may have broken off in the middle of its text
  // Mended: after an error that left the frames stopped, the game returns to the title instead of standing still.
  if (form_.surface_open && !form_.close_requested && !form_.Timer1.Enabled()) {
    try {
      form_.to_title();
    } catch (...) {
      report_step_error(current_error_text());
      form_.Timer1.SetEnabled(true);  // the title goes on without its music
    }
  }
  form_.platform.wait_event(kAfterErrorMs);
}

// 起動 keeps the four choices for the next start. A store that cannot keep them only costs
// the memory of them, never the start.
void MessageLoop::remember_choices() {
  if (!store_) return;
  std::string why;
  if (!store_->save(settings_text(form_.launcher.choices()), why))
    std::fprintf(stderr, "%s: 選択を保存できないので、次の起動では覚えていません (%s)\n", kAppTitle, why.c_str());
}
