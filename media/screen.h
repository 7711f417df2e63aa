#pragma once
// The drawing device (Screen1): opens the play surface and presents it.
#include <functional>

#include "media/platform/platform.h"
#include "media/sprite_list.h"
#include "media/surface.h"

class TScreen {
 public:
  TScreen(Platform& platform, SpriteList& sprites);

  bool FullScreen = false;
  std::function<void()> OnInitialize;
  std::function<void()> OnFinalize;

  // Opens the 640×480 surface (closing first if open), builds the sprites, calls OnInitialize.
  void Initialize();
  void Finalize();
  // A software surface is never lost: true from Initialize to Finalize.
  bool CanDraw() const { return open_; }
  // Presents the back surface (waiting for the vertical blank). Nothing when closed.
  void Flip();
  Surface& surface() { return surface_; }

 private:
  Platform& platform_;
  SpriteList& sprites_;
  Surface surface_;
  bool open_ = false;
};
