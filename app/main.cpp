// Program entry: the options, the window, the form on it, the launcher from the remembered
// choices, and the message loop until the form closes.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/form.h"
#include "app/message_loop.h"
#include "app/settings_file.h"
#include "media/sdl/sdl_platform.h"

int main(int argc, char** argv) {
  const CommandLine options = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  switch (options.action) {
    case CommandLine::Help: std::fputs(usage_text().c_str(), stdout); return 0;
    case CommandLine::Version: std::fputs(version_text().c_str(), stdout); return 0;
    case CommandLine::Fail: std::fprintf(stderr, "%s\n", options.error.c_str()); return kUsageExitStatus;
    case CommandLine::Run: break;
  }

  // Mended: the launcher starts from the choices of the last start (the original stored nothing).
  std::unique_ptr<SettingsFile> store;
  Choices choices;
  if (const std::string path = settings_path(); !path.empty()) {
    store = std::make_unique<SettingsFile>(path);
    std::string note;
    choices = load_choices(*store, note);
    if (!note.empty()) std::fprintf(stderr, "%s: %s\n", kAppTitle, note.c_str());
  }
  choices = options.over(choices);

  std::unique_ptr<SdlPlatform> platform;
  try {
    platform = std::make_unique<SdlPlatform>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", kAppTitle, e.what());
    return 1;
  }
  try {
    auto form = std::make_unique<Tlm1_form>(*platform);
    form->launcher.set_choices(choices);
    MessageLoop loop(*form, store.get());
    loop.start(options.play);
    loop.run();
  } catch (const std::exception& e) {
    platform->message_box(kAppTitle, e.what());
    return 1;
  }
  return 0;
}
