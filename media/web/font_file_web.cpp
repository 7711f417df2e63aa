// The page carries its own copy of the game's face (IPAPGothic, cut down to the characters
// the game draws); there is no fontconfig to ask.
#include <sys/stat.h>

#include <string>

#include "media/errors.h"
#include "media/font.h"

namespace {

constexpr char kBundledFace[] = "/fonts/ipagp.ttf";

std::string bundled_face() {
  struct stat st {};
  if (stat(kBundledFace, &st) != 0 || st.st_size == 0)
    throw GameError(
        "ページのデータにフォント (IPAPゴシック) がありません。ページを作り直してください。 / "
        "The page's data lacks its font (IPAPGothic): build the page again.");
  return kBundledFace;
}

}  // namespace

const std::string& font_file() {
  static const std::string file = bundled_face();
  return file;
}
