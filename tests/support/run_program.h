#pragma once
// Runs a shell command in a child process and collects what it writes to stderr and stdout.
#include <string>

struct ProgramRun {
  int exit_code = -1;  // -1 when it did not exit normally
  std::string output;  // stderr and stdout together
};
ProgramRun run_program(const std::string& shell_command);

// The game's program built beside this test program (…/tests/test_app → …/lumietta).
std::string game_program();
// This test program itself, to run one of its tests in another process.
std::string this_program();
