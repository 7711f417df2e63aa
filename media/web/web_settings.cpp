// The launcher's choices in the browser's local storage.
#include "media/web/web_settings.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// Storage can be switched off for the page or be full: reading then finds nothing, and a
// save answers why it failed.
// The JavaScript inside EM_JS is kept out of the C++ style, which would break its operators.
// clang-format off
EM_JS(char*, storage_get, (), {
  let text = null;
  try { text = window.localStorage.getItem("lumietta.settings"); } catch (e) {}
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(char*, storage_set, (const char* text), {
  let why = "";
  try { window.localStorage.setItem("lumietta.settings", UTF8ToString(text)); } catch (e) { why = String(e && e.message || e); }
  if (!why) return 0;
  const size = lengthBytesUTF8(why) + 1;
  const out = _malloc(size);
  stringToUTF8(why, out, size);
  return out;
});
// clang-format on

using JsText = std::unique_ptr<char, decltype(&std::free)>;

}  // namespace

std::optional<std::string> LocalStorageStore::load(std::string&) {
  JsText text(storage_get(), &std::free);
  if (!text) return std::nullopt;
  return std::string(text.get());
}

bool LocalStorageStore::save(const std::string& text, std::string& why) {
  JsText failure(storage_set(text.c_str()), &std::free);
  if (failure) why = failure.get();
  return !failure;
}
