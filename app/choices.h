#pragma once
// The launcher's four choices, as the player sees them: what the command line and the
// remembered settings start the launcher from.
struct Choices {
  bool music = true;       // BGM ON
  bool xg = false;         // MIDI音源: XG音源 rather than GM音源
  bool joystick = true;    // ジョイスティック ON
  bool fullscreen = true;  // 画面モード: フルスクリーン rather than ウインドウ
  bool operator==(const Choices&) const = default;
};
