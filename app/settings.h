#pragma once
// The remembered choices as ini text, and where that text is kept. The text side is the
// same on every platform; a SettingsStore keeps it (a file here, another place elsewhere).
#include <optional>
#include <string>
#include <string_view>

#include "app/choices.h"

// Far above any settings text; a longer one is not read.
constexpr size_t kMaxSettingsBytes = 64 * 1024;

std::string settings_text(const Choices& choices);
// The choices a settings text holds; nullopt with the reason in `problem` when it is damaged.
// Keys it does not know are passed over; a key it knows with a value it does not is damage.
std::optional<Choices> parse_settings(std::string_view text, std::string& problem);

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text; nullopt when nothing is stored, with the reason in `problem` when
  // something is stored but cannot be read (a first start has no problem).
  virtual std::optional<std::string> load(std::string& problem) = 0;
  // Replaces the stored text as a whole; false with the reason when it cannot.
  virtual bool save(const std::string& text, std::string& why) = 0;
  // Where the text is kept, for the player's messages.
  virtual std::string where() const = 0;
};

// The choices the store keeps: the left-hand ones when it keeps none, and also when what it
// keeps cannot be read or is damaged (then `note` says so, for one line on stderr).
Choices load_choices(SettingsStore& store, std::string& note);
