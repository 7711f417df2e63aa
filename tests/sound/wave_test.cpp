// The wave reader and the four effects stored in the form data.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "media/errors.h"
#include "media/form_data.h"
#include "media/sound.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian, low byte first. For example, 11025 is 0x2B11 and becomes 0x11, 0x2B, 0, 0.
void put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
// The length written is `claimed`, not the body size, so a test can build a header that lies about
// its body. The tag must have at least four characters.
void chunk(Bytes& b, const char* tag, const Bytes& body, uint32_t claimed) {
  b.insert(b.end(), tag, tag + 4);
  put32(b, claimed);
  b.insert(b.end(), body.begin(), body.end());
}
void chunk(Bytes& b, const char* tag, const Bytes& body) { chunk(b, tag, body, static_cast<uint32_t>(body.size())); }

// A plain PCM format body of 16 bytes, with format code 1 and a rate of 11025. For stereo 16-bit
// the byte rate is 11025 * 2 * 16 / 8 = 44100 and the block align is 4.
Bytes fmt_body(int channels, int bits) {
  Bytes f;
  put16(f, 1);
  put16(f, static_cast<uint16_t>(channels));
  put32(f, 11025);
  put32(f, 11025u * channels * bits / 8);
  put16(f, static_cast<uint16_t>(channels * bits / 8));
  put16(f, static_cast<uint16_t>(bits));
  return f;
}

// The default size field matches no length, and good_wave still reads, so the reader does not hold
// the image to it.
Bytes riff_head(uint32_t size_field = 0xDEADBEEF) {
  Bytes b{'R', 'I', 'F', 'F'};
  put32(b, size_field);
  b.insert(b.end(), {'W', 'A', 'V', 'E'});
  return b;
}

// A stereo 16-bit wave of six samples with an unrelated chunk between format and data.
Bytes good_wave() {
  // The layout is a 12-byte head, the format chunk at 12 (8 + 16), the LIST chunk at 36 (8 + 4)
  // and the data chunk at 48.
  Bytes b = riff_head();
  chunk(b, "fmt ", fmt_body(2, 16));
  chunk(b, "LIST", {'I', 'N', 'F', 'O'});
  chunk(b, "data", {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0});
  return b;
}

}  // namespace

TEST(WaveReader, ReadsFormatAndSamplesWalkingPastOtherChunks) {
  WaveData w = read_wave(good_wave());
  EXPECT_EQ(w.channels, 2);
  EXPECT_EQ(w.sample_rate, 11025);
  EXPECT_EQ(w.bits, 16);
  EXPECT_EQ(w.samples, (std::vector<uint8_t>{1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}));
}

// Mono 16-bit gives frames of 2 bytes, so of the 5 data bytes only 4 are kept. The zero bytes
// where the next header would be end the walk, so the trailing "junk" is never taken as a chunk.
TEST(WaveReader, StopsAtAZeroTagAndDropsAPartFrame) {
  Bytes b = riff_head();
  chunk(b, "fmt ", fmt_body(1, 16));
  chunk(b, "data", {9, 0, 8, 0, 7});  // half a sample at the end
  b.insert(b.end(), 8, 0);            // padding read as a zero tag
  b.insert(b.end(), {'j', 'u', 'n', 'k'});
  WaveData w = read_wave(b);
  EXPECT_EQ(w.samples, (std::vector<uint8_t>{9, 0, 8, 0}));
}

// read_error selects which exception a case must raise. StreamReadError is expected where a
// claimed length runs past the data; every other rejection must be a WaveError with the fixed
// message.
TEST(WaveReader, RejectsBrokenAndHostileImages) {
  struct Case {
    const char* what;
    Bytes image;
    bool read_error;  // StreamReadError rather than WaveError
  };
  std::vector<Case> cases;
  {
    Bytes b = good_wave();
    b[0] = 'r';
    cases.push_back({"wrong RIFF tag", b, false});
  }
  {
    Bytes b = good_wave();
    // Offset 11 is the last byte of the WAVE tag, which spans offsets 8 to 11.
    b[11] = 'X';
    cases.push_back({"wrong WAVE tag", b, false});
  }
  // Six bytes stop inside the size field, before the WAVE tag, and this is expected as a WaveError
  // rather than a read error.
  cases.push_back({"shorter than its tags", Bytes{'R', 'I', 'F', 'F', 0, 0}, false});
  {
    Bytes b = good_wave();
    // Removing 5 bytes leaves the data chunk, which claims 12 bytes, with only 7.
    b.resize(b.size() - 5);
    cases.push_back({"data cut short", b, true});
  }
  {
    Bytes b = riff_head();
    chunk(b, "fmt ", fmt_body(1, 16));
    chunk(b, "data", {1, 0}, 0xFFFFFFFFu);
    cases.push_back({"data length near 4 GB", b, true});
  }
  {
    Bytes b = riff_head();
    chunk(b, "fmt ", fmt_body(1, 16), 0xFFFFFFF0u);
    cases.push_back({"format length past the end", b, true});
  }
  {
    Bytes b = riff_head();
    // Skipping a chunk whose claimed length runs past the end raises no read error. The walk just
    // ends with no format or data found.
    chunk(b, "junk", {0, 0}, 0xFFFFFFFFu);
    chunk(b, "fmt ", fmt_body(1, 16));
    chunk(b, "data", {1, 0});
    cases.push_back({"other chunk hiding the rest", b, false});
  }
  {
    Bytes b = riff_head();
    chunk(b, "data", {1, 0});
    cases.push_back({"no format", b, false});
  }
  {
    Bytes b = riff_head();
    Bytes f = fmt_body(1, 16);
    // The low byte of the format code.
    f[0] = 2;  // a compressed format
    chunk(b, "fmt ", f);
    chunk(b, "data", {1, 0});
    cases.push_back({"not PCM", b, false});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.read_error) {
      EXPECT_THROW(read_wave(c.image), StreamReadError);
    } else {
      // If no exception is thrown the test fails. An exception of any other type escapes the loop
      // and fails the test too.
      try {
        read_wave(c.image);
        ADD_FAILURE() << "read";
      } catch (const WaveError& e) {
        EXPECT_STREQ(e.what(), "不正な Wave です");
      }
    }
  }
}

// The effects as stored: exact formats, the oversized RIFF size field and the trailing zero.
TEST(FormDataWaves, HaveTheirStoredFormats) {
  struct Case {
    const char* name;
    int channels;
    size_t frames;
    uint32_t fmt_size;
  };
  const Case cases[] = {{"se0", 2, 968, 16}, {"se1", 1, 4026, 18}, {"se2", 1, 4322, 18}, {"se3", 1, 17023, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto img = form_data(c.name);
    ASSERT_FALSE(img.empty());
    // Bytes promote to int, so the top byte is widened to uint32_t first to keep the shift by 24
    // out of the sign bit.
    auto le32 = [&](size_t at) {
      return uint32_t(img[at]) | img[at + 1] << 8 | img[at + 2] << 16 | uint32_t(img[at + 3]) << 24;
    };
    // Each stored image carries one extra zero byte after its RIFF content.
    const size_t riff_len = img.size() - 1;
    EXPECT_EQ(img.back(), 0);
    // The size field is riff_len + 3, which is 11 more than riff_len - 8. For se0: 20 + 16 + 8 +
    // 968 * 4 = 3916, and the field holds 3919.
    EXPECT_EQ(le32(4), riff_len + 3);
    EXPECT_EQ(le32(16), c.fmt_size);
    // An 18-byte format ends with a 2-byte extension size at offsets 36 and 37, which must be
    // zero.
    if (c.fmt_size == 18) EXPECT_EQ(img[20 + 16] | img[20 + 17] << 8, 0);
    const size_t data_at = 20 + c.fmt_size;
    EXPECT_EQ(std::string(img.begin() + data_at, img.begin() + data_at + 4), "data");
    EXPECT_EQ(le32(data_at + 4), c.frames * c.channels * 2);
    // The data runs exactly to riff_len, so the lone zero byte lies after the last chunk.
    EXPECT_EQ(data_at + 8 + le32(data_at + 4), riff_len);

    WaveData w = read_wave(img);
    EXPECT_EQ(w.channels, c.channels);
    EXPECT_EQ(w.sample_rate, 11025);
    EXPECT_EQ(w.bits, 16);
    ASSERT_EQ(w.samples.size(), c.frames * c.channels * 2);
    // Peaks are taken as absolute signed little-endian 16-bit values; i + 1 < size guards against
    // an odd last byte.
    int peak = 0;
    for (size_t i = 0; i + 1 < w.samples.size(); i += 2)
      peak = std::max(peak, std::abs(static_cast<int16_t>(w.samples[i] | w.samples[i + 1] << 8)));
    EXPECT_GT(peak, 8000) << "an effect that can hardly be heard";
    EXPECT_LT(peak, 32000) << "an effect with no headroom";
  }
}
