// Reading and writing the settings file, careful of what may stand at its path.
#include "app/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

std::string os_error() { return std::strerror(errno); }

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

bool write_all(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string settings_path() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/lumietta/settings.ini";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/lumietta/settings.ini";
  return {};
}

std::optional<std::string> SettingsFile::load(std::string& problem) {
  // Non-blocking, so that a pipe standing at the path cannot hold the start up.
  Fd f{open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (f.fd < 0) {
    if (errno != ENOENT) problem = os_error();
    return std::nullopt;
  }
  struct stat st {};
  if (fstat(f.fd, &st) != 0) {
    problem = os_error();
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    problem = "not a plain file";
    return std::nullopt;
  }
  std::string text(kMaxSettingsBytes + 1, '\0');
  size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = read(f.fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      problem = os_error();
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  text.resize(got);  // a text over the limit is left for the parser to refuse
  return text;
}

bool SettingsFile::save(const std::string& text, std::string& why) {
  std::error_code ec;
  // A settings file that is a link (kept with the player's other dotfiles) stays a link: the
  // file it leads to is the one replaced.
  std::string target = path_;
  if (std::filesystem::is_symlink(path_, ec)) {
    const std::filesystem::path real = std::filesystem::canonical(path_, ec);
    if (!ec) target = real.string();
  }
  const std::filesystem::path dir = std::filesystem::path(target).parent_path();
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    why = dir.string() + ": " + ec.message();
    return false;
  }
  std::string temp = target + ".XXXXXX";
  Fd f{mkostemp(temp.data(), O_CLOEXEC)};
  if (f.fd < 0) {
    why = dir.string() + ": " + os_error();
    return false;
  }
  // Readable like any other configuration file, not only the private 0600 of a temporary.
  bool ok = write_all(f.fd, text) && fsync(f.fd) == 0 && fchmod(f.fd, 0644) == 0;
  if (!ok) why = target + ": " + os_error();
  if (close(f.fd) != 0 && ok) {
    why = target + ": " + os_error();
    ok = false;
  }
  f.fd = -1;
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    why = target + ": " + os_error();
    ok = false;
  }
  if (!ok) unlink(temp.c_str());
  return ok;
}
