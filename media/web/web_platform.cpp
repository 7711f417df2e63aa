// The web platform's side of the page: each call goes to the page's object Module.page
// (media/web/page/page.js), which owns the canvas, the input and the full screen.
#include "media/web/web_platform.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

#include "media/sdl/sdl_audio.h"
#include "media/sdl/sdl_platform.h"  // joy_axis_value: the desktop's dead zone

namespace {

// A turn for the browser that comes back at once (a message to ourselves, not a timer,
// which the browser would hold back to 4 ms or more).
// The JavaScript inside EM_JS is kept out of the C++ style, which would break its operators.
// clang-format off
EM_ASYNC_JS(void, page_yield, (), { await Module.page.yieldNow(); });
// clang-format on
// Sleeps up to `ms`, waking early when input arrives.
// clang-format off
EM_ASYNC_JS(void, page_sleep, (int ms), { await Module.page.sleep(ms); });
// clang-format on

// clang-format off
EM_JS(int, page_next_event, (int* out), { return Module.page.nextEvent(out >> 2, HEAP32); });
EM_JS(int, page_has_event, (), { return Module.page.hasEvent(); });
EM_JS(int, page_active, (), { return Module.page.active() ? 1 : 0; });
EM_JS(void, page_keys, (uint8_t* out), { Module.page.readKeys(HEAPU8.subarray(out, out + 256)); });
EM_JS(int, page_pad, (int* out), { return Module.page.readPad(out >> 2, HEAP32) ? 1 : 0; });
EM_JS(void, page_set_window, (int w, int h, const char* caption, int fullscreen), {
  Module.page.setWindow(w, h, UTF8ToString(caption), !!fullscreen);
});
EM_JS(void, page_present, (const void* rgba, int w, int h), { Module.page.present(HEAPU8.buffer, rgba, w, h); });
EM_JS(void, page_message, (const char* title, const char* text), {
  Module.page.showMessage(UTF8ToString(title), UTF8ToString(text));
});
EM_JS(void, page_finished, (), { Module.page.finished(); });
// clang-format on

// The last milliseconds of a rest are not left to a browser's timer, which may come a few
// milliseconds late: the wait polls the clock through them without giving the browser a
// turn, so that no task of the browser's (painting, sound) runs over the deadline.
constexpr uint32_t kTimerSlackMs = 5;
// A loop that polls without resting still gives the browser a turn this often, so that keys,
// painting and sound go on. Between rests no turn is given sooner: the painting of the last
// frame then happens while the next wait sleeps, not at the start of the next frame step.
constexpr uint32_t kTurnEveryMs = 16;

// Exact widening, as the desktop's: each 5- or 6-bit channel repeats its top bits. One
// look-up a pixel, since the page converts a whole frame at every present.
void rgb565_to_rgba(const uint16_t* src, uint32_t* dst, size_t n) {
  static const std::vector<uint32_t> table = [] {
    std::vector<uint32_t> t(65536);
    for (uint32_t p = 0; p < 65536; ++p) {
      const uint32_t r = p >> 11, g = p >> 5 & 0x3F, b = p & 0x1F;
      const uint32_t r8 = r << 3 | r >> 2, g8 = g << 2 | g >> 4, b8 = b << 3 | b >> 2;
      t[p] = 0xFF000000u | b8 << 16 | g8 << 8 | r8;  // bytes R, G, B, A in memory
    }
    return t;
  }();
  for (size_t i = 0; i < n; ++i) dst[i] = table[src[i]];
}

}  // namespace

WebPlatform::WebPlatform() {
  std::string why;
  audio_ = open_sdl_audio(why);
  if (!audio_) std::fprintf(stderr, "ルミエッタ: 音を出せないため、音なしで遊びます (%s)\n", why.c_str());
}

WebPlatform::~WebPlatform() = default;

void WebPlatform::turn_if_due() {
  const uint32_t now = SDL_GetTicks();
  if (static_cast<int32_t>(now - quiet_until_) < 0 || now - last_turn_ < kTurnEveryMs) return;
  page_yield();
  last_turn_ = SDL_GetTicks();
}

uint32_t WebPlatform::GetTickCount() {
  turn_if_due();
  return SDL_GetTicks();
}

bool WebPlatform::poll_event(PlatformEvent& ev) {
  int raw[5];
  if (!page_next_event(raw)) return false;
  ev = PlatformEvent{};
  ev.kind = static_cast<PlatformEvent::Kind>(raw[0]);
  ev.vk = raw[1];
  ev.shift = raw[2] != 0;
  ev.x = raw[3];
  ev.y = raw[4];
  return true;
}

void WebPlatform::wait_event(int timeout_ms) {
  if (page_has_event()) return;
  page_sleep(timeout_ms);
  last_turn_ = SDL_GetTicks();
}

void WebPlatform::rest(uint32_t max_ms) {
  const uint32_t end = SDL_GetTicks() + max_ms;
  // Input queued for the message loop does not cut a rest short (a scene's wait never takes
  // it); input arriving during the sleep does.
  if (max_ms > kTimerSlackMs) {
    page_sleep(static_cast<int>(max_ms - kTimerSlackMs));
    last_turn_ = SDL_GetTicks();
  }
  quiet_until_ = end + 1;  // the wait's deadline lies at most a millisecond past this rest's end
}

bool WebPlatform::active() { return page_active() != 0; }

void WebPlatform::read_keyboard(KeyStates& keys) {
  // A wait for a key that does not rest reads no clock: here it gives the browser its turns.
  turn_if_due();
  page_keys(keys.data());
}

bool WebPlatform::read_joystick(JoyState& joy) {
  joy = JoyState{};
  int raw[4];  // x, y, z as SDL-style raw axes, then the buttons
  if (!page_pad(raw)) return false;
  joy.x = joy_axis_value(raw[0]);
  joy.y = joy_axis_value(raw[1]);
  joy.z = joy_axis_value(raw[2]);
  joy.buttons = static_cast<uint32_t>(raw[3]);
  return true;
}

bool WebPlatform::close_pending() {
  turn_if_due();
  return false;  // a page has no close button of its own: leaving it ends everything at once
}

void WebPlatform::set_window(const WindowSetup& spec) {
  page_set_window(spec.width, spec.height, spec.caption.c_str(), spec.fullscreen ? 1 : 0);
}

void WebPlatform::present(const uint16_t* pixels, int w, int h) {
  rgba_.resize(static_cast<size_t>(w) * h);
  rgb565_to_rgba(pixels, rgba_.data(), rgba_.size());
  page_present(rgba_.data(), w, h);
}

void WebPlatform::message_box(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  page_message(title.c_str(), text.c_str());
}

void WebPlatform::finished() { page_finished(); }
