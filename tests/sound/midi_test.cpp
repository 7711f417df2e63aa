// The music files in bgm/ and the check every music file passes before it is played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "media/midi_check.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put32(Bytes& b, uint32_t v) {
  for (int i = 3; i >= 0; --i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// A format-0 file of one track whose events are `events` (end of track added unless told).
Bytes midi(const Bytes& events, bool end = true, uint16_t format = 0, uint32_t head_len = 6) {
  Bytes b{'M', 'T', 'h', 'd'};
  put32(b, head_len);
  b.insert(b.end(), {0, static_cast<unsigned char>(format), 0, 1, 0x01, 0xE0});
  b.resize(8 + head_len, 0);
  Bytes track = events;
  if (end) track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  b.insert(b.end(), {'M', 'T', 'r', 'k'});
  put32(b, static_cast<uint32_t>(track.size()));
  b.insert(b.end(), track.begin(), track.end());
  return b;
}

}  // namespace

TEST(MidiCheck, AcceptsASoundFileAndRejectsBrokenOnes) {
  const Bytes note{0x00, 0x90, 60, 100, 0x83, 0x60, 60, 0};  // running status on the second
  EXPECT_EQ(midi_problem(midi(note)), "");

  struct Case {
    const char* what;
    Bytes file;
  };
  Bytes past_end = midi(note);
  past_end[21] += 10;  // the track claims more bytes than the file has
  Bytes cut = midi(note);
  cut.resize(16);
  const Case cases[] = {
      {"not a MIDI file", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"header cut short", cut},
      {"header length 5", midi(note, true, 0, 5)},
      {"format 2", midi(note, true, 2)},
      {"track past the end", past_end},
      {"no end of track", midi(note, false)},
      {"time value of five bytes", midi({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 100})},
      {"meta length past the track", midi({0x00, 0xFF, 0x03, 0x7F, 'a'})},
      {"sysex length past the track", midi({0x00, 0xF0, 0x8F, 0xFF, 0xFF, 0x7F, 0xF7})},
      {"data without a status", midi({0x00, 60, 100})},
      {"data byte with the top bit", midi({0x00, 0x90, 0xBC, 100})},
      {"event cut by the track's end", midi({0x00, 0x90, 60}, false)},
  };
  for (const Case& c : cases) EXPECT_NE(midi_problem(c.file), "") << c.what;
}

// Every piece in both sets: a standard MIDI file that starts with its set's reset message.
TEST(MusicFiles, AreStandardMidiFilesStartingWithTheirSystemOn) {
  const Bytes gm_on{0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
  const Bytes xg_on{0xF0, 0x08, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7};
  const char* gm[] = {"lmz_m1s", "lmz_cls", "lmz_tos", "lmz_dms", "lmz_eds", "lmz_bes", "defs"};
  const char* xg[] = {"lmz_m1xg", "lmz_clxg", "lmz_toxg", "lmz_dmxg", "lmz_edxg", "lmz_bexg", "defxg"};
  for (int set = 0; set < 2; ++set) {
    for (const char* name : set == 0 ? gm : xg) {
      const std::string path = std::string("bgm/") + name + ".mid";
      SCOPED_TRACE(path);
      Bytes file = read_file(path);
      ASSERT_FALSE(file.empty());
      EXPECT_EQ(midi_problem(file), "");
      // The first track's first event, at time 0.
      const size_t track = 8 + (size_t(file[4]) << 24 | file[5] << 16 | file[6] << 8 | file[7]);
      ASSERT_EQ(std::string(file.begin() + track, file.begin() + track + 4), "MTrk");
      ASSERT_EQ(file[track + 8], 0) << "the reset comes at time 0";
      const Bytes& on = set == 0 ? gm_on : xg_on;
      EXPECT_EQ(Bytes(file.begin() + track + 9, file.begin() + track + 9 + on.size()), on);
    }
  }
}
