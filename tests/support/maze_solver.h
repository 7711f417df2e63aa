#pragma once
// Shortest walks over the stage map the form has loaded, by the game's own move rules: a
// cell can be entered when its code is one of the stage's floor codes, or when it is the
// goal cell. For playthrough tests that need to walk a stage and for checks of the maps.
#include <vector>

#include "app/form.h"

// The directions (8 up, 2 down, 4 left, 6 right) of a shortest walk from the hero's cell to
// the goal; empty when the hero stands on the goal or the goal cannot be reached.
std::vector<int> solve_stage(const Tlm1_form& form);
// The same from any cell (x, y) of the loaded map.
std::vector<int> solve_stage_from(const Tlm1_form& form, int x, int y);
// The virtual key of a direction (VK_UP for 8, ...).
int direction_key(int dir);
