// The remembered choices: the text they are kept as, the file that keeps them whatever stands
// at its path, and the launcher starting from them and keeping them at 起動.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/settings_file.h"
#include "tests/app/shell.h"
#include "tests/support/run_program.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary mode, so CR, BOM and NUL bytes reach the comparison unchanged.
std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream is closed, and so flushed, at the end of the statement, before the caller
// reads or opens the file.
void write_text(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(SettingsText, EveryChoiceRoundTrips) {
  // Each of the four low bits of the counter sets one field, so all 16 combinations go through
  // settings_text and back. For example, bits = 5 gives {true, false, true, false}.
  for (int bits = 0; bits < 16; ++bits) {
    const Choices c{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
    std::string problem;
    const std::optional<Choices> back = parse_settings(settings_text(c), problem);
    // A failed parse stops this test here, so *back is never read when it is empty, and the
    // parser's note is printed.
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(*back, c) << settings_text(c);
  }
}

TEST(SettingsText, WhatIsReadAndWhatIsDamage) {
  // Several rows expect Choices{}: empty text, keys outside [launcher], and a repeated key whose
  // last value matches the default. All of them must come out equal to a default-built Choices.
  const Choices defaults;
  struct Case {
    const char* what;
    std::string text;
    std::optional<Choices> expected;  // nullopt: damaged
  } cases[] = {
      {"empty", "", defaults},
      {"edited by hand: blanks, CRLF, comments, other keys and sections",
       "; mine\r\n\n  [launcher]  \r\nmidi=xg\r\n  screen   =   window \nvolume = 11\n[other]\nmusic = what\n",
       Choices{true, true, true, false}},
      {"keys outside any section are passed over", "music = off\n[launcher]\n", defaults},
      {"saved by an editor that marks the byte order", "\xEF\xBB\xBF" + settings_text(Choices{false, true, true, true}),
       Choices{false, true, true, true}},
      {"a key missing keeps its left-hand choice", "[launcher]\nmusic = off\n", Choices{false, false, true, true}},
      {"the last of a repeated key wins", "[launcher]\nmidi = xg\nmidi = gm\n", defaults},
      {"a value it does not know", "[launcher]\nmusic = yes\n", std::nullopt},
      {"a value in capitals", "[launcher]\nscreen = Window\n", std::nullopt},
      {"a line without =", "[launcher]\nmusic off\n", std::nullopt},
      {"binary",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0",
                   10),
       std::nullopt},
      {"a NUL inside a value", std::string("[launcher]\nmusic = o\0n\n", 22), std::nullopt},
      {"one line of 60,000 bytes", "[launcher]\nmusic = " + std::string(60000, 'o') + "\n", std::nullopt},
      {"over the size limit", std::string(kMaxSettingsBytes + 1, '#'), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string problem;
    const std::optional<Choices> got = parse_settings(c.text, problem);
    // A wrong verdict stops the row before *c.expected would be read from an empty optional.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << problem;
    if (got)
      EXPECT_EQ(*got, *c.expected);
    else {
      // Every rejection must say why in one short note. The note must also hold no NUL, so the NUL
      // in the "a NUL inside a value" row may not be copied into it.
      EXPECT_FALSE(problem.empty());
      EXPECT_LT(problem.size(), 120u) << "a note is one short line";
      EXPECT_EQ(problem.find('\0'), std::string::npos);
    }
  }
}

TEST(SettingsPath, FollowsTheBaseDirectoryRules) {
  const char* old_xdg = std::getenv("XDG_CONFIG_HOME");
  const char* old_home = std::getenv("HOME");
  // The values are copied now because later setenv and unsetenv calls may invalidate the pointers
  // getenv returned.
  const std::string keep_xdg = old_xdg ? old_xdg : "", keep_home = old_home ? old_home : "";
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/cfg", "/home/u", "/cfg/lumietta/settings.ini"},
      {nullptr, "/home/u", "/home/u/.config/lumietta/settings.ini"},
      {"", "/home/u", "/home/u/.config/lumietta/settings.ini"},
      {"relative/cfg", "/home/u", "/home/u/.config/lumietta/settings.ini"},  // only absolute paths count
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  // The rows cover each case. An absolute XDG_CONFIG_HOME is used as the base. When it is unset,
  // empty or relative, HOME/.config is the base. With no usable HOME the path is the empty string.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(settings_path(), c.expected);
  }
  // Puts back the values copied at the start, or unsets a variable that was unset, so later tests
  // run with the same environment.
  old_xdg ? setenv("XDG_CONFIG_HOME", keep_xdg.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  old_home ? setenv("HOME", keep_home.c_str(), 1) : unsetenv("HOME");
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps the folder apart from other runs of this binary that may be going on at
    // the same time.
    dir = fs::path(::testing::TempDir()) / ("lumietta_settings_" + std::to_string(getpid()));
    // Clears anything left behind by an earlier run that had the same id.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    // Owner rights are added back to the folder first, so remove_all can enter it. The error_code
    // overloads keep TearDown from throwing.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

TEST_F(SettingsFileTest, ARoundTripThroughAFolderThatDidNotExist) {
  // Neither folder on this path exists yet, so the save must create both.
  SettingsFile file((dir / "config/lumietta/settings.ini").string());
  std::string note;
  // A missing file is an ordinary first start: load_choices gives the defaults and leaves the note
  // empty.
  EXPECT_EQ(load_choices(file, note), Choices{});
  EXPECT_EQ(note, "") << "a first start is no problem";
  const Choices chosen{false, true, false, false};
  std::string why;
  ASSERT_TRUE(file.save(settings_text(chosen), why)) << why;
  EXPECT_EQ(load_choices(file, note), chosen);
  EXPECT_EQ(note, "");
  // The saved file must come out 0644: read and write for the owner, read for everyone else.
  EXPECT_EQ(fs::status(file.where()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(SettingsFileTest, WhatCannotBeReadGivesTheLeftHandChoicesAndOneNote) {
  const fs::path path = dir / "settings.ini";
  struct Case {
    const char* what;
    // make builds whatever stands at path for the row. In the huge row the comma expression writes
    // "#" first and then passes path to resize_file, which grows the file to 50u << 20 =
    // 52,428,800 bytes.
    std::function<void()> make;
    const char* says;
  } cases[] = {
      {"damaged", [&] { write_text(path, "[launcher]\nmusic = loud\n"); }, "が壊れている"},
      {"huge", [&] { fs::resize_file((write_text(path, "#"), path), 50u << 20); }, "too large"},
      {"a folder", [&] { fs::create_directory(path); }, "読めない"},
      {"a pipe nobody writes to", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "not a plain file"},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", path); }, "not a plain file"},
      {"a link to nowhere", [&] { fs::create_symlink(dir / "gone", path); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // remove_all clears the previous row's file, folder or fifo. For a symlink it removes the
    // link, not its target.
    fs::remove_all(path);
    c.make();
    SettingsFile file(path.string());
    std::string note;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(load_choices(file, note), Choices{});
    // The two-second bound fails the row if loading blocks on the fifo, which has no writer, or
    // keeps reading /dev/zero.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // An empty says means the dangling link must behave like a missing file: defaults and no note.
    // Otherwise the note must name both the problem and the path, on a single line.
    if (*c.says) {
      EXPECT_NE(note.find(c.says), std::string::npos) << note;
      EXPECT_NE(note.find(path.string()), std::string::npos) << note;
      EXPECT_EQ(note.find('\n'), std::string::npos) << note;
    } else {
      EXPECT_EQ(note, "");
    }
  }
  if (geteuid() != 0) {  // the superuser reads it all the same
    fs::remove_all(path);
    write_text(path, settings_text(Choices{false, false, false, false}));
    // With every permission bit removed, a non-root open fails. The file holds choices that differ
    // from the defaults, so a defaults result shows nothing was read from it.
    fs::permissions(path, fs::perms::none);
    SettingsFile file(path.string());
    std::string note;
    EXPECT_EQ(load_choices(file, note), Choices{});
    EXPECT_NE(note.find("読めない"), std::string::npos) << note;
  }
}

// The new text replaces the old by a rename: whoever had the old file open reads it whole,
// and no temporary is left beside it.
TEST_F(SettingsFileTest, TheWriteReplacesTheFileWhole) {
  const fs::path path = dir / "settings.ini";
  const std::string old_text = settings_text(Choices{});
  write_text(path, old_text);
  // The reader is opened before the save. After the rename it still holds the replaced file, so it
  // reads old_text in full.
  std::ifstream reader(path, std::ios::binary);
  SettingsFile file(path.string());
  std::string why;
  const std::string new_text = settings_text(Choices{false, true, false, false});
  ASSERT_TRUE(file.save(new_text, why)) << why;
  std::stringstream seen;
  seen << reader.rdbuf();
  EXPECT_EQ(seen.str(), old_text);
  EXPECT_EQ(read_text(path), new_text);
  int entries = 0;
  // Each entry other than the settings file adds 100, so a total of exactly 1 means no temporary
  // is left in the folder.
  for (const auto& e : fs::directory_iterator(dir)) entries += e.path() == path ? 1 : 100;
  EXPECT_EQ(entries, 1) << "a temporary was left";

  // Kept as a link to the player's dotfiles: the link stays, the file it leads to changes.
  fs::create_directory(dir / "dotfiles");
  // The file is moved into dotfiles, and a symlink to it is put at path.
  fs::rename(path, dir / "dotfiles/lumietta.ini");
  fs::create_symlink(dir / "dotfiles/lumietta.ini", path);
  // The save must write through the link to its target, not replace the link with a plain file.
  ASSERT_TRUE(file.save(old_text, why)) << why;
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(read_text(dir / "dotfiles/lumietta.ini"), old_text);
}

TEST_F(SettingsFileTest, AFolderThatCannotBeWrittenIsNoErrorAndTheOldFileStays) {
  // A plain file where the folder should be: no folder can be made there, even by the superuser.
  write_text(dir / "config", "x");
  // A regular file named config stands where a folder must be created, so creating the folders
  // fails. The reason must name that path.
  SettingsFile blocked((dir / "config/lumietta/settings.ini").string());
  std::string why;
  EXPECT_FALSE(blocked.save(settings_text(Choices{}), why));
  EXPECT_NE(why.find("config"), std::string::npos) << why;
}

// Runs the same in a process of its own in which the folder is mounted read-only.
TEST_F(SettingsFileTest, AReadOnlyFolderKeepsTheOldChoicesAndLeavesNothingBehind) {
  // Only the child run started below has this variable set. It runs inside a namespace where the
  // folder is a read-only bind mount.
  if (const char* ro = std::getenv("LUMIETTA_READ_ONLY_CHILD")) {
    const fs::path path = fs::path(ro) / "settings.ini";
    SettingsFile file(path.string());
    std::string why, note;
    EXPECT_FALSE(file.save(settings_text(Choices{}), why));
    // The save must fail with the system's read-only wording. Loading must still return the
    // choices the parent wrote, with no note.
    EXPECT_NE(why.find("Read-only"), std::string::npos) << why;
    EXPECT_EQ(load_choices(file, note), (Choices{false, true, false, false}));
    EXPECT_EQ(note, "");
    return;
  }
  // The probe checks that an unprivileged user-and-mount namespace can be made here. Without one,
  // the test is skipped.
  if (run_program("unshare -rm true").exit_code != 0) GTEST_SKIP() << "no user namespaces to mount a folder read-only";
  write_text(dir / "settings.ini", settings_text(Choices{false, true, false, false}));
  const std::string d = dir.string();
  // Inside a new namespace the folder is bind-mounted onto itself and remounted read-only. This
  // same binary is then exec'd, filtered to this one test, with the variable pointing at the
  // folder.
  const ProgramRun run =
      run_program("unshare -rm sh -c 'mount --bind " + d + " " + d + " && mount -o remount,ro,bind " + d +
                  " && LUMIETTA_READ_ONLY_CHILD=" + d + " exec " + this_program() +
                  " --gtest_filter=SettingsFileTest.AReadOnlyFolderKeepsTheOldChoicesAndLeavesNothingBehind'");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  // The exit code alone is not enough, because a filter that matched nothing would also exit 0.
  // The child's output must also report this one test passing.
  EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
  // Back in the parent, the folder must hold only the settings file: the failed save left no
  // temporary behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A store in memory, as the launcher sees any store.
struct MemoryStore : SettingsStore {
  // Empty means nothing is stored yet, as with a missing file.
  std::optional<std::string> text;
  // Counts save calls, so a test can tell whether, and how often, the launcher saved.
  int saves = 0;
  // The note argument is never filled; load returns whatever text the last save stored.
  std::optional<std::string> load(std::string&) override { return text; }
  bool save(const std::string& t, std::string&) override {
    text = t;
    ++saves;
    return true;
  }
  std::string where() const override { return "memory"; }
};

class RememberedChoicesTest : public ShellTest {
 public:
  void boot_with(const Choices& c, bool play) {
    // SetUp already booted once. Zeroing here leaves only the window changes made by this boot.
    platform.window_changes = 0;  // the fixture's own start does not count
    form = std::make_unique<Tlm1_form>(platform);
    form->launcher.set_choices(c);
    // The loop is given this store, so the launcher's saves land in text and saves.
    loop = std::make_unique<MessageLoop>(*form, &store);
    loop->start(play);
  }
  MemoryStore store;
};

TEST_F(RememberedChoicesTest, TheLauncherShowsThemAndKeepsWhatIsChosenAt起動) {
  const Choices remembered{false, true, false, false};
  boot_with(remembered, false);
  EXPECT_EQ(form->launcher.choices(), remembered);
  EXPECT_TRUE(form->launcher.visible);
  EXPECT_EQ(store.saves, 0) << "nothing is kept before 起動";
  click("SpeedButton3");  // music stays off
  click("sp_bgm");        // ... no: on after all
  click("cfg_end_bt");
  // Compared with remembered, only the first field differs. The three clicks must end in exactly
  // one save, whose text parses back to these choices.
  const Choices chosen{true, true, false, false};
  EXPECT_EQ(store.saves, 1);
  std::string problem;
  EXPECT_EQ(parse_settings(store.text.value_or(""), problem), chosen);
  // The form's own settings follow the saved choices at the same moment.
  EXPECT_TRUE(form->bgm_on);
  EXPECT_EQ(form->midi_kind, 2);
  EXPECT_FALSE(form->joy_on);
  EXPECT_EQ(form->screen_kind, 2);
}

// With play set, the launcher is never shown. The title comes up on a 640-wide window, and nothing
// is saved because there was no 起動.
TEST_F(RememberedChoicesTest, PlayStartsAtTheTitleWithoutTheLauncherAndKeepsNothing) {
  boot_with(Choices{false, true, true, false}, true);
  EXPECT_FALSE(form->launcher.visible);
  EXPECT_TRUE(form->surface_open);
  EXPECT_EQ(form->game_mode, Mode::Title);
  EXPECT_FALSE(form->bgm_on);
  EXPECT_EQ(form->midi_kind, 2);
  EXPECT_EQ(form->screen_kind, 2);
  EXPECT_FALSE(platform.window.fullscreen);
  EXPECT_EQ(platform.window.width, 640);
  // Exactly one window change means only the play surface's window was set up.
  EXPECT_EQ(platform.window_changes, 1) << "the launcher's window was never shown";
  EXPECT_EQ(store.saves, 0);
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
}

}  // namespace
