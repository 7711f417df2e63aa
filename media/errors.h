#pragma once
// The game's errors. Messages are UTF-8 text in the game's own words; the message loop shows
// them in a message box titled "ルミエッタ" and goes on.
#include <stdexcept>
#include <string>

struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A file that cannot be opened: "ファイル %s は開けません".
struct FileOpenError : GameError {
  using GameError::GameError;
};
// A file that ends too soon: "ストリームからの読み込みエラー".
struct StreamReadError : GameError {
  using GameError::GameError;
};
// A picture or data file whose content is broken.
struct BadFileError : GameError {
  using GameError::GameError;
};
struct SpriteListError : GameError {
  using GameError::GameError;
};
struct ScreenError : GameError {
  using GameError::GameError;
};
struct WaveError : GameError {
  using GameError::GameError;
};
struct MediaPlayerError : GameError {
  using GameError::GameError;
};

// "ファイル %s は開けません" with the path as the player would type it.
std::string file_open_message(const std::string& path);
