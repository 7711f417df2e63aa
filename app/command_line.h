#pragma once
// The program's options, in the usual GNU form: the launcher's choices preselected, --play
// to skip the launcher, --help and --version.
#include <optional>
#include <string>
#include <vector>

#include "app/choices.h"

struct CommandLine {
  enum Action { Run, Help, Version, Fail };
  Action action = Run;
  std::optional<bool> fullscreen, music, xg;
  bool play = false;  // start at once with the choices in force
  std::string error;  // Fail: one line naming --help

  // The choices with the options given laid over them.
  Choices over(Choices base) const;
};

// The arguments after the program's name. A later option wins over an earlier one.
CommandLine parse_command_line(const std::vector<std::string>& args);
std::string usage_text();
std::string version_text();
// The exit status of a command line that failed.
constexpr int kUsageExitStatus = 2;
