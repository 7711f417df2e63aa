/*
 * Converts a scene's lines to CP932 in the form's text slots, then reveals its blocks one after
 * another through the form's type_lines.
 */
#include "story/scene_play.h"

#include "app/form.h"
#include "media/cp932.h"

namespace story {

void write_slots(Tlm1_form& form, std::span<const char* const> lines) {
  for (size_t i = 0; i < lines.size(); ++i) form.script_line.at(i) = to_cp932(lines[i]);
}

void play_blocks(Tlm1_form& form, const Scene& scene, const std::function<void()>& clear) {
  for (const Block& b : scene.blocks) {
    // The wipe comes before the block's fields are set, so the cleared area and reset line_y hold
    // for this block's own reveal.
    if (b.clear_before) clear();
    form.first_line = b.first;
    form.line_count = b.count;
    form.line_color = b.color;
    form.type_lines();
  }
}

}  // namespace story
