#pragma once
// The frame timer (Timer1): the message loop's idle handler. While enabled and while the
// window is active, every idle pass runs the frame step.

class TTimer {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }

 private:
  bool enabled_ = true;
};
