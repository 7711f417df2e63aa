// Finding the game's face through fontconfig.
#include <fontconfig/fontconfig.h>

#include <string>

#include "media/font.h"
#include "media/font_face.h"

namespace {

// Debian knows no "ＭＳ Ｐゴシック": without this alias fontconfig answers a Latin face or the
// fixed-width IPAGothic, and the game's proportional layout would be lost.
const char kAlias[] =
    "<fontconfig><alias binding='same'><family>ＭＳ Ｐゴシック</family>"
    "<prefer><family>IPAPGothic</family></prefer></alias></fontconfig>";

std::string find_face_file() {
  if (!FcInit()) no_face("fontconfig could not start");
  FcConfig* config = FcConfigGetCurrent();
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kAlias), FcTrue);
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFaceName));
  if (!pattern) no_face("bad pattern");
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) no_face("no match");
  std::string file;
  FcChar8* path = nullptr;
  FcCharSet* chars = nullptr;
  bool japanese = false;
  if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<const char*>(path);
  // A face without kana would draw every line as boxes: treat it as missing.
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch) japanese = FcCharSetHasChar(chars, 0x30A2);
  FcPatternDestroy(match);
  if (file.empty()) no_face("no file");
  if (!japanese) no_face("matched " + file + ", which has no Japanese characters");
  return file;
}

}  // namespace

const std::string& font_file() {
  static const std::string file = find_face_file();
  return file;
}

#if !defined(__SANITIZE_ADDRESS__) && defined(__has_feature)
#if __has_feature(address_sanitizer)
#define __SANITIZE_ADDRESS__ 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps a little of its own configuration parse unreachable at exit; that is its
// housekeeping, not a leak of the game's, and must not fail the sanitizer runs.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
