#pragma once
// The form data: binary items (sprites, sound effects) embedded in the program at build time
// from app/form_data/. Looked up by file name without extension ("ruzav0", "se1").
#include <span>
#include <string_view>

// Empty span when no item has that name.
std::span<const unsigned char> form_data(std::string_view name);
