// The ticks at which frames are presented: the title, a typed-out block with and without
// hurry, a stage and a battle keep the schedule recorded before the waits began to rest
// between their polls (tests/app/data/frame_schedules.txt). Each window leaves out the
// pauses after a confirm, which were lengthened on purpose. With LUMIETTA_RECORD_SCHEDULES
// set, the file is written instead of compared.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "media/cp932.h"
#include "tests/support/fixture.h"

namespace {

constexpr const char* kScheduleFile = "tests/app/data/frame_schedules.txt";

class FrameScheduleTest : public GameTest {
 protected:
  // The present ticks since `from`, relative to it.
  std::vector<uint32_t> since(size_t first, uint32_t from) const {
    std::vector<uint32_t> out;
    for (size_t i = first; i < platform.present_ticks.size(); ++i) out.push_back(platform.present_ticks[i] - from);
    return out;
  }

  std::vector<uint32_t> title() {
    form->to_title();
    for (int i = 0; i < 20; ++i) form->Timer1Timer();
    return since(0, 0);
  }

  // Two lines typed out; the wait for the confirm at the end is never answered.
  std::vector<uint32_t> typed_block(bool hurry) {
    if (hurry) platform.press(VK_X);
    form->script_line[0] = sj("ルミエッタ、森のおくで　なくしものを　さがしてほしいの。");
    form->script_line[1] = sj("おねがい");
    form->first_line = 0;
    form->line_count = 2;
    form->line_x = 30;
    form->line_y = 270;
    const uint32_t from = platform.now;
    platform.poll_limit = platform.keyboard_reads + 100000;
    EXPECT_THROW(form->type_lines(), TestHang);
    return since(0, from);
  }

  // The maze of stage 1 walked with the right arrow held, from the moment its start screen
  // has been confirmed.
  std::vector<uint32_t> stage() {
    int reads_since_screen = -1;
    const int shown = platform.presents;
    platform.on_poll = [&](TestPlatform& p) {
      if (p.presents == shown) return;
      ++reads_since_screen;
      if (reads_since_screen == 3) p.press(VK_Z);
      if (reads_since_screen == 4) p.release(VK_Z);
    };
    form->stage_no = 1;
    form->stage_start();
    platform.on_poll = nullptr;
    platform.release(VK_Z);
    const size_t first = platform.present_ticks.size();
    const uint32_t from = platform.now;
    platform.press(VK_RIGHT);
    for (int i = 0; i < 40 && form->game_mode == Mode::Maze; ++i) form->Timer1Timer();
    return since(first, from);
  }

  // The player's turn with the presents taking 16 ms, as with a display's vertical blank:
  // the ticks at which the boss's animation stepped.
  std::vector<uint32_t> battle() {
    form->time_left = 200;
    form->battle_begin();
    const uint32_t from = platform.now;
    std::vector<uint32_t> steps;
    for (int i = 0; i < 60; ++i) {
      const int32_t frame = form->boss_frame;
      form->Timer1Timer();
      if (form->boss_frame != frame) steps.push_back(platform.now - from);
      platform.advance(16);
    }
    return steps;
  }
};

std::string joined(const std::vector<uint32_t>& ticks) {
  std::ostringstream s;
  for (uint32_t t : ticks) s << ' ' << t;
  return s.str();
}

std::map<std::string, std::string> read_schedules() {
  std::map<std::string, std::string> out;
  std::ifstream in(kScheduleFile);
  std::string name, rest;
  while (in >> name && std::getline(in, rest)) out[name] = rest;
  return out;
}

void keep(const std::string& name, const std::vector<uint32_t>& ticks) {
  ASSERT_FALSE(ticks.empty()) << name;
  if (std::getenv("LUMIETTA_RECORD_SCHEDULES")) {
    std::ofstream(kScheduleFile, std::ios::app) << name << joined(ticks) << '\n';
    return;
  }
  auto recorded = read_schedules();
  ASSERT_TRUE(recorded.count(name)) << "no recorded schedule for " << name;
  EXPECT_EQ(joined(ticks), recorded[name]) << name;
}

TEST_F(FrameScheduleTest, Title) { keep("title", title()); }
TEST_F(FrameScheduleTest, TypedBlock) { keep("typed", typed_block(false)); }
TEST_F(FrameScheduleTest, TypedBlockHurried) { keep("typed_hurried", typed_block(true)); }
TEST_F(FrameScheduleTest, Stage) { keep("stage", stage()); }
TEST_F(FrameScheduleTest, Battle) { keep("battle", battle()); }

}  // namespace
