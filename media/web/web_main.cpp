// The page's program entry: the platform on the page, the form, the launcher from the
// choices of the last visit, and the message loop until the player quits.
#include <exception>
#include <memory>
#include <string>

#include "app/form.h"
#include "app/message_loop.h"
#include "media/web/web_platform.h"
#include "media/web/web_settings.h"

int main() {
  static WebPlatform platform;  // outlives main: the page keeps the module after the game ends
  static LocalStorageStore store;
  try {
    auto form = std::make_unique<Tlm1_form>(platform);
    std::string note;
    form->launcher.set_choices(load_choices(store, note));
    if (!note.empty()) platform.message_box(kAppTitle, note);
    MessageLoop loop(*form, &store);
    loop.start();
    loop.run();
  } catch (const std::exception& e) {
    platform.message_box(kAppTitle, e.what());
  }
  platform.finished();
  return 0;
}
