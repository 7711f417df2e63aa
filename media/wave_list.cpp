// WaveList1: the named sound effects and how a play finds or makes a copy to sound on.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <thread>

#include "media/errors.h"
#include "media/form_data.h"
#include "media/sound.h"

namespace {

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

TWaveList::TWaveList(TSound& sound) : sound_(sound) {}

void TWaveList::load_form_data() {
  for (const char* name : {"se0", "se1", "se2", "se3"}) {
    auto bytes = form_data(name);
    if (bytes.empty()) {
      std::fprintf(stderr, "ルミエッタ: 効果音 %s がありません\n", name);
      continue;
    }
    auto item = std::make_unique<TWaveItem>();
    item->Name = name;
    try {
      item->Wave = read_wave(bytes);
    } catch (const GameError& e) {
      std::fprintf(stderr, "ルミエッタ: 効果音 %s: %s\n", name, e.what());
      continue;
    }
    item->sound = &sound_;
    if (AudioDevice* dev = sound_.device()) item->handle = dev->load_wave(item->Wave);
    items_.push_back(std::move(item));
  }
}

TWaveItem& TWaveList::Find(std::string_view name) {
  for (auto& item : items_)
    if (same_name(item->Name, name)) return *item;
  throw WaveError("Wave '" + std::string(name) + "' が見つかりません");
}

void TWaveItem::Play(bool wait) {
  AudioDevice* dev = sound ? sound->device() : nullptr;
  if (!dev || handle < 0) return;
  // The first copy that has finished sounds again; when every copy is still sounding the
  // effect gets one more copy, so the same sound can overlap itself without limit (every
  // effect of the game has MaxPlayingCount 0).
  size_t copy = 0;
  while (copy < copies.size() && dev->voice_playing(copies[copy])) ++copy;
  const int voice = dev->play_wave(handle);
  if (voice < 0) return;
  if (copy == copies.size())
    copies.push_back(voice);
  else
    copies[copy] = voice;
  if (wait)
    while (dev->voice_playing(voice)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
