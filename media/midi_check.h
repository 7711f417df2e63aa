#pragma once
// Checks that bytes are a standard MIDI file the music player can take, before any of it
// reaches the synthesiser.
#include <span>
#include <string>

// Empty when the file is sound; else what is wrong with it, in the game's words.
std::string midi_problem(std::span<const unsigned char> data);
