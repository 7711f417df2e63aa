// Program entry: the window, the form on it, the launcher, and the message loop until the
// form closes.
#include <cstdio>
#include <exception>
#include <memory>

#include "app/form.h"
#include "app/message_loop.h"
#include "media/sdl/sdl_platform.h"

int main() {
  std::unique_ptr<SdlPlatform> platform;
  try {
    platform = std::make_unique<SdlPlatform>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", kAppTitle, e.what());
    return 1;
  }
  try {
    auto form = std::make_unique<Tlm1_form>(*platform);
    MessageLoop loop(*form);
    loop.start();
    loop.run();
  } catch (const std::exception& e) {
    platform->message_box(kAppTitle, e.what());
    return 1;
  }
  return 0;
}
