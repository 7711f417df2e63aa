// The typewriter reveal of the story scenes: two bytes per step, each step shown at once.
#include "app/form.h"

void Tlm1_form::type_lines() {
  if (quitting || !Screen1.CanDraw()) return;
  for (int32_t i = 0; i < line_count; ++i) {
    const std::string& s = script_line.at(first_line + i);
    const size_t steps = s.size() / 2 + 1;  // an even line ends with a step that draws nothing
    for (size_t k = 0; k < steps; ++k) {
      if (quitting) return;
      const std::string piece = 2 * k < s.size() ? s.substr(2 * k, 2) : std::string();
      draw_text(line_x + 18 * static_cast<int>(k), line_y, piece, 14, line_color);
      char_wait();
      canvas().Release();
      Screen1.Flip();
    }
    line_y += 24;
  }
  // Kept: a confirm held down races through the story, one block after another.
  wait_ok();
}
