// Music made ahead in large pieces and handed out in the device's smaller ones: a sample lost,
// repeated or left over from before a stop would be heard as a click or a stutter.
#include "media/sdl/music_ahead.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A stand-in synthesiser whose every sample is the count of samples made before it.
struct Counter {
  int16_t next = 0;
  int pieces = 0;
  void operator()(int16_t* piece, size_t frames) {
    ++pieces;
    for (size_t i = 0; i < frames * MusicAhead::kChannels; ++i) piece[i] = next++;
  }
};

}  // namespace

TEST(MusicAhead, DeviceSizedPiecesReadTheMusicInOrderAndAStopDropsWhatWasMadeAhead) {
  struct Case {
    const char* what;
    size_t device_samples;  // what the sound device asks for at a time
  };
  const Case cases[] = {
      {"the usual 1024 frames", 2048},
      {"pieces that do not divide the made ones", 1500},
      {"more than one made piece at a time", 3 * MusicAhead::kFrames * MusicAhead::kChannels + 6},
  };
  for (const Case& c : cases) {
    MusicAhead ahead;
    Counter synth;
    std::vector<int16_t> out(c.device_samples);
    int16_t expected = 0;
    for (int call = 0; call < 10; ++call) {
      ahead.fill(out.data(), out.size(), [&](int16_t* p, size_t f) { synth(p, f); });
      for (size_t i = 0; i < out.size(); ++i, ++expected) ASSERT_EQ(out[i], expected) << c.what << ", call " << call;
    }
    const size_t heard = 10 * c.device_samples;
    const size_t piece = MusicAhead::kFrames * MusicAhead::kChannels;
    EXPECT_EQ(synth.pieces, static_cast<int>((heard + piece - 1) / piece)) << c.what << ": made only when used up";

    const size_t made = static_cast<size_t>(synth.pieces) * piece;
    ahead.drop();
    ahead.fill(out.data(), out.size(), [&](int16_t* p, size_t f) { synth(p, f); });
    EXPECT_EQ(out[0], static_cast<int16_t>(made)) << c.what << ": after a stop the next sample is a newly made one";
  }
}
