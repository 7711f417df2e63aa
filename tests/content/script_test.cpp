// The story's words against the layout the scenes rely on: the encoding, the byte limits,
// the speaker column, the blocks of each scene and the ending's blanks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/cp932.h"
#include "media/surface.h"
#include "story/script.h"

namespace {

bool is_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The line in CP932 after checking that every full-width character starts at an even byte.
std::string checked(const char* utf8, size_t max_bytes) {
  std::string s;
  try {
    s = to_cp932(utf8);
  } catch (const std::exception& e) {
    ADD_FAILURE() << "not CP932: " << utf8;
    return s;
  }
  EXPECT_LE(s.size(), max_bytes) << utf8;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!is_lead(static_cast<unsigned char>(s[i]))) continue;
    EXPECT_EQ(i % 2, 0u) << "full-width character at odd byte " << i << ": " << utf8;
    ++i;
  }
  return s;
}

bool blank_cell(const std::string& s, size_t at) {
  const std::string cell = s.substr(at, 2);
  return cell == sj("　") || cell == "  ";
}

// Reads the dialogue line by line and gives each line its role: H the hero, B the boy,
// C anyone else (white); lower case for an aside in （）. Empty on a layout fault.
class DialogueReader {
 public:
  char read(const char* utf8) {
    const std::string s = checked(utf8, 66);
    if (s.size() < 16) {
      ADD_FAILURE() << "too short for the speaker column: " << utf8;
      return 0;
    }
    size_t name_end = 0;
    while (name_end < 12 && !blank_cell(s, name_end)) name_end += 2;
    for (size_t at = name_end; at < 12; at += 2)
      if (!blank_cell(s, at)) {
        ADD_FAILURE() << "speaker column not a name followed by blanks: " << utf8;
        return 0;
      }
    const std::string cell7 = s.substr(12, 2);
    const bool opens = cell7 == sj("「") || cell7 == sj("（");
    if (name_end > 0 || opens) {  // a speech begins: named, or the same speaker again
      if (!open_.empty()) ADD_FAILURE() << "new speech before the last one closed: " << utf8;
      if (!opens) ADD_FAILURE() << "no bracket after the speaker column: " << utf8;
      if (name_end > 0) {
        const std::string name = s.substr(0, name_end);
        role_ = name == sj("健") ? 'H' : name == sj("ライト") ? 'B' : 'C';
      } else if (role_ == 0) {
        role_ = 'C';  // a sound, before anyone speaks
      }
      open_ = cell7 == sj("「") ? sj("」") : sj("）");
      aside_ = cell7 == sj("（");
    } else {  // a continuation lines up after the bracket
      if (open_.empty()) ADD_FAILURE() << "continuation of no speech: " << utf8;
      if (!blank_cell(s, 12) || blank_cell(s, 14)) ADD_FAILURE() << "continuation not indented seven cells: " << utf8;
    }
    if (s.size() >= 2 && s.substr(s.size() - 2) == open_) open_.clear();
    return aside_ ? static_cast<char>(role_ - 'A' + 'a') : role_;
  }
  bool speech_open() const { return !open_.empty(); }

 private:
  char role_ = 0;
  std::string open_;
  bool aside_ = false;
};

TColor role_color(char role) {
  switch (role) {
    case 'H':
    case 'h': return story::kHero;
    case 'B':
    case 'b': return story::kBoy;
    default: return story::kOthers;
  }
}

// The scene as "CC B CC | HH b": a letter per line by role, blocks apart, '|' for a clear.
std::string dialogue_shape(const story::Scene& scene) {
  DialogueReader reader;
  std::vector<char> roles;
  for (const char* line : scene.lines) roles.push_back(reader.read(line));
  EXPECT_FALSE(reader.speech_open()) << "the scene ends inside a speech";
  std::string shape;
  int next = 0;
  for (const story::Block& b : scene.blocks) {
    EXPECT_EQ(b.first, next) << "blocks must follow one another";
    if (!shape.empty()) shape += b.clear_before ? " | " : " ";
    for (int i = b.first; i < b.first + b.count && i < static_cast<int>(roles.size()); ++i) {
      shape += roles[i];
      EXPECT_EQ(b.color, role_color(roles[i])) << "line " << i << ": " << scene.lines[i];
    }
    next = b.first + b.count;
  }
  EXPECT_EQ(next, static_cast<int>(scene.lines.size())) << "lines outside every block";
  return shape;
}

TEST(Script, RequestScenesFollowTheirTable) {
  const char* want[] = {
      "CC B CC | HH b", "CCC H | BBB H", "CCC H BB | H B C", "CC B C | BB H", "C B H CCCC | H B CC",
  };
  for (int stage = 1; stage <= 5; ++stage)
    EXPECT_EQ(dialogue_shape(story::request_script(stage)), want[stage - 1]) << "stage " << stage;
  // The stage-5 scene opens on a sound: no name, six blank cells, then the sound in 「」.
  const std::string sound = to_cp932(story::request_script(5).lines[0]);
  EXPECT_TRUE(blank_cell(sound, 0) && blank_cell(sound, 10));
}

// The boy's flash camera, ライト君, is a battle command: the story shows what it is the
// first time anyone names it, in the opening and on the way through the stages alike.
TEST(Script, TheBoysCameraIsIntroducedWhereItIsFirstNamed) {
  const auto first_naming = [](const story::Scene& scene) -> std::string {
    for (const char* line : scene.lines)
      if (std::string(line).find("ライト君") != std::string::npos) return line;
    return "";
  };
  EXPECT_NE(first_naming(story::opening_script()).find("カメラ"), std::string::npos);
  std::string first;
  for (int stage = 1; stage <= 5 && first.empty(); ++stage) first = first_naming(story::request_script(stage));
  EXPECT_NE(first.find("カメラ"), std::string::npos) << first;
}

TEST(Script, BossIntroductionFollowsItsTable) {
  EXPECT_EQ(dialogue_shape(story::boss_intro_script()), "CC B C b H | CCCCCC");
}

TEST(Script, OpeningIsFourWhitePagesOfShortLines) {
  const story::Scene& s = story::opening_script();
  ASSERT_EQ(s.lines.size(), 18u);
  for (const char* line : s.lines) checked(line, 56);
  const int pages[] = {5, 4, 5, 4};
  ASSERT_EQ(s.blocks.size(), 4u);
  int next = 0;
  for (size_t p = 0; p < 4; ++p) {
    EXPECT_EQ(s.blocks[p].first, next);
    EXPECT_EQ(s.blocks[p].count, pages[p]);
    EXPECT_EQ(s.blocks[p].color, story::kOthers);
    EXPECT_EQ(s.blocks[p].clear_before, p > 0);
    next += pages[p];
  }
}

// How many of the given blank at the end of s.
int trailing(const std::string& s, const std::string& blank) {
  int n = 0;
  for (size_t end = s.size(); end >= blank.size() && s.compare(end - blank.size(), blank.size(), blank) == 0;
       end -= blank.size())
    ++n;
  return n;
}

TEST(Script, EndingKeepsItsLabelsAndBlanks) {
  const auto lines = story::ending_lines();
  ASSERT_EQ(lines.size(), 10u);
  std::vector<std::string> s;
  for (const char* line : lines) s.push_back(checked(line, 200));
  EXPECT_EQ(s[6], sj("制作"));
  EXPECT_EQ(s[7], sj(story::kMakerCredit));
  EXPECT_EQ(s[8], sj("著作"));
  EXPECT_EQ(trailing(s[3], sj("　")), 16);
  EXPECT_EQ(trailing(s[1], " "), 1);
  EXPECT_EQ(s[1].size() % 2, 1u);
  for (int i : {0, 2, 4, 5, 6, 7, 8, 9}) {
    EXPECT_EQ(s[i].size() % 2, 0u) << i;
    EXPECT_EQ(trailing(s[i], sj("　")) + trailing(s[i], " "), 0) << i;
  }
}

TEST(Script, EndingAndCreditLinesFitTheScreen) {
  // The ending advances by twice the width in the window's 12-pixel face and draws at 14 pt.
  TCanvas measure12(nullptr), measure14(nullptr);
  measure12.Font.SetHeight(12);
  measure14.Font.SetSize(14);
  for (const char* line : story::ending_lines()) {
    const std::string s = to_cp932(line);
    int x = 130, right = 0;
    for (size_t at = 0; at + 2 <= s.size(); at += 2) {
      const std::string piece = s.substr(at, 2);
      if (piece != sj("　")) right = x + measure14.TextWidth(piece);
      x += 2 * measure12.TextWidth(piece);
    }
    EXPECT_LE(right, 640) << line;
  }
  TCanvas title(nullptr);
  title.Font.SetSize(12);
  EXPECT_LE(350 + title.TextWidth(sj(story::kMakerCredit)), 640);
}

}  // namespace
