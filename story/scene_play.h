#pragma once
// What the blocking scenes share: filling the text slots and revealing block after block.
#include <functional>
#include <span>

#include "story/script.h"

class Tlm1_form;

namespace story {

// The lines, as CP932, into the text slots from slot 0.
void write_slots(Tlm1_form& form, std::span<const char* const> lines);
// Each block in turn through type_lines; `clear` wipes the scene's text area (and puts
// line_y back to its top) before a block that asks for it.
void play_blocks(Tlm1_form& form, const Scene& scene, const std::function<void()>& clear);

}  // namespace story
