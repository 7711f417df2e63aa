// The ending: Reza's parting words, then the credits. The blanks are part of the pacing:
// each one holds the reveal for a moment, so the pause after the fourth line is written here.
#include "story/script.h"

namespace story {
namespace {

constexpr const char* kLines[] = {
    "にゃっはっは、見事だったにゃ。",
    "ボクの見こんだとおりのふたりだにゃ。 ",  // the half-width blank is never drawn
    "手かげん？　さあ、なんのことかにゃ。",
    "キミたちの店、これからも見てるからにゃ。"
    "　　　　　　　　　　　　　　　　",  // sixteen blanks: a pause before the farewell
    "いつか、時と空のどこかで",
    "また会おうにゃ。きっと、だにゃ。",
    "制作",
    kMakerCredit,
    "著作",
    "（Ｃ）２０２６　同委員会　ＭＩＴライセンス",
};

}  // namespace

std::span<const char* const> ending_lines() { return kLines; }

}  // namespace story
