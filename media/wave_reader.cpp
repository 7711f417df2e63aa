// The wave reader for the sound effects stored in the form data.
#include <cstdint>

#include "media/errors.h"
#include "media/sound.h"

namespace {

const char* const kBadWave = "不正な Wave です";
const char* const kReadError = "ストリームからの読み込みエラー";

uint32_t le32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
bool tag_is(const unsigned char* p, const char* tag) {
  return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

// Only plain PCM that the sound device can take: 8 or 16 bits, mono or stereo.
WaveData parse_format(const unsigned char* p, uint32_t len) {
  if (len < 16 || le16(p) != 1) throw WaveError(kBadWave);
  WaveData w;
  w.channels = le16(p + 2);
  w.sample_rate = static_cast<int>(le32(p + 4));
  w.bits = le16(p + 14);
  if ((w.channels != 1 && w.channels != 2) || (w.bits != 8 && w.bits != 16) || w.sample_rate < 1000 ||
      w.sample_rate > 192000)
    throw WaveError(kBadWave);
  return w;
}

}  // namespace

WaveData read_wave(std::span<const unsigned char> data) {
  const size_t size = data.size();
  if (size < 12 || !tag_is(data.data(), "RIFF") || !tag_is(data.data() + 8, "WAVE")) throw WaveError(kBadWave);
  WaveData wave;
  bool have_format = false, have_samples = false;
  const unsigned char* samples = nullptr;
  size_t sample_bytes = 0;
  size_t pos = 12;
  while (size - pos >= 8) {
    const unsigned char* head = data.data() + pos;
    if (le32(head) == 0) break;
    const size_t len = le32(head + 4);
    const size_t body = pos + 8;
    const bool fits = len <= size - body;
    if (tag_is(head, "fmt ") || tag_is(head, "data")) {
      // Mended: a sound effect whose data is cut short is refused instead of read past its end.
      // A chunk the game needs that claims more bytes than there are is a broken wave,
      // never a reason to read past its end.
      if (!fits) throw StreamReadError(kReadError);
      if (tag_is(head, "fmt ")) {
        wave = parse_format(data.data() + body, static_cast<uint32_t>(len));
        have_format = true;
      } else {
        samples = data.data() + body;
        sample_bytes = len;
        have_samples = true;
      }
    }
    if (!fits) break;  // any other chunk running past the end simply ends the walk
    pos = body + len;
  }
  if (!have_format || !have_samples) throw WaveError(kBadWave);
  const size_t frame = static_cast<size_t>(wave.channels) * (wave.bits / 8);
  wave.samples.assign(samples, samples + sample_bytes / frame * frame);
  return wave;
}
