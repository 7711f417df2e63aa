// The page's program entry: the platform on the page, the form, the launcher with the
// choices of the last visit, and the message loop until the player quits.
#include <exception>
#include <memory>

#include "app/form.h"
#include "app/message_loop.h"
#include "media/web/web_platform.h"
#include "media/web/web_settings.h"

int main() {
  static WebPlatform platform;  // outlives main: the page keeps the module after the game ends
  try {
    auto form = std::make_unique<Tlm1_form>(platform);
    apply_choices_text(form->launcher, load_stored_choices());
    MessageLoop loop(*form);
    loop.start();
    bool stored = false;
    while (loop.run_once()) {
      // 起動 hides the launcher: its choices are kept for the next visit.
      if (!stored && !form->launcher.visible) {
        store_choices(choices_text(form->launcher));
        stored = true;
      }
    }
    form->g_end();
    form->Screen1.Finalize();
  } catch (const std::exception& e) {
    platform.message_box(kAppTitle, e.what());
  }
  platform.finished();
  return 0;
}
