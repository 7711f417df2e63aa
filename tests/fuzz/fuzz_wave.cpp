// The wave reader on arbitrary bytes: plain PCM samples inside the input, or a WaveError /
// StreamReadError.
#include <cstdint>
#include <cstdlib>

#include "media/errors.h"
#include "media/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WaveData wave;
  try {
    wave = read_wave({data, size});
  } catch (const WaveError&) {
    return 0;
  } catch (const StreamReadError&) {
    return 0;
  }
  const size_t frame = static_cast<size_t>(wave.channels) * (wave.bits / 8);
  if ((wave.channels != 1 && wave.channels != 2) || (wave.bits != 8 && wave.bits != 16) || frame == 0 ||
      wave.samples.size() % frame != 0 || wave.samples.size() > size)
    std::abort();
  return 0;
}
