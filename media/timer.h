#pragma once
// The frame timer (Timer1): the message loop's idle handler. While enabled and while the
// window is active, every idle pass calls OnTimer.
#include <cstdint>
#include <functional>

class TTimer {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  int Interval = 0;
  bool ActiveOnly = true;
  std::function<void()> OnTimer;

 private:
  bool enabled_ = true;
};
