// The sprites' stored picture records: read exactly, anything malformed refused.
#include <gtest/gtest.h>

#include "media/errors.h"
#include "media/picture.h"
#include "tests/media/media_files.h"

namespace {

TEST(Sdib, RowsAreReadBottomUpAsBlueGreenRed) {
  const std::vector<TColor> c = {rgb(1, 2, 3),    rgb(4, 5, 6),    rgb(7, 8, 9),
                                 rgb(10, 11, 12), rgb(13, 14, 15), rgb(16, 17, 18)};
  TPicture p;
  p.LoadFromSdib(make_sdib(3, 2, c), "t");
  ASSERT_EQ(p.Width(), 3);
  ASSERT_EQ(p.Height(), 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.Pixels(i % 3, i / 3), c[i]);
}

TEST(Sdib, MalformedRecordsAreBadFiles) {
  // The record's fields sit at the byte offsets the cases patch: tag length at 0, tag at 4, header
  // size at 5, width at 9, height at 13, planes at 17, bits per pixel at 19, compression at 21 and
  // image size at 25. With rows of 12 bytes, two rows make an image size of 24, so 23 is one byte
  // too few.
  const Bytes good = make_sdib(3, 2, std::vector<TColor>(6, rgb(9, 9, 9)));  // rows of 12 bytes
  // Each case differs from the accepted record in exactly one field, so a refusal can only come
  // from that field.
  auto patched = [&](size_t at, uint32_t v) {
    Bytes b = good;
    put32(b, at, v);
    return b;
  };
  auto byte = [&](size_t at, unsigned char v) {
    Bytes b = good;
    b[at] = v;
    return b;
  };
  const struct {
    const char* what;
    Bytes data;
  } cases[] = {
      {"empty", {}},
      {"header only partly there", Bytes(good.begin(), good.begin() + 44)},
      {"tag length", byte(0, 5)},
      {"tag", byte(4, 'P')},
      {"header size", patched(5, 41)},
      {"zero width", patched(9, 0)},
      {"negative width", patched(9, static_cast<uint32_t>(-3))},
      {"huge width", patched(9, 0x40000000)},
      {"top-down rows", patched(13, static_cast<uint32_t>(-2))},
      {"huge height", patched(13, 0x7FFFFFFF)},
      {"planes", byte(17, 2)},
      {"32 bits", byte(19, 32)},
      {"compressed", patched(21, 1)},
      {"image size too small", patched(25, 23)},
      {"image size too big", patched(25, 0xFFFFFFF0)},
      {"pixel data short", Bytes(good.begin(), good.end() - 1)},
      {"pixel data long",
       [&] {
         Bytes b = good;
         b.push_back(0);
         return b;
       }()},
  };
  // Every case must throw BadFileError. A case that loads is reported by its label, and any other
  // exception escapes the catch and fails the test.
  for (const auto& c : cases) {
    TPicture p;
    try {
      p.LoadFromSdib(c.data, "mist2");
      ADD_FAILURE() << c.what << " accepted";
    } catch (const BadFileError& e) {
      // The message must name the picture given to LoadFromSdib inside its Japanese label.
      EXPECT_NE(std::string(e.what()).find("画像 'mist2'"), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
