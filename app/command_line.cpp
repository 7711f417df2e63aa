// The options the program takes and what --help says of them.
#include "app/command_line.h"

#ifndef LUMIETTA_VERSION
#error "LUMIETTA_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace {

// One option's exact spelling and the change it makes to the CommandLine being built. The lambdas
// capture nothing, so they convert to these plain function pointers.
struct Option {
  const char* name;
  void (*apply)(CommandLine&);
};

// Each argument is matched against this table by whole string, so forms like "--window=1" are not
// recognised. Every entry assigns its value, so the later of two options wins: "--window
// --fullscreen" leaves fullscreen true.
const Option kOptions[] = {
    {"--window", [](CommandLine& c) { c.fullscreen = false; }},
    {"--fullscreen", [](CommandLine& c) { c.fullscreen = true; }},
    {"--music", [](CommandLine& c) { c.music = true; }},
    {"--no-music", [](CommandLine& c) { c.music = false; }},
    {"--gm", [](CommandLine& c) { c.xg = false; }},
    {"--xg", [](CommandLine& c) { c.xg = true; }},
    {"--play", [](CommandLine& c) { c.play = true; }},
};

// The result is a fresh CommandLine, so options parsed before the bad argument are dropped. For
// "--foo" the error reads "lumietta: unknown option '--foo' (see lumietta --help)".
CommandLine failure(const std::string& what) {
  CommandLine c;
  c.action = CommandLine::Fail;
  c.error = "lumietta: " + what + " (see lumietta --help)";
  return c;
}

}  // namespace

// Only options that were given (engaged optionals) replace the base's choices. The joystick choice
// has no option, so it always comes from base.
Choices CommandLine::over(Choices base) const {
  if (fullscreen) base.fullscreen = *fullscreen;
  if (music) base.music = *music;
  if (xg) base.xg = *xg;
  return base;
}

// Arguments are handled strictly in order. {"--help", "--bogus"} shows help, because the return
// comes before "--bogus" is read, while {"--bogus", "--help"} fails.
CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine c;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      c.action = CommandLine::Help;
      return c;
    }
    if (arg == "--version") {
      c.action = CommandLine::Version;
      return c;
    }
    bool known = false;
    for (const Option& o : kOptions)
      if (arg == o.name) {
        o.apply(c);
        known = true;
      }
    if (known) continue;
    // Any other argument starting with "-", including "-" and "--" alone, counts as an unknown
    // option.
    if (arg.starts_with("-")) return failure("unknown option '" + arg + "'");
    return failure("unexpected argument '" + arg + "'");
  }
  // With no arguments the result is Run with no options set and play false.
  return c;
}

std::string usage_text() {
  return "Usage: lumietta [OPTION]...\n"
         "ルミエッタ (Lumietta), a short story-driven maze game.\n"
         "\n"
         "  --window       play in a window\n"
         "  --fullscreen   play on the whole screen\n"
         "  --music        background music on\n"
         "  --no-music     background music off\n"
         "  --gm           the General MIDI arrangement of the music\n"
         "  --xg           the XG arrangement of the music\n"
         "  --play         start at once with these choices, without the launcher\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "\n"
         "The launcher opens with the choices of the last start, changed by the options\n"
         "given; 起動 keeps them in $XDG_CONFIG_HOME/lumietta/settings.ini (by default\n"
         "~/.config/lumietta/settings.ini). While playing, Alt+Enter or F11 switches\n"
         "between window and full screen.\n";
}

std::string version_text() { return std::string("ルミエッタ (lumietta) ") + LUMIETTA_VERSION + "\n"; }
