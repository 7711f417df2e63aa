// Finding a SoundFont where the system keeps it.
#include "media/sdl/soundfont.h"

#include <fluidsynth.h>

#include <cstdlib>
#include <filesystem>

// Order matters: choose_soundfont tries these paths in turn and takes the first that is a file.
const std::vector<std::string> kKnownSoundFonts = {
    "/usr/share/sounds/sf2/default-GM.sf2",  // Debian's chosen one (timgm6mb or fluid)
    "/usr/share/sounds/sf2/TimGM6mb.sf2",    // timgm6mb-soundfont
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",  // fluid-soundfont-gm
    "/usr/share/sounds/sf3/default-GM.sf3",  // Debian's chosen compressed one
    "/usr/share/sounds/sf3/MuseScore_General.sf3",
    "/usr/share/soundfonts/default.sf2",  // Fedora, Arch
    "/usr/share/soundfonts/FluidR3_GM.sf2",
};

SoundFontChoice choose_soundfont(const char* asked, const std::string& fluid_default,
                                 const std::function<bool(const std::string&)>& is_file) {
  // A choice may end with a note and a path, a note and no path, or neither.
  SoundFontChoice choice;
  if (asked && *asked) {
    if (is_file(asked)) {
      choice.path = asked;
      return choice;
    }
    // The note stays even when a later candidate is found, so the caller can still report the
    // unusable setting beside the choice.
    choice.note = std::string("LUMIETTA_SOUNDFONT の ") + asked + " は読めるファイルではないので、ほかを探します";
  }
  // An empty FluidSynth setting is passed over without asking is_file.
  if (!fluid_default.empty() && is_file(fluid_default)) {
    choice.path = fluid_default;
    return choice;
  }
  for (const std::string& path : kKnownSoundFonts)
    if (is_file(path)) {
      choice.path = path;
      return choice;
    }
  // Nothing found: the path is empty, and the note is set only when a name was asked for.
  return choice;
}

std::string fluidsynth_default_soundfont() {
  // A throwaway settings object, made only to read one value and deleted before returning.
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) return {};
  std::string path;
  char* value = nullptr;
  // dupstr hands over its own copy, freed with fluid_free once it is in a std::string.
  if (fluid_settings_dupstr(settings, "synth.default-soundfont", &value) == FLUID_OK && value) {
    path = value;
    fluid_free(value);
  }
  delete_fluid_settings(settings);
  return path;
}

SoundFontChoice find_soundfont() {
  return choose_soundfont(std::getenv("LUMIETTA_SOUNDFONT"), fluidsynth_default_soundfont(), [](const std::string& p) {
    std::error_code ec;
    // The error_code form turns a missing or unreadable path into false instead of an exception.
    return std::filesystem::is_regular_file(p, ec);
  });
}

std::string no_soundfont_note() {
  return "SoundFont が見つからないので、音楽は鳴りません (パッケージ timgm6mb-soundfont か fluid-soundfont-gm "
         "を入れるか、"
         "LUMIETTA_SOUNDFONT に .sf2 ファイルを指定してください)";
}
