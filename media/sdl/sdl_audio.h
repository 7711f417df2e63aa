#pragma once
// The real sound device: SDL_mixer channels for the effects and a FluidSynth synthesiser for
// the music, fed into the same SDL audio device.
#include <memory>
#include <string>

#include "media/platform/audio_device.h"

// Opens the default audio device. Returns nullptr, with the reason in `why`, when there is
// none: the game then runs silently.
std::unique_ptr<AudioDevice> open_sdl_audio(std::string& why);
