/*
 * Runs a shell command through popen with stderr folded into stdout, and finds programs from this
 * test program's own path.
 */
#include "tests/support/run_program.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

ProgramRun run_program(const std::string& shell_command) {
  ProgramRun run;
  FILE* pipe = popen((shell_command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) run.output.append(buf, n);
  const int status = pclose(pipe);
  // exit_code stays -1 when popen fails or the child ends by a signal.
  if (status != -1 && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  return run;
}

std::string this_program() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

std::string game_program() {
  return (std::filesystem::path(this_program()).parent_path().parent_path() / "lumietta").string();
}
