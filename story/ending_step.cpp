// The ending's reveal: one character per 350 ms, advanced by its width in the window's own
// face, with a fresh page for the credits.
#include "app/form.h"

void Tlm1_form::ending_step() {
  if (msg_char == 0) ending_x = line_x;
  const std::string& s = msg_line.at(msg_row);
  const size_t at = 2 * static_cast<size_t>(msg_char);
  const std::string piece = at < s.size() ? s.substr(at, 2) : std::string();
  const int w = form_canvas.TextWidth(piece);
  // Drawn again every frame until its time is up, on a surface that is never cleared.
  draw_text(ending_x, line_y, piece, 14, msg_color.at(msg_row));
  canvas().Release();

  if (step_due()) {
    tick_due = now() + 350;
    ++msg_char;
    ending_x += 2 * w;
  }
  if (msg_char != static_cast<int32_t>(s.size() / 2)) return;

  ++msg_row;
  ending_x = line_x;
  msg_char = 0;
  line_y += 20;
  if (msg_row == 6) {  // the credits begin on a page of their own
    surf().Fill(0);
    ending_x = line_x;
    line_y = 100;
  }
  if (msg_row == 10) game_mode = Mode::EndingWait;
}
