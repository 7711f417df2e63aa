// The program's options: each one, combinations where the later wins, what is refused, and
// the program's own answers to --help, --version and a wrong option.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/launcher.h"
#include "tests/support/run_program.h"

namespace {

// Worked case: in --xg --gm --no-music --music, --gm follows --xg and --music follows --no-music,
// so each later option wins and the result over remembered is {true, false, false, false}. Options
// that are not given keep the remembered value, so --window alone or no arguments give remembered
// back unchanged.
TEST(CommandLine, EachOptionAndTheirCombinationsSetTheChoices) {
  const Choices remembered{false, true, false, false};  // every pair on its right-hand side
  struct Case {
    std::vector<std::string> args;
    Choices expected;
    bool play;
  } cases[] = {
      {{}, remembered, false},
      {{"--fullscreen"}, {false, true, false, true}, false},
      {{"--window"}, remembered, false},
      {{"--music"}, {true, true, false, false}, false},
      {{"--no-music"}, remembered, false},
      {{"--gm"}, {false, false, false, false}, false},
      {{"--xg"}, remembered, false},
      {{"--play"}, remembered, true},
      {{"--fullscreen", "--music", "--gm", "--play"}, {true, false, false, true}, true},
      {{"--window", "--fullscreen"}, {false, true, false, true}, false},  // the later wins
      {{"--fullscreen", "--window"}, remembered, false},
      {{"--xg", "--gm", "--no-music", "--music"}, {true, false, false, false}, false},
      {{"--play", "--play"}, remembered, true},
  };
  for (const Case& c : cases) {
    std::string joined;
    // The trace names the failing case by its arguments; the empty case traces an empty string.
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    const CommandLine line = parse_command_line(c.args);
    EXPECT_EQ(line.action, CommandLine::Run);
    EXPECT_EQ(line.over(remembered), c.expected);
    EXPECT_EQ(line.play, c.play);
  }
}

// The first argument that is help, version or refused decides the action, and later ones are not
// read. So --version before --bogus gives Version with no error, while --bogus before --help gives
// Fail. Options match exactly and by case, with no =value form, and a bare word is reported as an
// unexpected argument.
TEST(CommandLine, HelpVersionAndWhatIsRefused) {
  struct Case {
    std::vector<std::string> args;
    CommandLine::Action action;
    const char* error;
  } cases[] = {
      {{"--help"}, CommandLine::Help, ""},
      {{"-h"}, CommandLine::Help, ""},
      {{"--window", "--help"}, CommandLine::Help, ""},
      {{"--version"}, CommandLine::Version, ""},
      {{"--fullscreen", "--version", "--bogus"}, CommandLine::Version, ""},
      {{"--bogus"}, CommandLine::Fail, "lumietta: unknown option '--bogus' (see lumietta --help)"},
      {{"--window", "-x"}, CommandLine::Fail, "lumietta: unknown option '-x' (see lumietta --help)"},
      {{"--Window"}, CommandLine::Fail, "lumietta: unknown option '--Window' (see lumietta --help)"},
      {{"--play=yes"}, CommandLine::Fail, "lumietta: unknown option '--play=yes' (see lumietta --help)"},
      {{"map/lmza1.lzm"}, CommandLine::Fail, "lumietta: unexpected argument 'map/lmza1.lzm' (see lumietta --help)"},
      {{"--bogus", "--help"}, CommandLine::Fail, "lumietta: unknown option '--bogus' (see lumietta --help)"},
  };
  for (const Case& c : cases) {
    // front() assumes every case has at least one argument.
    SCOPED_TRACE(c.args.front());
    const CommandLine line = parse_command_line(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.error, c.error);
  }
}

// The version --version tells is the one the launcher's caption shows in full-width figures.
TEST(CommandLine, TheVersionIsTheCaptions) {
  const std::string text = version_text();
  // rfind with position 0 is a starts-with test.
  ASSERT_EQ(text.rfind("ルミエッタ (lumietta) ", 0), 0u) << text;
  std::string wide;
  // Only digits and dots up to the first newline are read after the prefix.
  for (char c : text.substr(std::string("ルミエッタ (lumietta) ").size())) {
    if (c == '\n') break;
    ASSERT_TRUE((c >= '0' && c <= '9') || c == '.') << text;
    // Full-width figures and full stop lie 0xFEE0 above the ASCII ones: U+FF10.., U+FF0E.
    const char32_t w = static_cast<char32_t>(c) + 0xFEE0;
    // Each result lies between U+FF0E and U+FF19, so it takes three UTF-8 bytes. For example, '1'
    // (0x31) becomes U+FF11, whose bytes are 0xEF, 0xBC, 0x91.
    wide += static_cast<char>(0xE0 | (w >> 12));
    wide += static_cast<char>(0x80 | ((w >> 6) & 0x3F));
    wide += static_cast<char>(0x80 | (w & 0x3F));
  }
  // For example, "1.3" becomes "１．３", which matches the caption the launcher test expects.
  EXPECT_EQ(std::string(Launcher::kCaption), "ルミエッタ　Ｖ" + wide);
}

TEST(CommandLine, TheProgramAnswersOnItsStreamsWithTheUsualExitStatus) {
  const std::string game = game_program();
  // The test is skipped rather than failed when the program has not been built.
  if (!std::filesystem::exists(game)) GTEST_SKIP() << game << " is not built";
  // Without a display: these answers must not need one.
  const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY ";
  struct Case {
    const char* args;
    // "2>/dev/null" keeps stdout. "2>&1 >/dev/null" points stderr at the captured stdout first and
    // then discards stdout, so only stderr is kept.
    const char* streams;  // which stream is kept
    int status;
    std::string output;
  } cases[] = {
      {"--help", "2>/dev/null", 0, usage_text()},
      {"--version", "2>/dev/null", 0, version_text()},
      {"--help", "2>&1 >/dev/null", 0, ""},
      {"--no-such-option", "2>&1 >/dev/null", 2, "lumietta: unknown option '--no-such-option' (see lumietta --help)\n"},
      {"--no-such-option", "2>/dev/null", 2, ""},
  };
  // Help and version text go to stdout with status 0. An unknown option prints one line to stderr,
  // nothing to stdout, and exits with status 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.args) + " " + c.streams);
    const ProgramRun run = run_program("(" + env + game + " " + c.args + " " + c.streams + ")");
    EXPECT_EQ(run.exit_code, c.status);
    EXPECT_EQ(run.output, c.output);
  }
  EXPECT_NE(usage_text().find("--play"), std::string::npos);
}

}  // namespace
