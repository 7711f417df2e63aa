// Opening the game's face at each pixel height.
#include "media/font_face.h"

#include <SDL2/SDL_ttf.h>

#include <map>

#include "media/errors.h"
#include "media/font.h"

// Always throws. The message is in Japanese then English and ends with the given reason.
void no_face(const std::string& why) {
  throw GameError(std::string("フォント「") + kFaceName +
                  "」(IPAPゴシック) が見つかりません。"
                  "パッケージ fonts-ipafont-gothic を入れてください。 / The font \"" +
                  kFaceName + "\" (IPAPGothic) was not found: install the package fonts-ipafont-gothic. (" + why + ")");
}

// One face is opened per pixel height and reused. The map is never destroyed, so the fonts outlive
// static destruction. SDL_ttf is started on the first open. Mono hinting suits the one-bit glyph
// rendering.
TTF_Font* font_at(int height_px) {
  static auto& fonts = *new std::map<int, TTF_Font*>;  // kept open for the program's life
  auto it = fonts.find(height_px);
  if (it != fonts.end()) return it->second;
  const std::string& file = font_file();
  if (!TTF_WasInit() && TTF_Init() != 0) no_face(std::string("SDL_ttf: ") + TTF_GetError());
  TTF_Font* font = TTF_OpenFont(file.c_str(), height_px);
  if (!font) no_face(file + ": " + TTF_GetError());
  TTF_SetFontHinting(font, TTF_HINTING_MONO);
  fonts.emplace(height_px, font);
  return font;
}
