#pragma once
// A copy of the game's data folders (pic/, map/, bgm/) in a temporary directory that is the
// current directory while the object lives, so that one file at a time can be damaged.
#include <filesystem>
#include <string>
#include <vector>

enum class Damage { Missing, Folder, Empty, Truncated, WrongKind };
const char* damage_name(Damage d);

class GameCopy {
 public:
  GameCopy();
  ~GameCopy();
  GameCopy(const GameCopy&) = delete;
  GameCopy& operator=(const GameCopy&) = delete;

  // Damages one file (a path relative to the game's directory, e.g. "pic/vaz_b.jpg"):
  // removed, a folder in its place, emptied, cut to half its length, or replaced by a file
  // of another kind.
  void damage(const std::string& file, Damage how);
  void write(const std::string& file, const std::vector<unsigned char>& bytes);
  std::vector<unsigned char> read(const std::string& file) const;
  // The file as the repository has it.
  void restore(const std::string& file);
  std::filesystem::path path() const { return dir_; }

 private:
  std::filesystem::path origin_, dir_;
};
