// The panel right of the battle picture: the hero's power and the five commands.
#include "app/form.h"
#include "media/cp932.h"

void Tlm1_form::draw_power() {
  surf().FillRect(Rect(474, 0, 639, 270), 0);
  draw_text(506, 200, sj("パワー"), 24, rgb(0, 128, 0));
  std::string digits;
  zen_digits(hero_power, digits);
  // Right-aligned to three digits by the width of "０" in the window's small face, as the
  // panel always was, so short numbers sit a little left of a true right edge.
  int w = form_canvas.TextWidth(sj("０"));
  int offset = hero_power >= 100 ? 0 : hero_power >= 10 ? w : 2 * w;
  draw_text(526 + offset, 240, digits, 24, rgb(255, 255, 255));
  canvas().Release();
}

void Tlm1_form::draw_commands() {
  static const char* const names[] = {"パンチ", "ドロップキック", "ライト君", "防御", "寝る"};
  for (int i = 0; i < 5; ++i) draw_text(506, 8 + 32 * i, sj(names[i]), 16, rgb(255, 255, 255));
  // The cursor tile, squeezed to 30 columns for four ticks of six; its right edge stays put.
  int s = cursor_tick < 2 ? 0 : 2;
  canvas().CopyRect(Rect(474 + s, 32 * cmd_pos, 506, 32 * cmd_pos + 32), tile_sheet, Rect(160, 96, 192, 128));
  canvas().Release();
}
