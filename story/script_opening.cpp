// The opening: a narrator who will not say who he is tells of the island and of the two
// who run its little finding shop. Four pages, all in white.
#include "story/script.h"

namespace story {
namespace {

constexpr const char* kLines[] = {
    // page 1: the island
    "ここは南の海に浮かぶ小さな島の国、ルミエッタ。",
    "十年前までは、帆船と灯台くらいしかない国だった。",
    "それがいまでは港に汽船が並び、町には電灯がともる。",
    "路面電車が走り、新聞は毎朝きちんと届く。",
    "島の人たちはそれを「近代化」と呼んで、少し浮かれている。",
    // page 2: the shop
    "そんな港町の裏通りに、小さな看板がひとつ。",
    "『よろず探し物屋』……迷子の猫から失くした指輪まで。",
    "もっとも、依頼のほとんどは落とし物さがしだ。",
    "それでも本人たちは、探偵社と呼ばれたがっている。",
    // page 3: the two of them
    "店を開いたのは、海の向こうから来た若者ケネス。",
    "島の人たちは彼を「健」と呼ぶ。本人も気に入っている。",
    "相棒は、機械いじりが大好きな学生のライト。",
    "放課後になると、自作の光るカメラ『ライト君』をかかえて",
    "店に入りびたっている。",
    // page 4: the narrator leaves
    "……え、ボクが誰かって？　それは、まだないしょ。",
    "この島の屋根の上で、ずっと昔からみんなを眺めてきた者さ。",
    "おっと、そろそろ彼らに新しい依頼が舞いこむころだ。",
    "ボクはひなたぼっこに戻るにゃ。じゃあ、またね。",
};

constexpr Block kBlocks[] = {
    {0, 5, kOthers, false},
    {5, 4, kOthers, true},
    {9, 5, kOthers, true},
    {14, 4, kOthers, true},
};

}  // namespace

const Scene& opening_script() {
  static const Scene scene{kLines, kBlocks};
  return scene;
}

}  // namespace story
