// The ".jpg" path (libjpeg behind our error handling) on arbitrary bytes: a picture of a sane
// size, or a BadFileError; never libjpeg's own exit, never a grey half-picture.
#include <cstdint>
#include <cstdlib>

#include "media/errors.h"
#include "media/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TPicture pic;
  try {
    decode_jpeg({data, size}, "pic/lmza_t1.jpg", pic);
  } catch (const BadFileError&) {
    return 0;
  }
  if (pic.Width() <= 0 || pic.Height() <= 0 || pic.Width() > kMaxPictureSide || pic.Height() > kMaxPictureSide)
    std::abort();
  volatile TColor last = pic.Pixels(pic.Width() - 1, pic.Height() - 1);
  (void)last;
  return 0;
}
