#pragma once
// The named sprite list (ImageList1): the four pictures stored inside the program.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "media/picture.h"
#include "media/surface.h"
#include "media/types.h"

class SpriteItem {
 public:
  std::string Name;
  TPicture Picture;
  int PatternWidth = 0;  // 0: the whole picture
  int PatternHeight = 0;
  bool SystemMemory = false;
  bool Transparent = false;
  TColor TransparentColor = 0;

  int PatternCount() const;
  // The rectangle of one pattern inside the picture (index in range).
  TRect PatternRect(int pattern) const;
  // The colour key in the surface's 16-bit format, by the same conversion as the pixels.
  uint16_t KeyValue() const { return key565_; }
  void build();  // converts the picture for drawing (at Initialize)

 private:
  uint16_t key565_ = 0;
};

class SpriteList {
 public:
  // The four items of the form data: ruzav0, ruzav1, gold, mist2 (sizes and keys fixed).
  void load_form_data();
  SpriteItem& add(SpriteItem item);

  // Case-insensitive. Missing: SpriteListError "画像 '%s' が見つかりません".
  SpriteItem& Find(std::string_view name);

  // Built by Screen1.Initialize; before that every draw does nothing.
  void Initialize();
  void Finalize();
  bool Initialized() const { return initialized_; }

  // Unscaled copy at (x, y), colour key honoured when the item is Transparent.
  void Draw(SpriteItem& item, Surface& dest, int x, int y, int pattern);
  // Stretched into rect and cross-faded with the surface by strength 0..255.
  void DrawBlended(SpriteItem& item, Surface& dest, const TRect& rect, int pattern, int strength);

  std::vector<std::unique_ptr<SpriteItem>>& items() { return items_; }

 private:
  std::vector<std::unique_ptr<SpriteItem>> items_;
  bool initialized_ = false;
};
