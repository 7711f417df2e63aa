// The named sprite list: its items, their lookup by name and their preparation for drawing.
#include <algorithm>
#include <cctype>

#include "media/errors.h"
#include "media/form_data.h"
#include "media/sprite_list.h"

int SpriteItem::PatternCount() const {
  if (Picture.Empty()) return 0;
  const int pw = PatternWidth > 0 ? PatternWidth : Picture.Width();
  const int ph = PatternHeight > 0 ? PatternHeight : Picture.Height();
  return (Picture.Width() / pw) * (Picture.Height() / ph);
}

TRect SpriteItem::PatternRect(int pattern) const {
  const int pw = PatternWidth > 0 ? PatternWidth : Picture.Width();
  const int ph = PatternHeight > 0 ? PatternHeight : Picture.Height();
  const int across = std::max(1, Picture.Width() / std::max(1, pw));
  const int x = (pattern % across) * pw, y = (pattern / across) * ph;
  return Rect(x, y, x + pw, y + ph);
}

// The key goes through the same conversion as the picture's pixels, so every colour that
// lands on the key's 16-bit value is see-through.
void SpriteItem::build() { key565_ = color_to_565(TransparentColor); }

namespace {

struct StoredItem {
  const char* name;
  int width, height;
  bool transparent;
  TColor key;
};

const StoredItem kStoredItems[] = {
    {"ruzav0", 133, 129, true, 16711854},
    {"ruzav1", 133, 129, true, 16711854},
    {"gold", 74, 75, false, 16350976},
    {"mist2", 238, 169, true, 15035136},
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// An item whose data is not in the program is left out here; asking for it by name later
// raises the list's own "not found" error at the spot that needs it.
void SpriteList::load_form_data() {
  for (const StoredItem& stored : kStoredItems) {
    const auto data = form_data(stored.name);
    if (data.empty()) continue;
    SpriteItem item;
    item.Name = stored.name;
    item.Picture.LoadFromSdib(data, stored.name);
    if (item.Picture.Width() != stored.width || item.Picture.Height() != stored.height)
      throw BadFileError("画像 '" + std::string(stored.name) + "' の大きさが違います (" +
                         std::to_string(item.Picture.Width()) + "x" + std::to_string(item.Picture.Height()) +
                         ", expected " + std::to_string(stored.width) + "x" + std::to_string(stored.height) + ")");
    item.Transparent = stored.transparent;
    item.TransparentColor = stored.key;
    add(std::move(item));
  }
}

SpriteItem& SpriteList::add(SpriteItem item) {
  items_.push_back(std::make_unique<SpriteItem>(std::move(item)));
  if (initialized_) items_.back()->build();
  return *items_.back();
}

SpriteItem& SpriteList::Find(std::string_view name) {
  const std::string wanted = lower(name);
  for (auto& item : items_)
    if (lower(item->Name) == wanted) return *item;
  throw SpriteListError("画像 '" + std::string(name) + "' が見つかりません");
}

void SpriteList::Initialize() {
  for (auto& item : items_) item->build();
  initialized_ = true;
}

void SpriteList::Finalize() { initialized_ = false; }
