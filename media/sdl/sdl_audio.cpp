// The real sound device: SDL_mixer channels sound the effects, a FluidSynth synthesiser
// driven by its own MIDI player plays the music into the same output.
#include "media/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "media/errors.h"
#include "media/midi_check.h"
#include "media/sdl/music_ahead.h"
#include "media/sdl/soundfont.h"

namespace {

// Effects play a little below full scale so that two of them at once, over the music, do
// not clip hard.
constexpr int kEffectVolume = MIX_MAX_VOLUME * 3 / 4;
constexpr int kFirstChannels = 16;

class SdlAudio final : public AudioDevice {
 public:
  ~SdlAudio() override;
  bool open(std::string& why);

  int load_wave(const WaveData& wave) override;
  int play_wave(int handle) override;
  bool voice_playing(int voice) override;
  void music_open(const std::string& path, bool xg) override;
  void music_play() override;
  void music_close() override;

 private:
  struct Effect {
    std::vector<Uint8> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  static void feed_music(void* self, Uint8* stream, int len);
  bool make_synth(bool xg);
  void drop_player();  // with music_lock_ held

  bool opened_ = false;
  int freq_ = 44100;
  Uint16 format_ = AUDIO_S16SYS;
  int channels_ = 2;
  std::vector<Effect> effects_;

  std::string soundfont_;
  bool told_no_soundfont_ = false;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  bool synth_xg_ = false;
  fluid_player_t* player_ = nullptr;
  bool played_ = false;  // the open file has been started once
  std::vector<unsigned char> midi_;
  MusicAhead ahead_;  // filled by the audio thread, dropped by the game (music_lock_ held)
  // Held by the audio thread while it renders and by the game while it changes the synth or
  // the player (SDL_mixer 2.6 does not hand out its device for SDL_LockAudioDevice).
  std::mutex music_lock_;
};

bool SdlAudio::open(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  // A fixed 16-bit stereo mix: SDL converts to whatever the hardware wants, and the
  // synthesiser can write straight into it.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  opened_ = true;
  Mix_QuerySpec(&freq_, &format_, &channels_);
  Mix_AllocateChannels(kFirstChannels);
  const SoundFontChoice font = find_soundfont();
  soundfont_ = font.path;
  if (!font.note.empty()) std::fprintf(stderr, "ルミエッタ: %s\n", font.note.c_str());
  // Only real errors from the synthesiser reach the player's console.
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  Mix_HookMusic(&SdlAudio::feed_music, this);
  return true;
}

SdlAudio::~SdlAudio() {
  if (!opened_) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (auto& e : effects_) Mix_FreeChunk(e.chunk);
  Mix_CloseAudio();
  if (player_) delete_fluid_player(player_);
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::load_wave(const WaveData& wave) {
  SDL_AudioCVT cvt;
  const SDL_AudioFormat from = wave.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  if (SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(wave.channels), wave.sample_rate, format_,
                        static_cast<Uint8>(channels_), freq_) < 0)
    return -1;
  Effect e;
  cvt.len = static_cast<int>(wave.samples.size());
  e.pcm.resize(static_cast<size_t>(cvt.len) * cvt.len_mult);
  std::memcpy(e.pcm.data(), wave.samples.data(), wave.samples.size());
  cvt.buf = e.pcm.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return -1;
  e.pcm.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : wave.samples.size());
  e.chunk = Mix_QuickLoad_RAW(e.pcm.data(), static_cast<Uint32>(e.pcm.size()));
  if (!e.chunk) return -1;
  Mix_VolumeChunk(e.chunk, kEffectVolume);
  effects_.push_back(std::move(e));  // the vector's buffer moves with it: the chunk stays valid
  return static_cast<int>(effects_.size()) - 1;
}

int SdlAudio::play_wave(int handle) {
  if (handle < 0 || handle >= static_cast<int>(effects_.size())) return -1;
  int voice = Mix_PlayChannel(-1, effects_[handle].chunk, 0);
  if (voice < 0) {
    // Every channel busy: more channels, so that no effect is ever cut short.
    Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
    voice = Mix_PlayChannel(-1, effects_[handle].chunk, 0);
  }
  return voice;
}

bool SdlAudio::voice_playing(int voice) { return voice >= 0 && Mix_Playing(voice) != 0; }

void SdlAudio::feed_music(void* self, Uint8* stream, int len) {
  auto* me = static_cast<SdlAudio*>(self);
  std::lock_guard lock(me->music_lock_);
  if (!me->synth_) {
    std::memset(stream, 0, static_cast<size_t>(len));
    return;
  }
  me->ahead_.fill(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len) / sizeof(int16_t),
                  [synth = me->synth_](int16_t* piece, size_t frames) {
                    fluid_synth_write_s16(synth, static_cast<int>(frames), piece, 0, 2, piece, 1, 2);
                  });
}

bool SdlAudio::make_synth(bool xg) {
  if (synth_ && synth_xg_ == xg) return true;
  // Bank selection is fixed when a synthesiser is made: a new one for the other set.
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", freq_);
  fluid_settings_setstr(settings, "synth.midi-bank-select", xg ? "xg" : "gm");
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setnum(settings, "synth.gain", 0.4);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth || fluid_synth_sfload(synth, soundfont_.c_str(), 1) == FLUID_FAILED) {
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return false;
  }
  fluid_synth_t* old_synth;
  fluid_settings_t* old_settings;
  {
    std::lock_guard lock(music_lock_);
    old_synth = synth_;
    old_settings = settings_;
    synth_ = synth;
    settings_ = settings;
    synth_xg_ = xg;
    ahead_.drop();
  }
  if (old_synth) delete_fluid_synth(old_synth);
  if (old_settings) delete_fluid_settings(old_settings);
  return true;
}

void SdlAudio::drop_player() {
  if (player_) {
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
  }
  if (synth_) fluid_synth_system_reset(synth_);
  ahead_.drop();
}

void SdlAudio::music_open(const std::string& path, bool xg) {
  music_close();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw MediaPlayerError(file_open_message(path));
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw MediaPlayerError(file_open_message(path));
  if (std::string why = midi_problem(bytes); !why.empty())
    throw MediaPlayerError("MIDI ファイル " + path + " は演奏できません: " + why);
  midi_ = std::move(bytes);
  played_ = false;
  if (soundfont_.empty()) {
    if (!told_no_soundfont_) {
      told_no_soundfont_ = true;
      std::fprintf(stderr, "ルミエッタ: %s\n", no_soundfont_note().c_str());
    }
    return;
  }
  if (!make_synth(xg)) {
    if (!told_no_soundfont_) {
      told_no_soundfont_ = true;
      std::fprintf(stderr, "ルミエッタ: SoundFont %s を読めないので、音楽は鳴りません\n", soundfont_.c_str());
    }
    soundfont_.clear();
  }
}

void SdlAudio::music_play() {
  if (!synth_ || midi_.empty()) return;
  std::lock_guard lock(music_lock_);
  // A file already played (perhaps to its end) starts again from its beginning.
  if (played_ || !player_) {
    drop_player();
    player_ = new_fluid_player(synth_);
    if (player_ && fluid_player_add_mem(player_, midi_.data(), midi_.size()) != FLUID_OK) {
      delete_fluid_player(player_);
      player_ = nullptr;
    }
  }
  if (player_) {
    fluid_player_set_loop(player_, 1);
    fluid_player_play(player_);
    played_ = true;
    ahead_.drop();  // the silence made ahead of the start is not waited through
  }
}

void SdlAudio::music_close() {
  {
    std::lock_guard lock(music_lock_);
    drop_player();
  }
  midi_.clear();
}

}  // namespace

std::unique_ptr<AudioDevice> open_sdl_audio(std::string& why) {
  auto audio = std::make_unique<SdlAudio>();
  if (!audio->open(why)) return nullptr;
  return audio;
}
