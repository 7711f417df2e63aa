// Every picture, map and music file of the game missing, empty, cut short or of the wrong
// kind, in a copy of the game's folders: each gives its message once, nothing crashes or
// hangs, and the game stays usable.
#include <gtest/gtest.h>

#include <string>

#include "tests/hostile/game_copy.h"
#include "tests/hostile/hostile_program.h"

namespace {

constexpr Damage kDamages[] = {Damage::Missing, Damage::Folder, Damage::Empty, Damage::Truncated, Damage::WrongKind};
// A folder where the file should be cannot be opened, as a missing file cannot.
bool unopenable(Damage how) { return how == Damage::Missing || how == Damage::Folder; }

TEST(HostileFiles, EveryPictureMissingOrBrokenIsNamedAtStartAndAgainAtTheStartButton) {
  const char* pictures[] = {"pic/lmza1.bmp",    "pic/vaz_gbc.bmp",  "pic/vaz_b.jpg",
                            "pic/lmza_t1.jpg",  "pic/lmza_s1x.jpg", "pic/lmza_s2x.jpg",
                            "pic/lmza_s3x.jpg", "pic/lmza_s4x.jpg", "pic/lmza_s5x.jpg"};
  GameCopy copy;
  for (const char* pic : pictures) {
    for (Damage how : kDamages) {
      SCOPED_TRACE(std::string(pic) + " " + damage_name(how));
      copy.damage(pic, how);
      TestPlatform platform;
      Program program(platform);
      program.loop.start();
      const std::string expected =
          "ルミエッタ: ファイル " + std::string(pic) + (unopenable(how) ? " は開けません" : " は壊れています (");
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0].substr(0, expected.size()), expected) << platform.messages[0];
      EXPECT_TRUE(program.form.launcher.visible);

      // The start button looks for the picture again: still broken, the launcher stays.
      program.click_start();
      ASSERT_EQ(platform.messages.size(), 2u);
      EXPECT_EQ(platform.messages[1], platform.messages[0]);
      EXPECT_TRUE(program.form.launcher.visible);
      EXPECT_FALSE(program.form.surface_open);

      // Put back, the same button starts the game.
      copy.restore(pic);
      program.click_start();
      EXPECT_EQ(platform.messages.size(), 2u);
      EXPECT_TRUE(program.form.surface_open);
      EXPECT_EQ(program.form.game_mode, Mode::Title);
    }
  }
}

TEST(HostileFiles, EveryMapMissingOrBrokenStopsItsStageWithAMessageAndTheTitleComesBack) {
  GameCopy copy;
  for (int stage = 1; stage <= 5; ++stage) {
    const std::string map = "map/lmza" + std::to_string(stage) + ".lzm";
    for (Damage how : kDamages) {
      SCOPED_TRACE(map + " " + damage_name(how));
      copy.damage(map, how);
      TestPlatform platform;
      Program program(platform);
      Tlm1_form& form = program.form;
      program.loop.start();
      program.click_start();
      ASSERT_TRUE(form.surface_open);
      ASSERT_TRUE(program.continue_into_stage(stage));

      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0], unopenable(how) ? "ルミエッタ: ファイル " + map + " は開けません"
                                                      : std::string("ルミエッタ: ストリームからの読み込みエラー"));
      EXPECT_EQ(form.game_mode, Mode::Title);
      EXPECT_TRUE(form.Timer1.Enabled());
      const int presents = platform.presents;
      ASSERT_TRUE(program.loop.run_once());  // the title goes on
      EXPECT_EQ(platform.presents, presents + 1);
      EXPECT_EQ(platform.messages.size(), 1u);
      copy.restore(map);
    }
  }
}

struct MusicFile {
  const char* path;
  int bgm_no, midi_kind;
};
constexpr MusicFile kMusic[] = {
    {"bgm/lmz_m1s.mid", 0, 1},  {"bgm/lmz_cls.mid", 1, 1},  {"bgm/lmz_tos.mid", 2, 1},  {"bgm/lmz_dms.mid", 3, 1},
    {"bgm/lmz_eds.mid", 4, 1},  {"bgm/lmz_bes.mid", 5, 1},  {"bgm/defs.mid", 9, 1},     {"bgm/lmz_m1xg.mid", 0, 2},
    {"bgm/lmz_clxg.mid", 1, 2}, {"bgm/lmz_toxg.mid", 2, 2}, {"bgm/lmz_dmxg.mid", 3, 2}, {"bgm/lmz_edxg.mid", 4, 2},
    {"bgm/lmz_bexg.mid", 5, 2}, {"bgm/defxg.mid", 9, 2},
};

TEST(HostileFiles, EveryMusicFileMissingIsSkippedAndBrokenIsToldOnce) {
  GameCopy copy;
  RealAudioPlatform platform;
  if (!platform.device) GTEST_SKIP() << "no sound device even on SDL's dummy driver: " << platform.why;
  for (const MusicFile& m : kMusic) {
    for (Damage how : kDamages) {
      SCOPED_TRACE(std::string(m.path) + " " + damage_name(how));
      copy.damage(m.path, how);
      platform.messages.clear();
      Tlm1_form form(platform);  // a new run of the game: its music errors not yet told
      form.bgm_no = m.bgm_no;
      form.midi_kind = m.midi_kind;
      form.play_bgm();
      form.play_bgm();  // the same scene again: not told twice
      if (unopenable(how)) {
        EXPECT_TRUE(platform.messages.empty());
      } else {
        ASSERT_EQ(platform.messages.size(), 1u);
        const std::string expected = "ルミエッタ: MIDI ファイル " + std::string(m.path) + " は演奏できません: ";
        EXPECT_EQ(platform.messages[0].substr(0, expected.size()), expected) << platform.messages[0];
      }
      copy.restore(m.path);
    }
  }
}

TEST(HostileFiles, BrokenTitleMusicIsToldOnceAndTheGameGoesOn) {
  GameCopy copy;
  copy.damage("bgm/defs.mid", Damage::Truncated);
  RealAudioPlatform platform;
  if (!platform.device) GTEST_SKIP() << "no sound device even on SDL's dummy driver: " << platform.why;
  Program program(platform);
  Tlm1_form& form = program.form;
  program.loop.start();
  program.click_start();  // the title and its music
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].find("bgm/defs.mid"), std::string::npos) << platform.messages[0];
  EXPECT_EQ(form.game_mode, Mode::Title);
  EXPECT_TRUE(form.Timer1.Enabled());

  // OPENING and back to the title, whose music fails again: nothing more is shown.
  form.menu_pos = 0;
  platform.on_poll = [&form](TestPlatform& p) {
    p.release_all();
    if (!form.Timer1.Enabled() || form.game_mode == Mode::Title) p.press(VK_Z);
    if (!form.Timer1.Enabled()) p.press(VK_X);
  };
  ASSERT_TRUE(program.loop.run_once());
  platform.on_poll = nullptr;
  platform.release_all();
  EXPECT_EQ(form.game_mode, Mode::Title);
  EXPECT_TRUE(form.Timer1.Enabled());
  EXPECT_EQ(platform.messages.size(), 1u);
  ASSERT_TRUE(program.loop.run_once());
}

}  // namespace
