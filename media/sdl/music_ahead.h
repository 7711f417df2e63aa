// Music made ahead of the sound device in larger pieces than the device asks for: the
// synthesiser costs about a quarter less made 4096 frames at a time than 1024 at a time, and
// 93 ms made ahead is still at once for a change of scene.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

class MusicAhead {
 public:
  static constexpr size_t kFrames = 4096;
  static constexpr size_t kChannels = 2;

  // Fills `out` with `samples` interleaved stereo samples, asking `make(buffer, frames)` for
  // a new piece of kFrames whenever the one made before has been used up.
  template <class Make>
  void fill(int16_t* out, size_t samples, Make&& make) {
    while (samples > 0) {
      if (used_ == piece_.size()) {
        make(piece_.data(), kFrames);
        used_ = 0;
      }
      const size_t n = std::min(samples, piece_.size() - used_);
      std::memcpy(out, piece_.data() + used_, n * sizeof(int16_t));
      out += n;
      samples -= n;
      used_ += n;
    }
  }

  // What was made ahead is never heard: the music stopped, started again or changed.
  void drop() { used_ = piece_.size(); }

 private:
  std::vector<int16_t> piece_ = std::vector<int16_t>(kFrames * kChannels);
  size_t used_ = kFrames * kChannels;
};
