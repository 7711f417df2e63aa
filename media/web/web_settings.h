#pragma once
// The launcher's four choices kept in the browser's local storage between visits, as a
// small ini text.
#include <string>
#include <string_view>

class Launcher;

// "key=value" lines for the four pairs.
std::string choices_text(Launcher& launcher);
// Puts the pairs down as the text says; unknown keys and values are passed over, so an old
// or damaged text leaves those pairs as they were.
void apply_choices_text(Launcher& launcher, std::string_view text);

// The stored text, or "" when there is none or the browser keeps no storage for the page.
std::string load_stored_choices();
void store_choices(const std::string& text);
