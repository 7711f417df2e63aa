#pragma once
// The words of the story scenes. Each scene keeps its lines in UTF-8 in its own file; a scene
// converts them to CP932 when it writes them into the text slots.
#include <span>

#include "media/types.h"

namespace story {

inline constexpr TColor kHero = rgb(0, 255, 255);      // 健
inline constexpr TColor kBoy = rgb(255, 255, 0);       // ライト
inline constexpr TColor kOthers = rgb(255, 255, 255);  // clients, the angel, Reza, narration, sounds

// One reveal: `count` lines from slot `first`, in one colour, ended by one confirm.
// `clear_before`: the scene's text area is wiped before this block.
struct Block {
  int first;
  int count;
  TColor color;
  bool clear_before;
};

struct Scene {
  std::span<const char* const> lines;
  std::span<const Block> blocks;
};

const Scene& opening_script();
// Stages 1..5.
const Scene& request_script(int stage);
const Scene& boss_intro_script();
// Ten lines: six spoken by Reza, then the credits; the ending reveals them without blocks.
std::span<const char* const> ending_lines();

// The maker's credit, as the title screen and the ending's credits (under 制作) show it; the
// copyright line under 著作 refers back to it rather than naming the committee again.
inline constexpr const char* kMakerCredit = "物語・絵・音・迷路　ルミエッタ制作委員会";

}  // namespace story
