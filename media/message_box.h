#pragma once
// The game's message box, drawn with its own face and canvas: a warning mark, the text in
// lines, and an OK button. Enter, Space or Esc (pressed and let go) or a click on OK close it.
// The window around it, and its title, are the platform's.
#include <string>
#include <vector>

#include "media/surface.h"

class MessageBoxView {
 public:
  // Lays the UTF-8 text out in lines (at its line breaks, and where a line grows too wide).
  // Throws GameError when the game's face is missing.
  explicit MessageBoxView(const std::string& text);

  int width() const { return width_; }
  int height() const { return height_; }
  // The CP932 lines as laid out; a character CP932 lacks shows as "?".
  const std::vector<std::string>& lines() const { return lines_; }
  TRect ok_button() const { return ok_; }
  // Where the first line's text starts.
  int text_left() const;
  int text_top() const;

  // The whole box into a width()×height() surface.
  void draw(Surface& surface);

  // A key acts when it is let go, so that it does not reach the game still held down; a key
  // that was already down when the box came does nothing.
  void key_down(int vk);
  void key_up(int vk);
  // The button acts when the mouse is let go over it.
  void mouse_down(int x, int y);
  void mouse_move(int x, int y);
  void mouse_up(int x, int y);

  bool closed() const { return closed_; }
  bool button_sunk() const { return held_key_ != 0 || (mouse_held_ && mouse_inside_); }

 private:
  bool on_button(int x, int y) const;

  std::vector<std::string> lines_;
  int width_ = 0, height_ = 0;
  TRect ok_;
  int held_key_ = 0;
  bool mouse_held_ = false, mouse_inside_ = false;
  bool closed_ = false;
};
