// TEMPORARY: weak placeholders for media routines not yet built (see app/unbuilt.cpp).
#include <stdexcept>
#include "media/picture.h"
#include "media/sound.h"
#include "media/sprite_list.h"
#include "media/surface.h"
#define UNBUILT(n) throw std::logic_error(n " is not built yet")

__attribute__((weak)) void TFont::SetSize(int points) { height_px = (points * 96 + 36) / 72; }
__attribute__((weak)) TCanvas::TCanvas(Surface* s) : surface_(s) {}
__attribute__((weak)) void TCanvas::TextOut(int, int, std::string_view) { UNBUILT("TextOut"); }
__attribute__((weak)) int TCanvas::TextWidth(std::string_view) { UNBUILT("TextWidth"); }
__attribute__((weak)) int TCanvas::SetBkMode(int m) { int o = bk_mode_; bk_mode_ = m; return o; }
__attribute__((weak)) void TCanvas::Draw(int, int, const TPicture&) { UNBUILT("Draw"); }
__attribute__((weak)) void TCanvas::CopyRect(const TRect&, const TPicture&, const TRect&) { UNBUILT("CopyRect"); }
__attribute__((weak)) void TCanvas::SetPixel(int, int, TColor) { UNBUILT("SetPixel"); }
__attribute__((weak)) TColor TCanvas::GetPixel(int, int) const { UNBUILT("GetPixel"); }
__attribute__((weak)) void TCanvas::Release() { open_ = false; }
__attribute__((weak)) TPicture::TPicture(int w, int h) : width_(w), height_(h) {}
__attribute__((weak)) void TPicture::LoadFromFile(const std::string&) { UNBUILT("LoadFromFile"); }
__attribute__((weak)) TColor TPicture::Pixels(int, int) const { UNBUILT("Pixels"); }
__attribute__((weak)) void SpriteList::load_form_data() {}
__attribute__((weak)) SpriteItem& SpriteList::Find(std::string_view) { UNBUILT("Find"); }
__attribute__((weak)) void SpriteList::Initialize() { initialized_ = true; }
__attribute__((weak)) void SpriteList::Finalize() { initialized_ = false; }
__attribute__((weak)) void SpriteList::Draw(SpriteItem&, Surface&, int, int, int) { UNBUILT("Draw"); }
__attribute__((weak)) void SpriteList::DrawBlended(SpriteItem&, Surface&, const TRect&, int, int) { UNBUILT("DrawBlended"); }
__attribute__((weak)) TSound::TSound(Platform&) : device_(nullptr) {}
__attribute__((weak)) TWaveList::TWaveList(TSound& s) : sound_(s) {}
__attribute__((weak)) void TWaveList::load_form_data() {}
__attribute__((weak)) TWaveItem& TWaveList::Find(std::string_view) { UNBUILT("WaveList Find"); }
__attribute__((weak)) void TWaveItem::Play(bool) {}
__attribute__((weak)) TMediaPlayer::TMediaPlayer(TSound& s) : sound_(s) {}
#include "media/sdl_audio.h"
__attribute__((weak)) std::unique_ptr<AudioDevice> open_sdl_audio(std::string& why) { why = "not built yet"; return nullptr; }
