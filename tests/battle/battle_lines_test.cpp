// The battle's lines keep the message window's layout.
#include "battle/battle_lines.h"
#include "media/cp932.h"
#include "tests/support/fixture.h"

namespace {

// Each line must be 60 bytes, and every even offset must hold a CP932 double-byte lead (0x81–0x9F
// or 0xE0–0xFC). So all 30 characters are full-width, and no half-width byte shifts the columns.
TEST(BattleLines, EveryLineFitsTheWindowAndKeepsItsSpeakerColumn) {
  const std::string speakers[] = {sj("健　　　"), sj("ライト　"), sj("レザ様　"), sj("　　　　")};
  const TColor colors[] = {rgb(0, 255, 255), rgb(255, 255, 0), rgb(255, 0, 0), rgb(255, 255, 0)};
  // Walks the enum values from 0 through agree.
  for (int i = 0; i <= static_cast<int>(BattleLine::agree); ++i) {
    auto id = static_cast<BattleLine>(i);
    const std::string& line = battle_line(id);
    SCOPED_TRACE(cp932_to_utf8(line));
    EXPECT_EQ(line.size(), 60u);  // the window shows 30 characters; blanks fill it
    for (size_t b = 0; b < line.size(); b += 2) {
      unsigned char lead = static_cast<unsigned char>(line[b]);
      EXPECT_TRUE((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) << "half-width at " << b;
    }
    // The first 8 bytes, four full-width characters, must match one of the speaker columns. The
    // matching index picks the colour the line must have.
    int speaker = -1;
    for (int s = 0; s < 4; ++s)
      if (line.compare(0, 8, speakers[s]) == 0) speaker = s;
    ASSERT_NE(speaker, -1);
    EXPECT_EQ(battle_line_color(id), colors[speaker]);
  }
}

}  // namespace
