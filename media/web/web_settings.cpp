// The launcher's choices in the browser's local storage.
#include "media/web/web_settings.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "app/launcher.h"

namespace {

// Each pair: its key, and the toggle put down by each of its two values.
struct Pair {
  const char* key;
  const char* value[2];
  const char* toggle[2];
};
constexpr Pair kPairs[] = {
    {"bgm", {"on", "off"}, {"sp_bgm", "SpeedButton3"}},
    {"midi", {"gm", "xg"}, {"sp_midi_gm", "sp_midi_xg"}},
    {"joystick", {"on", "off"}, {"sp_joyon", "SpeedButton2"}},
    {"screen", {"fullscreen", "window"}, {"sp_crt", "SpeedButton6"}},
};

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Storage can be switched off or full: then nothing is kept, and nothing fails.
EM_JS(char*, storage_get, (), {
  let text = null;
  try { text = window.localStorage.getItem("lumietta.choices"); } catch (e) {}
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(void, storage_set, (const char* text), {
  try { window.localStorage.setItem("lumietta.choices", UTF8ToString(text)); } catch (e) {}
});

}  // namespace

std::string choices_text(Launcher& launcher) {
  std::string text = "[launcher]\n";
  for (const Pair& p : kPairs) text += std::string(p.key) + "=" + p.value[launcher.is_down(p.toggle[0]) ? 0 : 1] + "\n";
  return text;
}

void apply_choices_text(Launcher& launcher, std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;  // a section header, a comment or noise
    const std::string_view key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    for (const Pair& p : kPairs)
      for (int side = 0; side < 2; ++side)
        if (key == p.key && value == p.value[side]) launcher.press_toggle(launcher.index_of(p.toggle[side]));
  }
}

std::string load_stored_choices() {
  std::unique_ptr<char, decltype(&std::free)> text(storage_get(), &std::free);
  return text ? std::string(text.get()) : std::string();
}

void store_choices(const std::string& text) { storage_set(text.c_str()); }
