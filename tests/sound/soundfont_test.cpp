// Which SoundFont the music plays with: the player's own file first, then FluidSynth's
// setting, then the places the systems keep one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "media/sdl/soundfont.h"

namespace {

// choose_soundfont takes the asked path (possibly null), FluidSynth's default and a test for
// whether a file exists, so the set of files in each case stands in for the disk.
TEST(SoundFontSearch, ThePlayersFileThenFluidSynthsSettingThenTheKnownPlaces) {
  const std::string mine = "/home/me/Piano.sf2", fluid = "/opt/fluid/Default.sf2";
  const std::string debian = "/usr/share/sounds/sf2/default-GM.sf2", tim = "/usr/share/sounds/sf2/TimGM6mb.sf2",
                    fluid_gm = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
  struct Case {
    const char* what;
    const char* asked;
    std::string fluid_default;
    // These are the only paths the existence test answers yes for.
    std::set<std::string> files;
    std::string chosen;
    // Whether a note should come back saying the asked file was not found.
    bool noted;
  } cases[] = {
      {"the player's file over everything", mine.c_str(), fluid, {mine, fluid, debian}, mine, false},
      {"FluidSynth's setting over the known places", nullptr, fluid, {fluid, debian}, fluid, false},
      {"an empty LUMIETTA_SOUNDFONT counts as unset", "", fluid, {fluid}, fluid, false},
      {"the player's file missing: said, and FluidSynth's used", mine.c_str(), fluid, {fluid}, fluid, true},
      {"FluidSynth's setting naming nothing: the known places", nullptr, fluid, {tim, fluid_gm}, tim, false},
      {"FluidSynth without a setting", nullptr, "", {debian, tim}, debian, false},
      {"only fluid-soundfont-gm's", nullptr, debian, {fluid_gm}, fluid_gm, false},
      {"nothing anywhere", mine.c_str(), fluid, {}, "", true},
      {"nothing and nothing asked", nullptr, fluid, {}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SoundFontChoice got =
        choose_soundfont(c.asked, c.fluid_default, [&](const std::string& p) { return c.files.count(p) > 0; });
    EXPECT_EQ(got.path, c.chosen);
    EXPECT_EQ(!got.note.empty(), c.noted) << got.note;
    // Only cases with a note ask for a file, so find is never given a null.
    if (c.noted) EXPECT_NE(got.note.find(c.asked), std::string::npos) << got.note;
  }
}

}  // namespace
