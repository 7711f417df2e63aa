#pragma once
// The face opened at one pixel height (kept open for the program's life).
#include <SDL2/SDL_ttf.h>

TTF_Font* font_at(int height_px);
