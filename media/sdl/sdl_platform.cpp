// The game's one window on SDL2: sized by whole-number scales, presented with vsync, and the
// window events the message loop handles.
#include "media/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include <unistd.h>

#include "media/sdl/sdl_audio.h"
#include "media/surface.h"

namespace {

// Window events the game has no use for would pile up in the queue while a story scene
// blocks the loop: they are switched off (the pad and keys are read as states instead).
void ignore_unused_events() {
  static constexpr Uint32 kUnused[] = {
      SDL_KEYUP,
      SDL_TEXTINPUT,
      SDL_TEXTEDITING,
      SDL_MOUSEWHEEL,
      SDL_JOYAXISMOTION,
      SDL_JOYBALLMOTION,
      SDL_JOYHATMOTION,
      SDL_JOYBUTTONDOWN,
      SDL_JOYBUTTONUP,
      SDL_CONTROLLERAXISMOTION,
      SDL_CONTROLLERBUTTONDOWN,
      SDL_CONTROLLERBUTTONUP,
      SDL_CONTROLLERDEVICEADDED,
      SDL_CONTROLLERDEVICEREMOVED,
      SDL_CONTROLLERDEVICEREMAPPED,
      SDL_FINGERDOWN,
      SDL_FINGERUP,
      SDL_FINGERMOTION,
      SDL_DROPFILE,
      SDL_DROPTEXT,
      SDL_DROPBEGIN,
      SDL_DROPCOMPLETE,
  };
  for (Uint32 type : kUnused) SDL_EventState(type, SDL_IGNORE);
  SDL_StopTextInput();
}

// Without a graphics card (a render node), SDL's OpenGL renderer runs on Mesa's software GL,
// which costs a 54 MB library and most of the start-up time to show a 640×480 picture; SDL's
// own software renderer shows it as well, so it is chosen then unless the player asked for a
// renderer by name.
void prefer_software_without_gpu() {
  if (SDL_getenv("SDL_RENDER_DRIVER")) return;
  for (int node = 128; node < 136; ++node) {
    std::string path = "/dev/dri/renderD" + std::to_string(node);
    if (access(path.c_str(), R_OK | W_OK) == 0) return;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

SdlPlatform::SdlPlatform() {
  SDL_SetHint(SDL_HINT_APP_NAME, "ルミエッタ");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");  // sharp pixels at every scale
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  prefer_software_without_gpu();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw NoDisplayError(std::string("画面を開けません (") + SDL_GetError() + ")");
  // With no display SDL falls back to drawing into memory, where nobody could see or play
  // the game; that is only wanted when asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) && !asked) {
    SDL_Quit();
    throw NoDisplayError("画面を開けません (ディスプレイがありません: DISPLAY を確かめてください)");
  }
  // Mended: the window's inside is 640×480, not its outer frame, so the picture is not cut off.
  // The game's window is 640×480 pixels scaled up; it is created hidden and shown, centred,
  // by the first set_window.
  window_ = SDL_CreateWindow("ルミエッタ", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_Quit();
    throw NoDisplayError("画面を開けません (" + why + ")");
  }
  set_game_icon(window_);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw NoDisplayError("画面に描けません (" + why + ")");
  }
  // A renderer that cannot wait for the vertical blank is paced by present() instead, so
  // that animations counted in frames keep the display's speed. SDL's software renderer
  // reports vsync when asked for it but presents at once.
  SDL_RendererInfo info;
  vsync_paces_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
                 std::strcmp(info.name, "software") != 0;
  SDL_DisplayMode mode;
  const int hz = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  frame_period_ = std::chrono::nanoseconds(1'000'000'000 / hz);
  ignore_unused_events();
  SDL_SetEventFilter(&SdlPlatform::watch_events, this);
  SDL_AddEventWatch(&SdlPlatform::note_key_press, this);

  // No joystick is no error: the keyboard alone plays the game.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0) open_first_pad();

  std::string why;
  audio_ = open_sdl_audio(why);
  if (!audio_) std::fprintf(stderr, "ルミエッタ: 音を出せないため、音なしで遊びます (%s)\n", why.c_str());
}

SdlPlatform::~SdlPlatform() {
  SDL_SetEventFilter(nullptr, nullptr);
  SDL_DelEventWatch(&SdlPlatform::note_key_press, this);
  audio_.reset();
  close_pad();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

uint32_t SdlPlatform::GetTickCount() { return clock_.now(); }

// Polls in the game's waits come thousands of times a millisecond; the window system is
// asked for news at most once a millisecond.
void SdlPlatform::pump() {
  uint32_t now = clock_.now();
  if (now == last_pump_) return;
  last_pump_ = now;
  SDL_PumpEvents();
  follow_mode_keys();
}

bool SdlPlatform::active() {
  pump();
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

namespace {

bool translate_window_event(const SDL_WindowEvent& w, PlatformEvent& ev) {
  switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE: ev.kind = PlatformEvent::Quit; return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED: ev.kind = PlatformEvent::FocusGained; return true;
    case SDL_WINDOWEVENT_FOCUS_LOST: ev.kind = PlatformEvent::FocusLost; return true;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: ev.kind = PlatformEvent::Exposed; return true;
    default: return false;
  }
}

}  // namespace

bool SdlPlatform::next_event(SDL_Event& e) {
  if (stash_.empty()) return SDL_PollEvent(&e) == 1;
  e = stash_.front();
  stash_.pop_front();
  return true;
}

bool SdlPlatform::poll_event(PlatformEvent& ev) {
  follow_mode_keys();
  SDL_Event e;
  while (next_event(e)) {
    ev = PlatformEvent{};
    switch (e.type) {
      case SDL_QUIT: ev.kind = PlatformEvent::Quit; return true;
      case SDL_WINDOWEVENT:
        if (translate_window_event(e.window, ev)) return true;
        break;
      case SDL_KEYDOWN:
        ev.kind = PlatformEvent::KeyDown;
        ev.vk = vk_from_scancode(e.key.keysym.scancode);
        ev.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        if (ev.vk != 0) return true;
        break;
      // The renderer has already turned mouse positions into unscaled picture pixels.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::MouseDown : PlatformEvent::MouseUp;
        ev.x = e.button.x;
        ev.y = e.button.y;
        return true;
      case SDL_MOUSEMOTION:
        ev.kind = PlatformEvent::MouseMove;
        ev.x = e.motion.x;
        ev.y = e.motion.y;
        return true;
      case SDL_JOYDEVICEADDED: open_first_pad(); break;
      case SDL_JOYDEVICEREMOVED: on_pad_removed(e.jdevice.which); break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;  // made again by the next present
        shown_pixels_.clear();
        ev.kind = PlatformEvent::Exposed;
        return true;
      default: break;
    }
  }
  return false;
}

bool SdlPlatform::close_pending() {
  pump();
  for (const SDL_Event& e : stash_)
    if (e.type == SDL_QUIT) return true;
  return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

// Called by SDL as each event is queued, on the thread that pumps.
int SDLCALL SdlPlatform::note_key_press(void* self, SDL_Event* e) {
  auto* p = static_cast<SdlPlatform*>(self);
  if (e->type == SDL_KEYDOWN && !e->key.repeat) {
    const int vk = vk_from_scancode(e->key.keysym.scancode);
    if (vk != 0) p->pressed_[vk] = kKeyDown | kKeyPressed;
  } else if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    p->pressed_.fill(0);  // what was pressed here is forgotten while another window has the keys
  }
  return 1;
}

void SdlPlatform::stash_waiting_events() {
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) stash_.push_back(e);
}

// Sleeps until an event arrives or `ms` have passed; true when one came.
bool SdlPlatform::wait_for_event(uint32_t ms) {
  stash_waiting_events();
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, static_cast<int>(ms)) != 1) return false;
  stash_.push_back(e);
  return true;
}

void SdlPlatform::wait_event(int timeout_ms) {
  if (stash_.empty() && timeout_ms > 0) wait_for_event(static_cast<uint32_t>(timeout_ms));
  follow_mode_keys();
}

void SdlPlatform::rest(uint32_t max_ms) {
  if (max_ms > 0) rest_to(std::chrono::steady_clock::now() + std::chrono::milliseconds(max_ms));
  follow_mode_keys();  // Alt+Enter pressed during a pause switches at once
}

void SdlPlatform::rest_until_tick(uint32_t tick) {
  const TickClock::Instant due = clock_.instant_of(tick);
  if (due > std::chrono::steady_clock::now()) rest_to(due);
  follow_mode_keys();
}

// SDL waits for events in whole milliseconds and its wait can end anywhere in the millisecond
// after: it waits until a millisecond or two short of `due`, and one exact sleep ends the
// rest, so that the wait wakes once, on its deadline, and never after it.
void SdlPlatform::rest_to(TickClock::Instant due) {
  stash_waiting_events();  // only what comes from now on ends the rest
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
  if (left.count() >= 2 && wait_for_event(static_cast<uint32_t>(left.count() - 1))) return;
  std::this_thread::sleep_until(due);
}

// The display the window is on (the first one when SDL cannot tell).
int SdlPlatform::display_index() { return std::max(0, SDL_GetWindowDisplayIndex(window_)); }

// The largest whole-number scale at which a 640×480 picture, with the window's frame, fits
// the usable part of the desktop the window is on.
int SdlPlatform::fit_scale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display_index(), &usable) != 0) return 1;
  // The frame is not known before the window is shown: allow for a caption bar and edges.
  const int top = 32, left = 4, bottom = 4, right = 4;
  int sx = (usable.w - left - right) / 640, sy = (usable.h - top - bottom) / 480;
  return std::max(1, std::min(sx, sy));
}

void SdlPlatform::set_window(const WindowSetup& setup) {
  setup_ = setup;
  picture_may_be_lost_ = true;
  SDL_SetWindowTitle(window_, setup.caption.c_str());
  if (setup.fullscreen) {
    // The desktop keeps its resolution; the 4:3 picture is scaled to the screen's height and
    // letterboxed.
    if (!shown_) SDL_ShowWindow(window_);
    shown_ = true;
    cover_display();
    SDL_RenderSetIntegerScale(renderer_, SDL_FALSE);
  } else {
    if (fullscreen_) SDL_SetWindowFullscreen(window_, 0);
    if (borderless_cover_) SDL_SetWindowBordered(window_, SDL_TRUE);
    borderless_cover_ = false;
    // Chosen once, for the launcher, so that the play surface comes at the same scale.
    if (scale_ == 0) scale_ = fit_scale();
    const int scale = scale_;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_SetWindowSize(window_, setup.width * scale, setup.height * scale);
    if (!shown_) {
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      SDL_ShowWindow(window_);
      shown_ = true;
    } else {
      // The window keeps its top-left corner; it only moves as far as it must to stay on
      // the desktop when it grows.
      SDL_Rect usable;
      int top = 0, left = 0, bottom = 0, right = 0;
      SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
      if (SDL_GetDisplayUsableBounds(display_index(), &usable) == 0) {
        x = std::max(usable.x + left, std::min(x, usable.x + usable.w - right - setup.width * scale));
        y = std::max(usable.y + top, std::min(y, usable.y + usable.h - bottom - setup.height * scale));
      }
      SDL_SetWindowPosition(window_, x, y);
    }
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
  }
  fullscreen_ = setup.fullscreen;
  SDL_RenderSetLogicalSize(renderer_, setup.width, setup.height);
  SDL_RaiseWindow(window_);
}

// Full screen is asked of the window manager. Where there is none (a bare X session, a
// kiosk), nobody answers and the window would keep its launcher size: it is then made
// borderless and as large as the display by hand.
// Mended: full screen without a window manager fills the screen instead of a black corner.
void SdlPlatform::cover_display() {
  SDL_Rect bounds;
  if (window_manager_present(window_) || SDL_GetDisplayBounds(display_index(), &bounds) != 0) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
  borderless_cover_ = true;
}

// A picture the window already shows is not sent again, so that a still screen costs the
// window system nothing; the frame takes its time all the same, and scenes counted in frames
// keep their speed.
void SdlPlatform::present(const uint16_t* pixels, int w, int h) {
  if (showing(pixels, w, h)) {
    wait_for_next_frame();
    return;
  }
  if (!texture_ || texture_w_ != w || texture_h_ != h) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    texture_w_ = w;
    texture_h_ = h;
    if (!texture_) return;  // nothing can be shown; the game goes on regardless
  }
  void* dst = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &dst, &pitch) != 0) return;
  // Our own exact widening: SDL's GL path would convert 16-bit pixels slowly and inexactly.
  // Each row is kept as it is widened, while it is at hand, for the next frame's comparison.
  shown_pixels_.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const uint16_t* row = pixels + static_cast<size_t>(y) * w;
    rgb565_to_xrgb8888(row, reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst) + static_cast<size_t>(y) * pitch),
                       w);
    std::memcpy(shown_pixels_.data() + static_cast<size_t>(y) * w, row, static_cast<size_t>(w) * sizeof(uint16_t));
  }
  SDL_UnlockTexture(texture_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  picture_may_be_lost_ = false;
  if (vsync_paces_)
    next_frame_ = std::chrono::steady_clock::now();  // a vertical blank has just passed
  else
    wait_for_next_frame();
}

// Whether the window shows exactly this picture: nothing has come between that could have
// spoilt it (a window event, a new renderer) since it was presented.
bool SdlPlatform::showing(const uint16_t* pixels, int w, int h) const {
  return !picture_may_be_lost_ && texture_ && texture_w_ == w && texture_h_ == h &&
         shown_pixels_.size() == static_cast<size_t>(w) * h &&
         std::memcmp(pixels, shown_pixels_.data(), shown_pixels_.size() * sizeof(uint16_t)) == 0;
}

// Stands in for the vertical blank where the renderer does not wait for it, and for a
// present left out: frames come no faster than the display's rate. Where presents wait for
// the blank, a present left out ends on the next blank, in step with the last one waited for.
void SdlPlatform::wait_for_next_frame() {
  const TickClock::Instant now = std::chrono::steady_clock::now();
  if (next_frame_ == TickClock::Instant{}) next_frame_ = now;
  if (vsync_paces_) {
    if (next_frame_ <= now) next_frame_ += ((now - next_frame_) / frame_period_ + 1) * frame_period_;
  } else {
    if (now > next_frame_ + frame_period_) next_frame_ = now;  // fell behind
    next_frame_ += frame_period_;
  }
  // Slept, not spun: the frames of a waiting battle leave the processor idle.
  std::this_thread::sleep_until(next_frame_);
}
