// After the defeat cry: the heroes' closing lines, on a cleared message area.
#include "app/form.h"
#include "battle/battle_lines.h"

void Tlm1_form::boss_beaten() {
  put_msg(*this, 0, BattleLine::fled);
  put_msg(*this, 1, BattleLine::doubt);
  put_msg(*this, 2, BattleLine::doubt_more);
  put_msg(*this, 3, BattleLine::job_done);
  put_msg(*this, 4, BattleLine::agree);
  line_count = 5;
  msg_char = 0;
  msg_row = 0;
  line_y = 270;
  surf().FillRect(Rect(0, 270, 639, 479), 0);
  // The strip right of the battle picture, where the command panel stood.
  surf().FillRect(Rect(scene_pic[0].Width(), 0, 639, 270), 0);
}
