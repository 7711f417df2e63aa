// The music files' check on arbitrary bytes: it must answer (sound or a reason) without
// reading outside the file, and a file it passes must really be walkable chunk by chunk.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "media/midi_check.h"

namespace {

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string why = midi_problem({data, size});
  if (!why.empty()) return 0;
  // Passed: the header and each track the header counts lie inside the file.
  if (size < 14) std::abort();
  size_t pos = 8 + static_cast<size_t>(be32(data + 4));
  const int tracks = data[10] << 8 | data[11];
  for (int found = 0; found < tracks;) {
    if (pos > size || size - pos < 8) std::abort();
    const size_t len = be32(data + pos + 4);
    if (len > size - pos - 8) std::abort();
    if (data[pos] == 'M' && data[pos + 1] == 'T' && data[pos + 2] == 'r' && data[pos + 3] == 'k') ++found;
    pos += 8 + len;
  }
  return 0;
}
