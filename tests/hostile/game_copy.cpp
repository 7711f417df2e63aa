/*
 * Makes a temporary copy of the pic, map and bgm folders and works in it while a GameCopy lives:
 * the constructor copies them and changes the current directory into the copy, and the destructor
 * changes back and deletes it. Tests then read, overwrite, damage or restore one file at a time by
 * relative path.
 */
#include "tests/hostile/game_copy.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

const char* damage_name(Damage d) {
  switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Folder: return "a folder";
    case Damage::Empty: return "empty";
    case Damage::Truncated: return "truncated";
    case Damage::WrongKind: return "of the wrong kind";
  }
  return "?";
}

// The folders are copied from the directory that is current at construction, so it must hold pic,
// map and bgm.
GameCopy::GameCopy() : origin_(fs::current_path()) {
  std::string tmpl = (fs::temp_directory_path() / "lumietta-hostile-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary directory");
  dir_ = tmpl;
  for (const char* folder : {"pic", "map", "bgm"})
    fs::copy(origin_ / folder, dir_ / folder, fs::copy_options::recursive);
  // Changing directory comes last, so relative paths the game opens resolve inside the copy.
  fs::current_path(dir_);
}

GameCopy::~GameCopy() {
  std::error_code ec;
  // The error_code overloads keep the destructor from throwing, and the directory is left before
  // it is removed.
  fs::current_path(origin_, ec);
  fs::remove_all(dir_, ec);
}

std::vector<unsigned char> GameCopy::read(const std::string& file) const {
  std::ifstream in(dir_ / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void GameCopy::write(const std::string& file, const std::vector<unsigned char>& bytes) {
  std::ofstream out(dir_ / file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void GameCopy::restore(const std::string& file) {
  // remove_all clears a folder left by Damage::Folder, which copy_file cannot overwrite.
  fs::remove_all(dir_ / file);
  fs::copy_file(origin_ / file, dir_ / file, fs::copy_options::overwrite_existing);
}

void GameCopy::damage(const std::string& file, Damage how) {
  std::vector<unsigned char> bytes = read(file);
  switch (how) {
    case Damage::Missing: fs::remove(dir_ / file); return;
    case Damage::Folder:
      fs::remove(dir_ / file);
      fs::create_directory(dir_ / file);
      return;
    case Damage::Empty: bytes.clear(); break;
    // Integer halving: 1001 bytes keep 500.
    case Damage::Truncated: bytes.resize(bytes.size() / 2); break;
    case Damage::WrongKind: {
      // A picture gets a piece of music, everything else gets a picture.
      const std::string other = file.rfind("pic/", 0) == 0 ? "bgm/lmz_cls.mid" : "pic/lmza_s1x.jpg";
      std::ifstream in(origin_ / other, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      break;
    }
  }
  write(file, bytes);
}
