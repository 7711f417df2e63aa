#pragma once
// The battle's message lines: who says what, in which colour. The wording lives in
// battle_lines.cpp; the routines ask for lines by their role.
#include <string>

#include "media/types.h"

class Tlm1_form;

enum class BattleLine {
  // the hero's command
  punch_shout,
  kick_shout,
  light_flash,
  light_glare,
  guard_dare,
  sleepy,
  not_fooled,
  nap_too,
  feint_kick,
  nap_protest,
  defeat_cry,
  // the boss's answer
  cat_punch,
  pause,
  mist_call,
  dazzled,
  collapse,
  // after the boss has fled
  fled,
  doubt,
  doubt_more,
  job_done,
  agree,
};

// The line as the window shows it: CP932, speaker column first, padded with full-width
// blanks to the window's 30 characters.
const std::string& battle_line(BattleLine id);
TColor battle_line_color(BattleLine id);

// "rezaは２０のダメージをくらった。" and "健は３０のダメージをくらった。", padded as the game always did.
std::string boss_damage_line(int damage);
std::string hero_damage_line(int damage);

// Message-window line `row` of the form: text and colour.
void put_msg(Tlm1_form& form, int row, BattleLine id);
void put_msg(Tlm1_form& form, int row, const std::string& text, TColor color);

inline constexpr TColor kHeroColor = rgb(0, 255, 255);
inline constexpr TColor kLightColor = rgb(255, 255, 0);
inline constexpr TColor kBossColor = rgb(255, 0, 0);
inline constexpr TColor kReportColor = rgb(255, 255, 255);
