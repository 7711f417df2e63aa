// Each scene's music: the file chosen for the number and the sound source, and what happens
// when a file is missing, music is off, or the device fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/form.h"
#include "media/test/test_platform.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh platform and form, so the sound record read through audio starts empty.
struct PlayBgmTest : ::testing::Test {
  TestPlatform platform;
  // Declared after platform because members are built in the order they are declared, so the
  // platform exists before the form is given it.
  Tlm1_form form{platform};
  TestAudio& audio = platform.sound;

  // play_bgm takes the piece and the sound source from these two fields, so both are set before
  // each call.
  void play(int no, int kind) {
    form.bgm_no = no;
    form.midi_kind = kind;
    form.play_bgm();
  }
};

// Runs a test inside a scratch directory holding only some of the music files.
struct ScratchDir {
  fs::path old = fs::current_path();
  // The process id in the name keeps test processes running at the same time out of one another's
  // directory.
  fs::path dir = fs::temp_directory_path() / ("lumietta_bgm_" + std::to_string(::getpid()));
  explicit ScratchDir(std::initializer_list<const char*> files) {
    fs::create_directories(dir / "bgm");
    // Paths are taken relative to the old directory; bgm/ is created first because copy_file makes
    // no parent directories.
    for (const char* f : files) fs::copy_file(old / f, dir / f, fs::copy_options::overwrite_existing);
    // Changed last, so the form's relative bgm/ paths now resolve inside the scratch directory.
    fs::current_path(dir);
  }
  ~ScratchDir() {
    // It goes back before removing, so the directory removed is never the current one.
    fs::current_path(old);
    fs::remove_all(dir);
  }
};

}  // namespace

TEST_F(PlayBgmTest, ChoosesTheFileOfTheNumberAndTheSoundSource) {
  struct Case {
    int no;
    const char* gm;
    const char* xg;
  };
  const Case cases[] = {
      {0, "bgm/lmz_m1s.mid", "bgm/lmz_m1xg.mid"}, {1, "bgm/lmz_cls.mid", "bgm/lmz_clxg.mid"},
      {2, "bgm/lmz_tos.mid", "bgm/lmz_toxg.mid"}, {3, "bgm/lmz_dms.mid", "bgm/lmz_dmxg.mid"},
      {4, "bgm/lmz_eds.mid", "bgm/lmz_edxg.mid"}, {5, "bgm/lmz_bes.mid", "bgm/lmz_bexg.mid"},
      {9, "bgm/defs.mid", "bgm/defxg.mid"},
  };
  for (const Case& c : cases) {
    for (int kind : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "bgm_no " << c.no << " midi_kind " << kind);
      // The form keeps its record across the whole loop, so each play is checked by its growth:
      // one file opened and one play started.
      const size_t before = audio.music_opened.size();
      const int plays = audio.music_plays;
      play(c.no, kind);
      ASSERT_EQ(audio.music_opened.size(), before + 1);
      EXPECT_EQ(audio.music_opened.back().path, kind == 2 ? c.xg : c.gm);
      EXPECT_EQ(audio.music_opened.back().xg, kind == 2);
      EXPECT_EQ(audio.music_plays, plays + 1);
    }
  }
}

TEST_F(PlayBgmTest, KeysWithoutAFileStartNothing) {
  struct Case {
    int no, kind;  // key = no, + 10 for XG
  };
  // With ten added for XG, (-11, 2) gives key -1 and (10, 2) gives key 20, the same keys as (-1,
  // 1) and (20, 1). Adding ten to -2147483647 stays within an int.
  const Case cases[] = {{-1, 1},  {6, 1}, {7, 1}, {8, 1}, {20, 1}, {1000, 1},
                        {-11, 2}, {6, 2}, {7, 2}, {8, 2}, {10, 2}, {-2147483647, 2}};
  for (const Case& c : cases) play(c.no, c.kind);
  EXPECT_TRUE(audio.music_opened.empty());
}

TEST_F(PlayBgmTest, AMissingFileLeavesTheMusicPlaying) {
  ScratchDir scratch({"bgm/lmz_m1s.mid"});
  play(0, 1);
  // Only the stage piece was copied, so this open finds no file: nothing new is opened, the stage
  // music keeps its one play, and no message appears.
  play(1, 1);  // the clear jingle is missing
  ASSERT_EQ(audio.music_opened.size(), 1u);
  EXPECT_TRUE(audio.music_is_open);
  EXPECT_EQ(audio.music_plays, 1);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(PlayBgmTest, MusicOffStartsNothingButEffectsStillSound) {
  form.bgm_on = false;
  for (int no : {0, 1, 2, 3, 4, 5, 9}) play(no, 1);
  form.play_se("se0");
  EXPECT_TRUE(audio.music_opened.empty());
  EXPECT_EQ(audio.played.size(), 1u);
}

TEST_F(PlayBgmTest, ADeviceErrorIsToldOnceAndTheGameGoesOn) {
  audio.fail_music_open = "MIDI デバイスが応答しません";
  EXPECT_NO_THROW(play(3, 1));
  EXPECT_NO_THROW(play(0, 1));
  // Both plays fail, but only one message is shown, and its text carries a prefix before the
  // device's own words.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0], "ルミエッタ: MIDI デバイスが応答しません");
  // Once the device works again, the music comes back.
  audio.fail_music_open.clear();
  play(0, 1);
  // The failed opens were never recorded, so this single successful open brings the count to one.
  EXPECT_EQ(audio.music_opened.size(), 1u);
}
