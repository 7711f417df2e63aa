#pragma once
// The settings kept in a file: $XDG_CONFIG_HOME/lumietta/settings.ini (~/.config by default).
#include <string>

#include "app/settings.h"

// The settings file's path for this environment; empty when neither XDG_CONFIG_HOME (an
// absolute path) nor HOME says where the player's configuration lives.
std::string settings_path();

class SettingsFile : public SettingsStore {
 public:
  explicit SettingsFile(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> load(std::string& problem) override;
  // Written whole to a temporary file beside it, then renamed over it: a reader, or a start
  // after a crash or a full disk, finds the old text or the new, never half of one.
  bool save(const std::string& text, std::string& why) override;
  std::string where() const override { return path_; }

 private:
  std::string path_;
};
