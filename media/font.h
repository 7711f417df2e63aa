#pragma once
// The game's face ("ＭＳ Ｐゴシック", served by IPAPGothic) as crisp one-bit glyphs, opened once
// per pixel height and cached per (height, character). Several screens redraw the same text
// every frame on a surface that is never cleared, so glyphs are drawn unblended: the picture
// is the same however often it is repeated.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Glyph {
  int left = 0;  // mask's left edge relative to the pen position
  int top = 0;   // mask's top edge relative to the text's top
  int width = 0, height = 0;
  int advance = 0;            // pen movement to the next character
  std::vector<uint8_t> mask;  // width × height, 1 where the glyph is set
};

// The glyph of one character at a pixel height. Throws GameError when the face is missing.
const Glyph& font_glyph(int height_px, char32_t code);
// Height of a text line (the text cell of an opaque background).
int font_line_height(int height_px);
// The face's file, as fontconfig chose it.
const std::string& font_file();

// Characters of a CP932 piece, in order. A piece cut inside a character yields U+FFFD for
// the stray byte. Control characters are left out.
void cp932_chars(std::string_view cp932, std::vector<char32_t>& out);
