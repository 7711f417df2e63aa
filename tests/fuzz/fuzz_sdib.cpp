// The sprites' stored picture record on arbitrary bytes: exactly the stated format or a
// BadFileError.
#include <cstdint>
#include <cstdlib>

#include "media/errors.h"
#include "media/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TPicture pic;
  try {
    pic.LoadFromSdib({data, size}, "ruzav0");
  } catch (const BadFileError&) {
    return 0;
  }
  // 45 bytes of header, then rows of 3 bytes a pixel padded to 4.
  const size_t stride = (static_cast<size_t>(pic.Width()) * 3 + 3) / 4 * 4;
  if (pic.Width() <= 0 || pic.Height() <= 0 || 45 + stride * pic.Height() != size) std::abort();
  return 0;
}
