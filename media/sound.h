#pragma once
// The sound device (Sound1), its list of effects (WaveList1) and the media player
// (mci_play) for the background music.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "media/platform/audio_device.h"
#include "media/platform/platform.h"

// Reads a RIFF/WAVE image: tags checked ("不正な Wave です"), chunks walked by their own
// lengths, the RIFF size field not consulted, never reading past `data`.
WaveData read_wave(std::span<const unsigned char> data);

class TSound {
 public:
  explicit TSound(Platform& platform);
  bool Initialized() const { return device_ != nullptr; }
  AudioDevice* device() { return device_; }

 private:
  AudioDevice* device_;
};

class TWaveItem {
 public:
  std::string Name;
  bool Looped = false;
  int MaxPlayingCount = 0;
  WaveData Wave;
  // Starts the sound and returns at once; a new copy when every copy is playing.
  void Play(bool wait);

  TSound* sound = nullptr;
  int handle = -1;
  std::vector<int> copies;  // the voices this item's copies play on
};

class TWaveList {
 public:
  explicit TWaveList(TSound& sound);
  // The four effects of the form data: se0..se3.
  void load_form_data();
  // Missing: WaveError "Wave '%s' が見つかりません".
  TWaveItem& Find(std::string_view name);

 private:
  TSound& sound_;
  std::vector<std::unique_ptr<TWaveItem>> items_;
};

class TMediaPlayer {
 public:
  explicit TMediaPlayer(TSound& sound);
  ~TMediaPlayer();
  TMediaPlayer(const TMediaPlayer&) = delete;
  TMediaPlayer& operator=(const TMediaPlayer&) = delete;
  std::string FileName;
  // Closes what is open (stopping its music) and opens FileName; MediaPlayerError on failure.
  void Open();
  // Plays from the start, once, without waiting.
  void Play();
  void Close();
  // XG bank selection for the files of the XG set.
  bool xg = false;
  // Set once a music device error has been shown to the player, so it is shown only once.
  bool error_shown = false;

 private:
  TSound& sound_;
  bool open_ = false;
};
