// The battle's message window: two characters per frame, fifteen frames a line.
#include "app/form.h"

void Tlm1_form::msg_step() {
  if (game_mode < Mode::HeroMessage || game_mode > Mode::DefeatLines) return;
  const std::string& s = msg_line.at(msg_row);
  const size_t at = 4 * static_cast<size_t>(msg_char);
  const std::string piece = at < s.size() ? s.substr(at, 4) : std::string();
  draw_text(line_x + 36 * msg_char, line_y, piece, 14, msg_color.at(msg_row));
  canvas().Release();
  if (game_mode == Mode::DefeatLines) msg_wait();

  ++msg_char;
  if (msg_char != 15) return;
  ++msg_row;
  msg_char = 0;
  line_y += 20;
  if (msg_row != line_count) return;

  // The window is complete: on to the mode that waits for the confirm.
  if (game_mode == Mode::HeroMessage) game_mode = Mode::HeroMessageWait;
  if (game_mode == Mode::BossMessage) game_mode = Mode::BossMessageWait;
  if (game_mode == Mode::BeatenMessage) game_mode = Mode::BeatenWait;
  if (game_mode == Mode::DefeatLines) game_mode = Mode::DefeatLinesWait;
  if (boss_life != 0 && hero_power == 0) game_over();
}
