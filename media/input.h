#pragma once
// The input component (Input1): keyboard and joystick polled into key states and the
// combined state set.
#include <bitset>
#include <cstdint>
#include <functional>

#include "media/platform/platform.h"

// States of the combined set: 0 up, 1 down, 2 left, 3 right, 4.. button 1..32.
enum InputState { isUp = 0, isDown = 1, isLeft = 2, isRight = 3, isButton1 = 4, isButton2 = 5, isButton9 = 12 };

class TInput {
 public:
  explicit TInput(Platform& platform);

  // Polls keyboard and joystick now and rebuilds the key states and the state set.
  void Update();
  // The key with virtual-key code vk as of the last poll; false outside 1..255.
  bool Key(int vk) const;
  // The key went down anew since the poll before: a press that a poll might otherwise take
  // for the same key still held.
  bool Pressed(int vk) const;
  bool State(InputState s) const { return states_.test(s); }
  // A key of the state's assignment went down anew since the poll before (keyboard only).
  bool StatePressed(InputState s) const { return fresh_states_.test(s); }
  const std::bitset<36>& States() const { return states_; }

  // The key assignment table: three virtual keys for each of the 36 states.
  int Assigns[36][3] = {};

  // The last poll read a pad: its buttons send no events, so only polls see them.
  bool PadRead() const { return pad_read_; }

  int updates = 0;  // how many polls have been made
  // Called at the end of every poll: whoever counts presses must see every poll.
  std::function<void()> OnUpdate;

 private:
  Platform& platform_;
  KeyStates keys_{};
  std::bitset<36> states_;
  std::bitset<36> fresh_states_;
  bool pad_read_ = false;
};
