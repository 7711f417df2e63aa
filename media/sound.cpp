// Sound1 and mci_play: the sound device the platform gives us, and the music player on it.
#include "media/sound.h"

#include "media/errors.h"

TSound::TSound(Platform& platform) : device_(platform.audio()) {}

TMediaPlayer::TMediaPlayer(TSound& sound) : sound_(sound) {}

TMediaPlayer::~TMediaPlayer() {
  // The music stops with the player; a device error this late has nobody left to tell.
  try {
    Close();
  } catch (...) {}
}

void TMediaPlayer::Open() {
  AudioDevice* dev = sound_.device();
  if (!dev) return;
  Close();
  dev->music_open(FileName, xg);
  open_ = true;
}

void TMediaPlayer::Play() {
  AudioDevice* dev = sound_.device();
  if (!dev) return;
  if (!open_) throw MediaPlayerError("MCI デバイスがありません");
  dev->music_play();
}

void TMediaPlayer::Close() {
  AudioDevice* dev = sound_.device();
  if (!dev || !open_) return;
  open_ = false;
  dev->music_close();
}
