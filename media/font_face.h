#pragma once
// The face opened at one pixel height (kept open for the program's life), and the error
// raised when it cannot be found or opened.
#include <SDL2/SDL_ttf.h>

#include <string>

// The face the game asks for by name.
inline constexpr char kFaceName[] = "ＭＳ Ｐゴシック";

TTF_Font* font_at(int height_px);
// Throws the GameError that tells the player which font to install.
[[noreturn]] void no_face(const std::string& why);
