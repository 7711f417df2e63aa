// The effects by name, and the copies a play sounds on.
#include <gtest/gtest.h>

#include "app/form.h"
#include "media/errors.h"
#include "media/test/test_platform.h"

namespace {

// A form on the test platform, with audio as the record of each effect started.
struct WaveListTest : ::testing::Test {
  TestPlatform platform;
  Tlm1_form form{platform};
  TestAudio& audio = platform.sound;
};

}  // namespace

TEST_F(WaveListTest, FindsEveryEffectByNameInAnyCase) {
  // Mixed-case names must find the same effects, and Find hands back the item itself.
  for (const char* name : {"se0", "se1", "SE2", "Se3"}) EXPECT_NO_THROW(form.WaveList1.Find(name)) << name;
  try {
    form.WaveList1.Find("se4");
    ADD_FAILURE() << "found se4";
  } catch (const WaveError& e) {
    EXPECT_STREQ(e.what(), "Wave 'se4' が見つかりません");
  }
}

TEST_F(WaveListTest, OverlappingPlaysMakeACopyAndAFinishedCopyIsReused) {
  // The item is held by reference so that its copies can be looked at after each play.
  TWaveItem& se0 = form.WaveList1.Find("se0");
  form.play_se("se0");
  form.play_se("se0");
  ASSERT_EQ(audio.played.size(), 2u);
  // The first play sounds the item's own handle; the second, overlapping it, needs another copy.
  EXPECT_EQ(audio.played[0], se0.handle);
  EXPECT_EQ(se0.copies.size(), 2u);
  EXPECT_NE(se0.copies[0], se0.copies[1]) << "both copies sound at once";

  // Once every voice has finished, the next play reuses a finished copy, so the count stays at
  // two. The play after that takes the other finished copy; only the fifth, with both copies
  // sounding, adds a third.
  audio.finish_all_voices();
  form.play_se("se0");
  EXPECT_EQ(audio.played.size(), 3u);
  EXPECT_EQ(se0.copies.size(), 2u) << "a finished copy sounds again instead of a new one";

  form.play_se("se0");
  EXPECT_EQ(se0.copies.size(), 2u);
  form.play_se("se0");
  EXPECT_EQ(se0.copies.size(), 3u);
}

TEST(WaveListNoDevice, EverythingIsSilentAndQuiet) {
  TestPlatform platform;
  // With no audio device, effects and music start nothing and show no message, yet an unknown
  // effect name still throws.
  platform.has_audio = false;
  Tlm1_form form(platform);
  form.play_se("se1");
  form.bgm_no = 9;
  form.play_bgm();
  EXPECT_TRUE(platform.sound.played.empty());
  EXPECT_TRUE(platform.sound.music_opened.empty());
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_THROW(form.play_se("se9"), WaveError) << "a wrong name is still an error";
}
