/*
 * Opens and closes the play surface together with the sprite list and hands each finished frame to
 * the platform; a second Initialize finalizes first, and Flip does nothing while closed.
 */
#include "media/screen.h"

TScreen::TScreen(Platform& platform, SpriteList& sprites) : platform_(platform), sprites_(sprites) {}

void TScreen::Initialize() {
  if (open_) Finalize();
  sprites_.Initialize();
  open_ = true;
  if (OnInitialize) OnInitialize();
}

void TScreen::Finalize() {
  if (!open_) return;
  sprites_.Finalize();
  open_ = false;
  if (OnFinalize) OnFinalize();
}

void TScreen::Flip() {
  if (!open_) return;
  surface_.assert_blit_allowed();
  platform_.present(surface_.pixels(), surface_.Width(), surface_.Height());
}
