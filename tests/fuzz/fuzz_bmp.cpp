// The ".bmp" reader on arbitrary bytes: a picture of a sane size, or a BadFileError.
#include <cstdint>
#include <cstdlib>

#include "media/errors.h"
#include "media/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TPicture pic;
  try {
    decode_bmp({data, size}, "pic/lmza1.bmp", pic);
  } catch (const BadFileError&) {
    return 0;
  }
  if (pic.Width() <= 0 || pic.Height() <= 0 || pic.Width() > kMaxPictureSide || pic.Height() > kMaxPictureSide)
    std::abort();
  // Every pixel can be read, and a read outside the picture stays harmless.
  volatile TColor sum = pic.Pixels(pic.Width() - 1, pic.Height() - 1) + pic.Pixels(-1, pic.Height());
  (void)sum;
  return 0;
}
