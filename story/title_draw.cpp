// The title screen, redrawn whole every frame of the title mode.
#include "app/form.h"
#include "media/cp932.h"
#include "story/script.h"

void Tlm1_form::title_draw() {
  if (game_mode != Mode::Title) return;
  constexpr TColor cyan = rgb(0, 255, 255);
  constexpr TColor grey = rgb(128, 128, 128);
  surf().Fill(0);
  canvas().Draw(120, 100, scene_pic[1]);
  // The blanks centre the words on one another; the trailing ones draw nothing.
  draw_text(260, 260, sj("　ＯＰＥＮＩＮＧ    "), 12, cyan);
  draw_text(260, 292, sj("    ＳＴＡＲＴ      "), 12, cyan);
  draw_text(260, 324, sj(" ＣＯＮＴＩＮＵＥ  "), 12, cont_stage == 0 ? grey : cyan);
  draw_text(260, 356, sj("      ＥＮＤ        "), 12, cyan);
  draw_text(350, 420, sj(story::kMakerCredit), 12, rgb(255, 255, 255));
  // The cursor: tile 50 squeezed into 22 pixels, its top 10 pixels above its entry.
  canvas().CopyRect(Rect(240, 250 + 32 * menu_pos, 262, 282 + 32 * menu_pos), tile_sheet, Rect(0, 160, 32, 192));
  canvas().Release();
}
