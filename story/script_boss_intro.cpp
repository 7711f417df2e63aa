// Above the clouds: Reza, the cat-like god of time and space, has the crystal and has been
// watching all along. He lends the heroes power for the fight, minus the time they took.
#include "story/script.h"

namespace story {
namespace {

constexpr const char* kLines[] = {
    "レザ様　　　「にゃっはっは！　待ちかねたにゃ、探し物屋のふたり。",
    "　　　　　　　ボクはずっと見てたにゃ。クリスタルならここにある」",
    "ライト　　　「ね、猫がしゃべった！？　しかも、でっかい！」",
    "レザ様　　　「猫じゃないにゃ！　時と空の神さま、レザ様だにゃ！」",
    "ライト　　　（……どう見ても、猫だよなあ）",
    "健　　　　　「そのクリスタルは天使さんのものだ。返してもらうぞ」",
    "レザ様　　　「いいとも。ボクに勝てたら返してあげるにゃ。",
    "　　　　　　　でも、人間が神さまに勝てるわけないにゃ。",
    "　　　　　　　そこで特別に、キミたちに力を授けてあげるにゃ。",
    "　　　　　　　ただし、ここまで来るのにかかった時間のぶんは、",
    "　　　　　　　その力から差し引かせてもらうにゃ。",
    "　　　　　　　さあ、時間は待ってくれないにゃ。かかってくるにゃ！」",
};

constexpr Block kBlocks[] = {
    {0, 2, kOthers, false}, {2, 1, kBoy, false},  {3, 1, kOthers, false},
    {4, 1, kBoy, false},    {5, 1, kHero, false}, {6, 6, kOthers, true},
};

}  // namespace

const Scene& boss_intro_script() {
  static const Scene scene{kLines, kBlocks};
  return scene;
}

}  // namespace story
