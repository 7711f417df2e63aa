// The battle's message window: two characters per frame, fifteen frames a line.
#include "app/form.h"

void Tlm1_form::msg_step() {
  if (game_mode < 7 || game_mode > 23) return;
  const std::string& s = msg_line.at(msg_row);
  const size_t at = 4 * static_cast<size_t>(msg_char);
  const std::string piece = at < s.size() ? s.substr(at, 4) : std::string();
  draw_text(line_x + 36 * msg_char, line_y, piece, 14, msg_color.at(msg_row));
  canvas().Release();
  if (game_mode == 23) msg_wait();

  ++msg_char;
  if (msg_char != 15) return;
  ++msg_row;
  msg_char = 0;
  line_y += 20;
  if (msg_row != line_count) return;

  // The window is complete: on to the mode that waits for the confirm.
  if (game_mode == 7) game_mode = 9;
  if (game_mode == 11) game_mode = 13;
  if (game_mode == 20) game_mode = 21;
  if (game_mode == 23) game_mode = 24;
  if (boss_life != 0 && hero_power == 0) game_over();
}
