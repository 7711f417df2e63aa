// The battle's words. Every story line is a four-character speaker column and the speech,
// padded with full-width blanks to the 30 characters the message window shows.
#include "battle/battle_lines.h"

#include <array>
#include <stdexcept>

#include "app/form.h"
#include "media/cp932.h"

namespace {

constexpr const char* kHero = "健　　　";
constexpr const char* kLight = "ライト　";
constexpr const char* kBoss = "レザ様　";
// The window's width in CP932 bytes: a full-width character takes two, so 30 characters make 60.
constexpr size_t kWindowBytes = 60;  // 30 full-width characters

struct Entry {
  BattleLine id;
  const char* speaker;
  const char* speech;  // UTF-8
  TColor color;
};

// Reza is the cat-like god of time and space: he plays with the heroes more than he fights.
constexpr Entry kLines[] = {
    {BattleLine::punch_shout, kHero, "「くらえっ！　正義のパンチだ！」", kHeroColor},
    {BattleLine::kick_shout, kHero, "「とおっ！　ドロップキック！」", kHeroColor},
    {BattleLine::light_flash, kLight, "「いくよ、ライト君！　フラッシュ！」", kLightColor},
    {BattleLine::light_glare, kBoss, "「にゃっ！？　まぶしいにゃ！」", kBossColor},
    {BattleLine::guard_dare, kHero, "「さあ来い、レザ！　受けてたつ！」", kHeroColor},
    {BattleLine::sleepy, kHero, "「ふわあ……なんだか眠くなってきた……」", kHeroColor},
    {BattleLine::not_fooled, kBoss, "「その手には二度とのらないにゃ！」", kBossColor},
    {BattleLine::nap_too, kBoss, "「ボクもひと眠りするにゃ……ぐう」", kBossColor},
    {BattleLine::feint_kick, kHero, "「スキあり！　寝たふり作戦だ！」", kHeroColor},
    {BattleLine::nap_protest, kBoss, "「ずるいにゃ！　ひきょうだにゃ！」", kBossColor},
    {BattleLine::defeat_cry, kBoss, "「にゃああっ！　まいったにゃ～！」", kBossColor},
    {BattleLine::cat_punch, kBoss, "「ネコパンチにゃ！　えいっ！」", kBossColor},
    {BattleLine::pause, kBoss, "「ちょっと待つにゃ。毛づくろい中にゃ」", kBossColor},
    {BattleLine::mist_call, kBoss, "「時空のミスト！　つつみこむにゃ！」", kBossColor},
    {BattleLine::dazzled, kBoss, "「目が……目がまわるにゃ～」", kBossColor},
    {BattleLine::collapse, kHero, "「もう……立てない……」", kHeroColor},
    {BattleLine::fled, kHero, "「レザのやつ、クリスタルを置いて逃げたぞ」", kHeroColor},
    {BattleLine::doubt, kLight, "「でも、本当にきいてたのかなあ。", kLightColor},
    // A continuation: the column and the bracket's cell stay blank.
    {BattleLine::doubt_more, "　　　　　", "なんだか楽しそうだったけど……」", kLightColor},
    {BattleLine::job_done, kHero, "「まあいいさ。これで仕事は完了だ」", kHeroColor},
    {BattleLine::agree, kLight, "「うん！　天使さんに届けにいこう！」", kLightColor},
};
// This count also sizes the converted array, so every BattleLine must appear exactly once for each
// slot to be filled by its own id.
constexpr size_t kLineCount = sizeof(kLines) / sizeof(kLines[0]);

// A linear search over the table; an id without an entry throws logic_error rather than returning
// another line's colour.
const Entry& entry(BattleLine id) {
  for (const Entry& e : kLines)
    if (e.id == id) return e;
  throw std::logic_error("battle line without words");
}

// Appends two-byte full-width blanks while one more still fits: a 52-byte line grows to 60, a
// 59-byte line stays 59, and one already past 60 is left as it is.
std::string padded(std::string cp932) {
  const std::string& blank = sj("　");
  while (cp932.size() + blank.size() <= kWindowBytes) cp932 += blank;
  return cp932;
}

}  // namespace

const std::string& battle_line(BattleLine id) {
  // Converted and padded once, on the first call, and kept for the program's life, so the returned
  // reference stays valid; the slot is chosen by the entry's id, not its place in kLines.
  static const std::array<std::string, kLineCount> converted = [] {
    std::array<std::string, kLineCount> out;
    for (size_t i = 0; i < kLineCount; ++i)
      out[static_cast<size_t>(kLines[i].id)] = padded(to_cp932(std::string(kLines[i].speaker) + kLines[i].speech));
    return out;
  }();
  // at() throws for an index past the array rather than reading beyond it.
  return converted.at(static_cast<size_t>(id));
}

TColor battle_line_color(BattleLine id) { return entry(id).color; }

std::string boss_damage_line(int damage) {
  std::string digits;
  Tlm1_form::zen_digits(damage, digits);
  std::string line = sj("rezaは") + digits + sj("のダメージをくらった。");
  // A fixed count of blanks, not padding to the window, so the line's length grows with the number
  // of digits.
  for (int i = 0; i < 18; ++i) line += sj("　");
  return line;
}

// Built like boss_damage_line, with its own fixed count of blanks.
std::string hero_damage_line(int damage) {
  std::string digits;
  Tlm1_form::zen_digits(damage, digits);
  std::string line = sj("健は") + digits + sj("のダメージをくらった。");
  for (int i = 0; i < 13; ++i) line += sj("　");
  return line;
}

// Only stores the text and colour in the form's row; nothing is drawn here.
void put_msg(Tlm1_form& form, int row, const std::string& text, TColor color) {
  form.msg_line[static_cast<size_t>(row)] = text;
  form.msg_color[static_cast<size_t>(row)] = color;
}

void put_msg(Tlm1_form& form, int row, BattleLine id) { put_msg(form, row, battle_line(id), battle_line_color(id)); }
