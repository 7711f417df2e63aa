/*
 * Sets up default key assignments, then each Update() polls the keyboard and joystick into per-key
 * flags and a 36-state set merging both. Fresh presses come from the keyboard alone.
 */
#include "media/input.h"

namespace {
// The key assignment table of the form data: up, down, left, right, button 1, button 2, ..., button 9.
constexpr int kAssigns[][3] = {
    {75, 38, 104}, {74, 40, 98}, {72, 37, 100}, {76, 39, 102}, {90, 32, 0}, {88, 13, 0}, {0, 0, 0},
    {0, 0, 0},     {0, 0, 0},    {0, 0, 0},     {0, 0, 0},     {0, 0, 0},   {113, 0, 0},
};
}  // namespace

TInput::TInput(Platform& platform) : platform_(platform) {
  // The table fills the first 13 states; the other 23 keep no keys.
  for (size_t s = 0; s < sizeof kAssigns / sizeof kAssigns[0]; ++s)
    for (int k = 0; k < 3; ++k) Assigns[s][k] = kAssigns[s][k];
}

void TInput::Update() {
  ++updates;
  // Keys are cleared first, so an inactive window reads as everything released.
  keys_.fill(0);
  std::bitset<36> kb, joy, fresh;
  pad_read_ = false;
  if (platform_.active()) {
    platform_.read_keyboard(keys_);
    for (int s = 0; s < 36; ++s)
      for (int k = 0; k < 3; ++k) {
        const int vk = Assigns[s][k];
        // A zero entry means no key in that slot.
        if (vk == 0) continue;
        if (Key(vk)) kb.set(s);
        if (Pressed(vk)) fresh.set(s);
      }
    JoyState j;
    pad_read_ = platform_.read_joystick(j);
    if (pad_read_) {
      // Pad button b sets state 4 + b, so button 0 becomes isButton1.
      for (int b = 0; b < 32; ++b)
        if (j.buttons & (1u << b)) joy.set(4 + b);
      if (j.x < 0) joy.set(isLeft);
      if (j.x > 0) joy.set(isRight);
      if (j.y < 0) joy.set(isUp);
      if (j.y > 0) joy.set(isDown);
    }
  }
  states_ = kb | joy;
  fresh_states_ = fresh;
  if (OnUpdate) OnUpdate();
}

bool TInput::Key(int vk) const { return vk >= 1 && vk <= 255 && (keys_[vk] & kKeyDown) != 0; }
bool TInput::Pressed(int vk) const { return vk >= 1 && vk <= 255 && (keys_[vk] & kKeyPressed) != 0; }
