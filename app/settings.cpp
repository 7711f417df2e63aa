// The settings text: a small ini file the player may read and edit.
#include "app/settings.h"

namespace {

// Drops spaces, tabs and carriage returns at both ends, so a file saved with CRLF endings reads
// like one with LF: "  music = on\r" becomes "music = on", and an all-blank line becomes empty.
std::string_view trim(std::string_view s) {
  const char* blanks = " \t\r";
  const size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// One row per remembered choice: the member pointer lets settings_text and parse_settings share
// the table, each reading or setting the same bool.
struct Key {
  const char* name;
  const char* yes;  // the value that sets the choice
  const char* no;   // the value that clears it
  bool Choices::*choice;
};

const Key kKeys[] = {
    {"music", "on", "off", &Choices::music},
    {"midi", "xg", "gm", &Choices::xg},
    {"joystick", "on", "off", &Choices::joystick},
    {"screen", "fullscreen", "window", &Choices::fullscreen},
};

// A line quoted in a message: short, and printable whatever the file held.
std::string quoted(std::string_view line) {
  std::string out;
  // Control bytes and DEL become '?', and only the first 40 bytes are kept, so a binary file still
  // gives a short readable message.
  for (char c : line.substr(0, 40)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
  return "'" + out + (line.size() > 40 ? "…'" : "'");
}

}  // namespace

std::string settings_text(const Choices& c) {
  std::string text = "# ルミエッタ: the launcher's choices at the last start\n[launcher]\n";
  // Every key is written, in table order, so parsing this text gives the same choices back; a set
  // music gives "music = on".
  for (const Key& k : kKeys) text += std::string(k.name) + " = " + (c.*k.choice ? k.yes : k.no) + "\n";
  return text;
}

std::optional<Choices> parse_settings(std::string_view text, std::string& problem) {
  if (text.size() > kMaxSettingsBytes) {
    problem = "too large";
    return std::nullopt;
  }
  // Some editors put a byte order mark before the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // Starts from the default Choices, so a key the text never names keeps its default.
  Choices c;
  bool in_launcher = false;
  int line_no = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // A last line without a newline is still read, and a final newline adds no empty line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++line_no;
    const std::string_view line = trim(raw);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      in_launcher = trim(line.substr(1, line.size() - 2)) == "launcher";
      continue;
    }
    const size_t eq = line.find('=');
    // Checked before the section, so a line without '=' is damage in any section, while a setting
    // outside [launcher] is only passed over.
    if (eq == std::string_view::npos) {
      problem = "line " + std::to_string(line_no) + " is no setting: " + quoted(line);
      return std::nullopt;
    }
    if (!in_launcher) continue;
    const std::string_view name = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    // A name matching no row is passed over; a key named twice takes the later line's value.
    // Values are compared exactly, so "On" is damage.
    for (const Key& k : kKeys) {
      if (name != k.name) continue;
      if (value == k.yes)
        c.*k.choice = true;
      else if (value == k.no)
        c.*k.choice = false;
      else {
        problem = "line " + std::to_string(line_no) + ": " + k.name + " is " + k.yes + " or " + k.no + ", not " +
                  quoted(value);
        return std::nullopt;
      }
    }
  }
  return c;
}

Choices load_choices(SettingsStore& store, std::string& note) {
  note.clear();
  std::string problem;
  const std::optional<std::string> text = store.load(problem);
  // A first start leaves problem empty, so the defaults come without a note.
  if (!text) {
    if (!problem.empty())
      note = "設定ファイル " + store.where() + " を読めないので、最初の選択で始めます (" + problem + ")";
    return Choices{};
  }
  if (std::optional<Choices> c = parse_settings(*text, problem)) return *c;
  note = "設定ファイル " + store.where() + " が壊れているので、最初の選択で始めます (" + problem + ")";
  return Choices{};
}
