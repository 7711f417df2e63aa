// The real sound device on SDL's disk driver: an effect and the music reach the output.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "media/errors.h"
#include "media/form_data.h"
#include "media/sdl/sdl_audio.h"
#include "media/sound.h"

namespace fs = std::filesystem;

namespace {

// Loudest sample of a stretch of the 16-bit output written by the disk driver.
int peak(const std::vector<int16_t>& s, size_t from, size_t to) {
  int p = 0;
  // The cast to int before abs lets -32768 read as 32768, and the bound on size lets a stretch ask
  // past the end of a short file.
  for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(int(s[i])));
  return p;
}

std::vector<int16_t> read_samples(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Halving the byte count drops an odd final byte rather than half-copying it.
  std::vector<int16_t> s(bytes.size() / 2);
  std::memcpy(s.data(), bytes.data(), s.size() * 2);
  return s;
}

void wait_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

struct DiskAudio : ::testing::Test {
  fs::path out = fs::temp_directory_path() / ("lumietta_disk_" + std::to_string(::getpid()) + ".raw");
  std::unique_ptr<AudioDevice> device;
  void SetUp() override {
    // Both variables are set before the device opens, so SDL picks the disk driver and writes
    // everything it plays to out.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    std::string why;
    device = open_sdl_audio(why);
    ASSERT_TRUE(device) << why;
  }
  void TearDown() override { fs::remove(out); }
};

}  // namespace

TEST_F(DiskAudio, AnEffectThenTheMusicOfBothSetsSound) {
  const int hit = device->load_wave(read_wave(form_data("se1")));
  // The load returns a non-negative index when the effect was loaded.
  ASSERT_GE(hit, 0);
  EXPECT_GE(device->play_wave(hit), 0);
  // The waits run in real time while the device renders, so each stretch of the file matches a
  // wait: effect, stage music, then XG music.
  wait_ms(400);
  device->music_open("bgm/lmz_m1s.mid", false);
  device->music_play();
  wait_ms(700);
  device->music_open("bgm/defxg.mid", true);  // the other set: a synthesiser in XG mode
  device->music_play();
  wait_ms(900);
  device.reset();  // closes the device: everything is written

  const auto s = read_samples(out);
  const size_t per_second = 44100 * 2;
  // With 88,200 samples a second, the waits add up to 2 s; at least 1.5 s (132,300 samples) must
  // have been written.
  ASSERT_GT(s.size(), per_second * 3 / 2);
  // The effect is looked for in the first 0.3 s (26,460 samples), the stage music from 0.6 s to
  // 1.1 s, and the XG piece in the last half second.
  EXPECT_GT(peak(s, 0, per_second * 3 / 10), 4000) << "the effect";
  EXPECT_GT(peak(s, per_second * 6 / 10, per_second * 11 / 10), 1000) << "the stage music";
  EXPECT_GT(peak(s, s.size() - per_second * 5 / 10, s.size()), 1000) << "the title music in XG";
}

TEST_F(DiskAudio, MusicThatCannotBeReadIsAClearError) {
  const fs::path bad = fs::temp_directory_path() / ("lumietta_bad_" + std::to_string(::getpid()) + ".mid");
  // The file is written here so that the device refuses it when the music is opened.
  std::ofstream(bad, std::ios::binary) << "MThd\0\0\0\6\0\0\0\1\1\340MTrk\xFF\xFF\xFF\xFF";
  struct Case {
    std::string path;
    const char* says;
  };
  const Case cases[] = {{"bgm/no_such_piece.mid", "ファイル bgm/no_such_piece.mid は開けません"},
                        {bad.string(), "は演奏できません"}};
  for (const Case& c : cases) {
    try {
      device->music_open(c.path, false);
      ADD_FAILURE() << c.path << " opened";
    } catch (const MediaPlayerError& e) {
      // Each message is matched on a part of its text: the missing file's message names its path.
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    device->music_play();  // nothing open: nothing happens
  }
  fs::remove(bad);
}
