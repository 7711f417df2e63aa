#pragma once
// Shortest walks over the stage map the form has loaded, by the game's own move rules: a
// cell can be entered when its code is one of the stage's floor codes, or when it is the
// goal cell. For playthrough tests that need to walk a stage and for checks of the maps.
#include <vector>

#include "app/form.h"

// The facings of a shortest walk from the hero's cell to
// the goal; empty when the hero stands on the goal or the goal cannot be reached.
std::vector<Facing> solve_stage(const Tlm1_form& form);
// The same from any cell (x, y) of the loaded map.
std::vector<Facing> solve_stage_from(const Tlm1_form& form, int x, int y);
// The virtual key that turns the hero that way (VK_UP for Facing::Up, ...).
int direction_key(Facing dir);
