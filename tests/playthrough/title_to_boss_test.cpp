// The story's path through the game, played from the launcher: the title, every request
// scene confirmed block by block, every stage walked by its shortest way, up to the boss's
// introduction; and a game lost in stage 3 picked up again with CONTINUE.
#include <map>
#include <utility>

#include "tests/support/fixture.h"
#include "tests/support/maze_solver.h"

namespace {

// Confirms each request scene asks for (its blocks), by stage.
constexpr int kRequestBlocks[] = {5, 4, 6, 5, 7};

class StoryPlayer {
 public:
  StoryPlayer(Tlm1_form& form, std::vector<int> menu, int idle_in_stage)
      : f_(form), menu_(std::move(menu)), idle_in_stage_(idle_in_stage) {}

  void poll(TestPlatform& p) {
    // Only a confirm wait reads the keyboard twice without looking at the clock in between.
    const bool confirm_wait = p.clock_reads == last_clock_reads_;
    last_clock_reads_ = p.clock_reads;
    p.release_all();
    if (!f_.Timer1.Enabled()) {  // a scene or a stage screen runs inside the call
      if (confirm_wait && !held_) {
        if (on_confirm) on_confirm();
        p.press(VK_Z);
        ++confirms[{f_.stage_no, f_.bgm_no}];
        held_ = true;
      } else {
        held_ = false;
      }
      p.press(VK_X);  // hurry the text
      return;
    }
    held_ = false;
    if (f_.game_mode == Mode::Title) choose_menu(p);
    if (f_.game_mode == Mode::Maze && f_.stage_no != idle_in_stage_) walk(p);
  }

  // Confirms made in the chains, by (stage, music playing while the game waited).
  std::map<std::pair<int, int>, int> confirms;
  std::function<void()> on_confirm;

 private:
  void choose_menu(TestPlatform& p) {
    if (menu_at_ >= menu_.size()) return;
    const int target = menu_[menu_at_];
    if (f_.menu_pos < target) p.press(VK_DOWN);
    if (f_.menu_pos > target) p.press(VK_UP);
    if (f_.menu_pos == target) {
      p.press(VK_Z);
      ++menu_at_;  // the choice is taken in this frame
    }
  }

  void walk(TestPlatform& p) {
    const std::vector<Facing> path = solve_stage(f_);
    if (!path.empty()) p.press(direction_key(path.front()));
  }

  Tlm1_form& f_;
  std::vector<int> menu_;
  size_t menu_at_ = 0;
  int idle_in_stage_;
  int last_clock_reads_ = -1;
  bool held_ = false;
};

class TitleToBossTest : public GameTest {
 protected:
  void play(StoryPlayer& player, const std::function<bool()>& done) {
    play_from_launcher([&](TestPlatform& p) { player.poll(p); }, done);
  }
};

TEST_F(TitleToBossTest, StartLeadsThroughEveryRequestAndStageToTheBoss) {
  StoryPlayer player(*form, {1}, 0);
  bool saved = false;
  player.on_confirm = [&] {
    // The introduction's last block, fully typed.
    if (form->stage_no == 6 && player.confirms[{6, 5}] == 5 && !saved) {
      save_frame("boss_intro");
      saved = true;
    }
  };
  play(player, [&] { return form->game_mode == Mode::BattleTurn && form->Timer1.Enabled(); });
  for (int stage = 1; stage <= 5; ++stage) {
    EXPECT_EQ((player.confirms[{stage, 3}]), kRequestBlocks[stage - 1] + 1) << "stage " << stage;  // + start screen
    EXPECT_EQ((player.confirms[{stage, 1}]), 1) << "stage " << stage;                              // its clear screen
  }
  EXPECT_EQ((player.confirms[{6, 5}]), 6 + 1);  // six blocks and the extra confirm before the fight
  EXPECT_EQ(player.confirms.size(), 11u);       // nothing else asked for a confirm
  EXPECT_EQ(form->hero_power, form->time_left);
  EXPECT_GT(form->hero_power, 0);
  EXPECT_EQ(form->cont_stage, 0);
}

TEST_F(TitleToBossTest, ContinueAfterLosingStageThreeReplaysItsRequest) {
  StoryPlayer player(*form, {1, 2}, 3);  // START; stand still in stage 3; then CONTINUE
  play(player, [&] { return form->cont_stage == 3 && form->game_mode == Mode::Maze && form->Timer1.Enabled(); });
  EXPECT_EQ((player.confirms[{3, 2}]), 1);                            // the game-over screen
  EXPECT_EQ((player.confirms[{3, 3}]), 2 * (kRequestBlocks[2] + 1));  // the request, twice
  EXPECT_EQ((player.confirms[{1, 3}]), kRequestBlocks[0] + 1);        // stage 1 only once
  EXPECT_EQ(form->stage_no, 3);
  EXPECT_EQ(form->time_left, 250);
  EXPECT_EQ(form->hero_x, form->start_x);
  EXPECT_EQ(form->hero_y, form->start_y);
}

}  // namespace
