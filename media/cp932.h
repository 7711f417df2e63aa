#pragma once
// The game's texts are CP932 (Shift-JIS) byte strings; they are converted only to draw.
#include <string>
#include <string_view>

// UTF-8 to CP932. Throws GameError when a character has no CP932 code.
std::string to_cp932(std::string_view utf8);
// CP932 to UTF-8 for drawing. Bytes that are not valid CP932 (a lone lead byte at a cut)
// become U+FFFD so that a piece cut inside a character still draws something.
std::string cp932_to_utf8(std::string_view cp932);

// A CP932 literal from UTF-8 source text, converted once and kept for the program's life.
// Use for fixed texts: sj("ＳＴＡＧＥ１").
const std::string& sj(const char* utf8);
