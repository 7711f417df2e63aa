#pragma once
// Which SoundFont the music plays with.
#include <functional>
#include <string>
#include <vector>

// Where the systems the game runs on keep a General MIDI SoundFont, in the order tried.
extern const std::vector<std::string> kKnownSoundFonts;

struct SoundFontChoice {
  std::string path;  // empty: none was found, the music stays silent
  std::string note;  // something worth a line on stderr, or empty
};

// The file LUMIETTA_SOUNDFONT names (`asked`, may be null); else FluidSynth's own setting
// synth.default-soundfont (`fluid_default`, as the system's FluidSynth was built or set up);
// else the first known place that holds a file.
SoundFontChoice choose_soundfont(const char* asked, const std::string& fluid_default,
                                 const std::function<bool(const std::string&)>& is_file);
// FluidSynth's synth.default-soundfont; empty when it has none.
std::string fluidsynth_default_soundfont();
// The choice for this machine: the environment, FluidSynth and the file system asked.
SoundFontChoice find_soundfont();
// What stderr says when no SoundFont was found.
std::string no_soundfont_note();
