// Pictures from files: bitmaps of every accepted kind, JPEGs, and the errors of broken ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "media/errors.h"
#include "media/picture.h"
#include "tests/media/media_files.h"

namespace {

// Eight colours laid out as a 4×2 picture, row-major; the 8-bit case uses indices 0..7, so palette
// entry i is colour i.
const std::vector<TColor> kFour = {rgb(255, 0, 0), rgb(0, 255, 0),    rgb(0, 0, 255),     rgb(10, 20, 30),
                                   rgb(1, 2, 3),   rgb(200, 100, 50), rgb(255, 255, 255), rgb(0, 0, 0)};

// Returns the GameError message, or "(no error)" so a load that wrongly succeeds fails the message
// check instead of passing silently.
std::string message_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const GameError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(Bitmap, EveryStoredLayoutGivesTheSamePicture) {
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"24-bit bottom-up", make_bmp(4, 2, kFour, 24, false)},
      {"24-bit top-down", make_bmp(4, 2, kFour, 24, true)},
      {"32-bit bottom-up", make_bmp(4, 2, kFour, 32, false)},
      {"8-bit paletted", make_bmp8(4, 2, {0, 1, 2, 3, 4, 5, 6, 7}, kFour)},
  };
  for (const auto& c : cases) {
    TPicture p;
    decode_bmp(c.file, "t.bmp", p);
    ASSERT_EQ(p.Width(), 4) << c.what;
    ASSERT_EQ(p.Height(), 2) << c.what;
    // Pixel i is at (i % 4, i / 4): i = 5 is (1, 1), rgb(200, 100, 50).
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p.Pixels(i % 4, i / 4), kFour[i]) << c.what << " pixel " << i;
    // pixel565 gives the 16-bit form of the same pixel.
    EXPECT_EQ(p.pixel565(0, 0), color_to_565(kFour[0])) << c.what;
  }
}

TEST(Bitmap, BrokenHeadersAreRejectedWithTheFileName) {
  const Bytes good = make_bmp(4, 2, kFour);
  // Overwrites one 32-bit header field: 18 width, 22 height, 10 pixel offset, 14 info header size,
  // 30 compression.
  auto patched = [&](size_t at, uint32_t v) {
    Bytes b = good;
    put32(b, at, v);
    return b;
  };
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"not BM",
       [&] {
         Bytes b = good;
         b[0] = 'X';
         return b;
       }()},
      {"cut in the pixels", Bytes(good.begin(), good.end() - 3)},
      {"cut in the header", Bytes(good.begin(), good.begin() + 30)},
      {"huge width", patched(18, 100000)},
      {"negative width", patched(18, static_cast<uint32_t>(-4))},
      {"huge height", patched(22, 0x7FFFFFFF)},
      {"lowest height", patched(22, 0x80000000)},
      {"zero height", patched(22, 0)},
      {"pixels past the end", patched(10, 0xFFFFFFF0)},
      {"pixels inside the header", patched(10, 20)},
      {"header size", patched(14, 0xFFFFFFFF)},
      {"run-length compressed", patched(30, 1)},
      {"bits per pixel",
       [&] {
         Bytes b = good;
         b[28] = 16;
         return b;
       }()},
      {"palette too big",
       [&] {
         Bytes b = make_bmp8(4, 2, {0, 1, 2, 3, 4, 5, 6, 7}, kFour);
         // Claims 100000 palette entries in a file holding only four.
         put32(b, 46, 100000);
         return b;
       }()},
  };
  for (const auto& c : cases) {
    TPicture p;
    const std::string msg = message_of([&] { decode_bmp(c.file, "pic/broken.bmp", p); });
    // Every broken variant must raise a GameError naming the file and saying it is broken.
    EXPECT_NE(msg.find("ファイル pic/broken.bmp は壊れています"), std::string::npos) << c.what << ": " << msg;
  }
}

TEST(Bitmap, PaletteIndexPastThePaletteStaysBlack) {
  TPicture p;
  // Index 1 picks the second entry, while index 9 lies past the two-entry palette.
  decode_bmp(make_bmp8(2, 1, {1, 9}, {rgb(1, 1, 1), rgb(9, 9, 9)}), "t.bmp", p);
  EXPECT_EQ(p.Pixels(0, 0), rgb(9, 9, 9));
  EXPECT_EQ(p.Pixels(1, 0), 0u);
}

// Each test gets its own folder, created in SetUp and removed with everything in it in TearDown.
struct PictureFiles : ::testing::Test {
  // One folder per test and process: CTest runs the tests of this suite side by side.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("lumietta_media_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
       std::to_string(getpid()));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string path(const char* name) { return (dir / name).string(); }
};

// Flat left and right halves, so JPEG loss stays within a few levels of the colours.
std::vector<TColor> stripes(int w, int h) {
  std::vector<TColor> c(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c[y * w + x] = x < w / 2 ? rgb(200, 40, 40) : rgb(40, 40, 200);
  return c;
}

TEST_F(PictureFiles, JpegLoadsAtFullSize) {
  write_file(path("a.jpg"), make_jpeg(64, 48, stripes(64, 48)));
  // The picture starts at 320×320; a load replaces that with the file's 64×48.
  TPicture p(320, 320);
  p.LoadFromFile(path("a.jpg"));
  ASSERT_EQ(p.Width(), 64);
  ASSERT_EQ(p.Height(), 48);
  // Sampled well away from the stripe border at x = 32, where compression smears the colours.
  const TColor left = p.Pixels(8, 24), right = p.Pixels(56, 24);
  EXPECT_NEAR(color_r(left), 200, 8);
  EXPECT_NEAR(color_b(left), 40, 8);
  EXPECT_NEAR(color_b(right), 200, 8);
}

TEST_F(PictureFiles, BrokenAndMissingFilesGiveTheirMessages) {
  const Bytes jpeg = make_jpeg(64, 48, stripes(64, 48));
  write_file(path("cut.jpg"), Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 2));
  // Two hundred bytes of 'A'; libjpeg's own "Not a JPEG file" must reach the message.
  write_file(path("junk.jpg"), Bytes(200, 0x41));
  write_file(path("empty.jpg"), {});
  write_file(path("head.jpg"), Bytes(jpeg.begin(), jpeg.begin() + 30));
  write_file(path("a.gif"), Bytes(10, 0));
  const struct {
    std::string file, expect;
  } cases[] = {
      {path("cut.jpg"), "Premature end of JPEG file"},
      {path("junk.jpg"), "Not a JPEG file"},
      {path("empty.jpg"), "empty file"},
      {path("head.jpg"), "は壊れています"},
      {path("a.gif"), "unknown picture type"},
      {path("missing.jpg"), "ファイル " + path("missing.jpg") + " は開けません"},
      {path("missing.bmp"), "ファイル " + path("missing.bmp") + " は開けません"},
  };
  for (const auto& c : cases) {
    TPicture p(4, 4);
    const std::string msg = message_of([&] { p.LoadFromFile(c.file); });
    // Each message must carry both its expected text and the full path of the file.
    EXPECT_NE(msg.find(c.expect), std::string::npos) << c.file << ": " << msg;
    EXPECT_NE(msg.find(c.file), std::string::npos) << msg;
    // A failed load leaves the earlier 4×4 picture in place.
    EXPECT_EQ(p.Width(), 4) << "a failed load keeps the old picture";
  }
  TPicture p;
  // A missing file and a damaged one raise different error types.
  EXPECT_THROW(p.LoadFromFile(path("missing.jpg")), FileOpenError);
  EXPECT_THROW(p.LoadFromFile(path("cut.jpg")), BadFileError);
}

TEST_F(PictureFiles, NewPictureIsBlackAndLoadingKeepsTheFilesSize) {
  TPicture p(320, 320);
  EXPECT_EQ(p.Pixels(0, 0), 0u);
  EXPECT_EQ(p.Pixels(319, 319), 0u);
  // Reading outside the picture gives black instead of faulting.
  EXPECT_EQ(p.Pixels(320, 0), 0u);  // outside: black, no fault
  write_file(path("tiles.bmp"), make_bmp(4, 2, kFour));
  p.LoadFromFile(path("tiles.bmp"));
  EXPECT_EQ(p.Width(), 4);
  // The 4×2 file replaces the 320×320 picture; (3, 1) is kFour[7], black, and (2, 1) is kFour[6],
  // white.
  EXPECT_EQ(p.Pixels(3, 1), rgb(0, 0, 0));
  EXPECT_EQ(p.Pixels(2, 1), rgb(255, 255, 255));
}

}  // namespace
