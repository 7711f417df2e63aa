// Files made to hurt and a machine that lacks something: a giant map, a map with a long name,
// pictures and music that lie about their sizes, no font, no SoundFont, no sound device, no
// display. Each gives a clear message, and nothing crashes or hangs.
#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/errors.h"
#include "media/sdl/soundfont.h"
#include "tests/hostile/game_copy.h"
#include "tests/hostile/hostile_program.h"
#include "tests/support/run_program.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

void put16le(Bytes& b, size_t at, uint16_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = v >> 8;
}
void put32be(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

TEST(HostileMaps, AMapOf65535By65535CellsIsRefusedQuicklyWithAMessage) {
  GameCopy copy;
  // A real file of that size, header and all 4 GiB of cells (sparse: it costs no disk).
  Bytes header = copy.read("map/lmza1.lzm");
  header.resize(12);
  put16le(header, 4, 65535);
  put16le(header, 6, 65535);
  put16le(header, 10, 0);
  copy.write("map/lmza1.lzm", header);
  fs::resize_file(copy.path() / "map/lmza1.lzm", 12 + uint64_t{65535} * 65535);

  TestPlatform platform;
  Program program(platform);
  program.loop.start();
  program.click_start();
  const size_t heap_before = mallinfo2().uordblks;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(program.continue_into_stage(1));
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 5.0);
  EXPECT_LT(mallinfo2().uordblks, heap_before + (64u << 20)) << "the loader made room for the giant";
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0], "ルミエッタ: ファイル map/lmza1.lzm の地図が大きすぎます (65535×65535)");
  EXPECT_EQ(program.form.game_mode, Mode::Title);
  EXPECT_TRUE(program.form.Timer1.Enabled());
}

TEST(HostileMaps, AMapWithAThousandByteNameLoadsItsCells) {
  GameCopy copy;
  const Bytes original = copy.read("map/lmza1.lzm");
  const size_t name_len = original[10] | original[11] << 8;
  Bytes map(original.begin(), original.begin() + 12);
  put16le(map, 10, 1000);
  for (int i = 0; i < 1000; ++i) map.push_back(static_cast<unsigned char>('A' + i % 26));
  map.insert(map.end(), original.begin() + 12 + static_cast<long>(name_len), original.end());
  copy.write("map/lmza1.lzm", map);

  TestPlatform platform;
  Program program(platform);
  Tlm1_form& form = program.form;
  program.loop.start();
  program.click_start();
  ASSERT_TRUE(program.continue_into_stage(1));
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
  EXPECT_EQ(form.game_mode, Mode::Maze);
  EXPECT_TRUE(form.Timer1.Enabled());
  const int w = original[4] | original[5] << 8, h = original[6] | original[7] << 8;
  ASSERT_EQ(form.map_w, w);
  ASSERT_EQ(form.map_h, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ASSERT_EQ(form.map_cell[x][y], original[12 + name_len + static_cast<size_t>(y) * w + x]) << x << "," << y;
}

// The offset of the frame header (SOF0..SOF2) of a JPEG file.
size_t frame_header(const Bytes& jpg) {
  for (size_t i = 2; i + 9 < jpg.size(); ++i)
    if (jpg[i] == 0xFF && jpg[i + 1] >= 0xC0 && jpg[i + 1] <= 0xC2) return i;
  return 0;
}

TEST(HostilePictures, AJpegThatLiesAboutItsSizeIsABrokenFile) {
  GameCopy copy;
  const Bytes good = copy.read("pic/lmza_s3x.jpg");
  const size_t sof = frame_header(good);
  ASSERT_GT(sof, 0u);
  const int height = good[sof + 5] << 8 | good[sof + 6], width = good[sof + 7] << 8 | good[sof + 8];
  struct Case {
    const char* what;
    int w, h;
  } cases[] = {
      {"four times as tall", width, height * 4},
      {"twice as wide", width * 2, height},
      {"65535 × 65535", 65535, 65535},
      {"8000 × 8000", 8000, 8000},
      {"no rows", width, 0},
      {"no columns", 0, height},
      {"a sixteenth of its size", width / 4, height / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes lie = good;
    lie[sof + 5] = static_cast<unsigned char>(c.h >> 8);
    lie[sof + 6] = static_cast<unsigned char>(c.h);
    lie[sof + 7] = static_cast<unsigned char>(c.w >> 8);
    lie[sof + 8] = static_cast<unsigned char>(c.w);
    copy.write("pic/lmza_s3x.jpg", lie);
    TestPlatform platform;
    Tlm1_form form(platform);
    try {
      form.FormCreate();
      ADD_FAILURE() << "loaded as " << form.scene_pic[4].Width() << "×" << form.scene_pic[4].Height();
    } catch (const BadFileError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("ファイル pic/lmza_s3x.jpg は壊れています (", 0), 0u) << e.what();
    }
  }
}

TEST(HostileMusic, AMidiChunkLongerThanTheFileIsToldAndTheSceneGoesOn) {
  GameCopy copy;
  const Bytes good = copy.read("bgm/lmz_dms.mid");
  const uint32_t head_len = good[4] << 24 | good[5] << 16 | good[6] << 8 | good[7];
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    const char* reason;
  } cases[] = {
      {"the header's length", 4, 0xFFFFFFF0u, "MIDI ファイルのヘッダが壊れています"},
      {"the first track's length", 8 + head_len + 4, 0x7FFFFFFFu, "トラックの長さがファイルを越えています"},
      {"the first track's length by one byte", 8 + head_len + 4, 0, "トラックの長さがファイルを越えています"},
  };
  RealAudioPlatform platform;
  if (!platform.device) GTEST_SKIP() << "no sound device even on SDL's dummy driver: " << platform.why;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes bad = good;
    uint32_t value = c.value;
    if (value == 0)
      value = static_cast<uint32_t>(good.size() - (8 + head_len + 8) + 1);  // a single track: one past the end
    put32be(bad, c.at, value);
    copy.write("bgm/lmz_dms.mid", bad);
    platform.messages.clear();
    Program program(platform);
    program.loop.start();
    program.click_start();
    // A request scene starts this music; the stage start follows all the same.
    ASSERT_TRUE(program.continue_into_stage(2));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0],
              std::string("ルミエッタ: MIDI ファイル bgm/lmz_dms.mid は演奏できません: ") + c.reason);
    EXPECT_EQ(program.form.game_mode, Mode::Maze);
    EXPECT_TRUE(program.form.Timer1.Enabled());
  }
}

// With no sound device the whole game runs silently: the title, a stage, the battle's sounds.
TEST(HostileMachine, NoSoundDeviceTheGamePlaysSilently) {
  TestPlatform platform;
  platform.has_audio = false;
  Program program(platform);
  Tlm1_form& form = program.form;
  program.loop.start();
  program.click_start();
  ASSERT_TRUE(program.continue_into_stage(1));
  EXPECT_EQ(form.game_mode, Mode::Maze);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(program.loop.run_once());
  form.battle_begin();  // the battle's effects play on confirm
  platform.press(VK_Z);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(program.loop.run_once());
  EXPECT_GE(form.game_mode, Mode::BattleTurn);
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
}

// A fontconfig that knows no fonts at all.
std::string empty_font_config() {
  const std::string conf = ::testing::TempDir() + "lumietta_hostile_no_fonts.conf";
  std::ofstream(conf) << "<?xml version=\"1.0\"?><fontconfig><cachedir>" << ::testing::TempDir()
                      << "</cachedir></fontconfig>\n";
  return conf;
}

bool names_the_font(const std::string& message) {
  return message.find("ＭＳ Ｐゴシック") != std::string::npos &&
         message.find("fonts-ipafont-gothic") != std::string::npos;
}

void start_without_fonts() {
  setenv("FONTCONFIG_FILE", empty_font_config().c_str(), 1);
  TestPlatform platform;
  Program program(platform);
  program.loop.start();  // the launcher's labels cannot be written
  const bool at_launcher = platform.messages.size() == 1 && names_the_font(platform.messages[0]);
  program.click_start();
  for (int i = 0; i < 5; ++i) program.loop.run_once();  // nor the title's: told once more, not every frame
  const bool at_title = platform.messages.size() == 2 && names_the_font(platform.messages[1]);
  for (const std::string& m : platform.messages) std::fprintf(stderr, "message: %s\n", m.c_str());
  std::exit(at_launcher && at_title ? 3 : 4);
}

TEST(HostileMachine, NoFontTheGameSaysWhichIsMissingInAMessageBoxAtTheLauncherAndTheTitle) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(start_without_fonts(), ::testing::ExitedWithCode(3), "");
}

// The program itself on a machine that lacks something: it says what on stderr, and either
// plays on (stopped here after a moment, as nobody can click on a window of SDL's dummy
// video driver) or, without a display, ends with a failure status.
TEST(HostileMachine, TheProgramSaysWhatIsMissingOnStderr) {
  const std::string game = game_program();
  if (!fs::exists(game)) GTEST_SKIP() << game << " is not built";
  const struct Case {
    const char* what;
    std::string env;
    const char* says;
    bool plays_on;
  } cases[] = {
      {"no font", "FONTCONFIG_FILE=" + empty_font_config() + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
       "fonts-ipafont-gothic", true},
      {"no sound device", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no_such_device", "音を出せないため、音なしで遊びます",
       true},
      {"no display", "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "ルミエッタ: 画面を開けません", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun run = run_program("env " + c.env + " timeout " + (c.plays_on ? "3 " : "10 ") + game);
    if (c.plays_on) {
      EXPECT_EQ(run.exit_code, 124) << "it should still be running:\n" << run.output;
    } else {
      EXPECT_NE(run.exit_code, 0) << run.output;
      EXPECT_NE(run.exit_code, 124) << "it hung";
    }
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

// Runs in a process of its own whose /usr/share/sounds/sf2 is an empty folder.
TEST(HostileMachine, NoSoundFontTheMusicIsSilentAndSaysWhyOnce) {
  if (std::getenv("LUMIETTA_NO_SOUNDFONT_CHILD")) {
    ASSERT_FALSE(fs::exists("/usr/share/sounds/sf2/TimGM6mb.sf2"));
    RealAudioPlatform platform;
    ASSERT_TRUE(platform.device) << platform.why;
    Program program(platform);
    program.loop.start();
    program.click_start();                        // the title's music
    ASSERT_TRUE(program.continue_into_stage(1));  // the request's and the stage's
    EXPECT_EQ(program.form.game_mode, Mode::Maze);
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
    return;
  }
  const std::string empty = ::testing::TempDir() + "lumietta_no_sf2";
  fs::create_directories(empty);
  const std::string inner =
      "mount --bind " + empty +
      " /usr/share/sounds/sf2 && unset LUMIETTA_SOUNDFONT && LUMIETTA_NO_SOUNDFONT_CHILD=1 exec " + this_program() +
      " --gtest_filter=HostileMachine.NoSoundFontTheMusicIsSilentAndSaysWhyOnce";
  if (run_program("unshare -rm true").exit_code != 0) GTEST_SKIP() << "no user namespaces to hide the SoundFonts in";
  const ProgramRun run = run_program("unshare -rm sh -c '" + inner + "'");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  const std::string told = "ルミエッタ: " + no_soundfont_note();
  const size_t first = run.output.find(told);
  EXPECT_NE(first, std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(told, first + 1), std::string::npos) << "told more than once:\n" << run.output;
}

}  // namespace
