// The page carries its own SoundFont (TimGM6mb) in its data, where the desktop's Debian keeps it.
#include <sys/stat.h>

#include "media/sdl/soundfont.h"

namespace {

constexpr char kBundledSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

}  // namespace

SoundFontChoice find_soundfont() {
  SoundFontChoice choice;
  struct stat st {};
  if (stat(kBundledSoundFont, &st) == 0 && st.st_size > 0) choice.path = kBundledSoundFont;
  return choice;
}

std::string no_soundfont_note() { return "ページのデータに SoundFont がないので、音楽は鳴りません"; }
