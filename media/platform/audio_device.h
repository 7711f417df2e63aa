#pragma once
// What the game's sound components need of a sound device: voices for effects and one
// MIDI music stream. SDL_mixer + FluidSynth in the game; a recorder in tests.
#include <cstdint>
#include <string>
#include <vector>

// A decoded PCM wave, as read from the form data.
struct WaveData {
  int channels = 1;
  int sample_rate = 11025;
  int bits = 16;
  std::vector<uint8_t> samples;  // little-endian PCM
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Registers a wave once; returns a handle for play_wave.
  virtual int load_wave(const WaveData& wave) = 0;
  // Starts the wave on a free voice at once and returns the voice, or -1 when it cannot sound.
  virtual int play_wave(int handle) = 0;
  virtual bool voice_playing(int voice) = 0;
  // Opens a standard MIDI file (closing and silencing any open one). xg selects XG bank
  // selection, else GM. Throws MediaPlayerError with a clear text when it cannot.
  virtual void music_open(const std::string& path, bool xg) = 0;
  // Plays the open file once from its start, without waiting.
  virtual void music_play() = 0;
  virtual void music_close() = 0;
};
