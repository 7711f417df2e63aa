#pragma once
// The game's own message box in a window of its own, modal over the game's window.
#include <string>

struct SDL_Window;

// Shows the box titled `title` over `parent` (or centred on the desktop when there is none
// yet), `scale` times its size, and waits until it is closed; meanwhile the game's window
// takes no keys or clicks. False when it cannot be shown (no face to draw the text with, no
// window): the caller then falls back on SDL's own box.
bool show_drawn_message_box(const std::string& title, const std::string& text, SDL_Window* parent, int scale);
