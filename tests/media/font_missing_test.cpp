// Without the face the game cannot write a word: the player is told which package to install.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "media/cp932.h"
#include "media/errors.h"
#include "media/surface.h"

namespace {

// Runs in a fresh process whose fontconfig knows no fonts at all.
void measure_without_fonts() {
  const std::string conf = ::testing::TempDir() + "lumietta_no_fonts.conf";
  std::ofstream(conf) << "<?xml version=\"1.0\"?><fontconfig><cachedir>" << ::testing::TempDir()
                      << "</cachedir></fontconfig>\n";
  setenv("FONTCONFIG_FILE", conf.c_str(), 1);
  TCanvas canvas(nullptr);
  try {
    canvas.TextWidth(sj("起動"));
  } catch (const GameError& e) {
    const std::string msg = e.what();
    const bool clear =
        msg.find("ＭＳ Ｐゴシック") != std::string::npos && msg.find("fonts-ipafont-gothic") != std::string::npos;
    std::exit(clear ? 3 : 4);
  }
  std::exit(5);
}

TEST(FontMissing, NamesTheFaceAndThePackage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(measure_without_fonts(), ::testing::ExitedWithCode(3), "");
}

}  // namespace
