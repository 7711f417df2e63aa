#pragma once
// The launcher's choices kept in the browser's local storage between visits, as the same
// ini text the desktop keeps in its settings file.
#include <optional>
#include <string>

#include "app/settings.h"

class LocalStorageStore : public SettingsStore {
 public:
  std::optional<std::string> load(std::string& problem) override;
  bool save(const std::string& text, std::string& why) override;
  std::string where() const override { return "ブラウザーのローカルストレージ"; }
};
