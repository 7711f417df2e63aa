// TEMPORARY: weak placeholders for routines not yet built, so that every program links while
// the subsystems are written. A routine defined in its own folder replaces its placeholder.
// This file is deleted once every routine exists.
#include <stdexcept>
#include "app/form.h"
#define UNBUILT(n) throw std::logic_error(n " is not built yet")

__attribute__((weak)) void Tlm1_form::cfg_end_btClick() { UNBUILT("cfg_end_btClick"); }
__attribute__((weak)) void Tlm1_form::type_lines() { UNBUILT("type_lines"); }
__attribute__((weak)) void Tlm1_form::msg_step() { UNBUILT("msg_step"); }
__attribute__((weak)) void Tlm1_form::ending_step() { UNBUILT("ending_step"); }
__attribute__((weak)) void Tlm1_form::title_draw() { UNBUILT("title_draw"); }
__attribute__((weak)) void Tlm1_form::title_input() { UNBUILT("title_input"); }
__attribute__((weak)) void Tlm1_form::menu_go() { UNBUILT("menu_go"); }
__attribute__((weak)) void Tlm1_form::opening_go() { UNBUILT("opening_go"); }
__attribute__((weak)) void Tlm1_form::opening_scene() { UNBUILT("opening_scene"); }
__attribute__((weak)) void Tlm1_form::stage_scene_go() { UNBUILT("stage_scene_go"); }
__attribute__((weak)) void Tlm1_form::request_scene() { UNBUILT("request_scene"); }
__attribute__((weak)) void Tlm1_form::boss_intro_go() { UNBUILT("boss_intro_go"); }
__attribute__((weak)) void Tlm1_form::boss_intro_scene() { UNBUILT("boss_intro_scene"); }
__attribute__((weak)) void Tlm1_form::ending_scene() { UNBUILT("ending_scene"); }
__attribute__((weak)) void Tlm1_form::draw_ending_boss() { UNBUILT("draw_ending_boss"); }
__attribute__((weak)) Launcher::Launcher() {}
