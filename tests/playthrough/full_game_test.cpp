// The whole game played from the launcher, the way a player would: every scene confirmed,
// every maze walked by the shortest way, the boss fought with the best plan the battle's
// rules allow. Nothing is recorded: each decision is made from what the game shows.
#include <algorithm>

#include "tests/battle/battle_plan.h"
#include "tests/support/fixture.h"
#include "tests/support/maze_solver.h"

namespace {

// The keys a player presses, chosen afresh on every other poll of the keyboard: a finger goes
// down on one poll and comes up on the next. A confirm is pressed once on each screen that
// asks for one, as a person would, and then the game is left to answer it.
class Player {
 public:
  Player(Tlm1_form& form, std::vector<int> menu_choices, bool fight_to_win)
      : f_(form), menu_(std::move(menu_choices)), win_(fight_to_win) {}

  void poll(TestPlatform& p) {
    p.release_all();
    p.tick_per_call = f_.game_mode == Mode::Ending ? 10 : 1;  // the ending reveals one character per 350 ms
    note_mode();
    finger_up_ = !finger_up_;
    if (!f_.Timer1.Enabled()) {  // inside a scene or a stage screen: confirm and hurry
      if (!finger_up_) p.press(VK_Z);
      p.press(VK_X);
      return;
    }
    if (finger_up_ && f_.game_mode != Mode::Maze) return;  // the maze is walked with the keys held
    switch (f_.game_mode) {
      case Mode::Title: choose_menu(p); break;
      case Mode::Maze: walk(p); break;
      case Mode::BattleTurn: choose_command(p); break;
      case Mode::HeroMessageWait: answer_boss(p); break;
      case Mode::BossMessageWait:
      case Mode::BeatenWait:
      case Mode::DefeatLinesWait:
      case Mode::EndingWait: confirm(p, VK_Z); break;
      case Mode::DefeatLines: p.press(VK_X); break;
      default: break;  // the reveals and effects run by themselves
    }
  }

  std::vector<Mode> modes;           // every mode the game went through, in order
  int battle_power = -1;             // the power the fifth stage left
  BattlePlan plan;                   // the plan made when the battle began
  std::vector<int> stage_time_left;  // the time left as each goal is reached

 private:
  void note_mode() {
    if (!modes.empty() && modes.back() == f_.game_mode) return;
    if (!modes.empty() && modes.back() == Mode::Title && menu_at_ < menu_.size()) ++menu_at_;  // the title was left
    modes.push_back(f_.game_mode);
  }

  void move_cursor_to(TestPlatform& p, int32_t pos, int target, int vk_ok) {
    if (pos < target)
      p.press(VK_DOWN);
    else if (pos > target)
      p.press(VK_UP);
    else
      confirm(p, vk_ok);
  }

  // Once while the game stays in this mode.
  void confirm(TestPlatform& p, int vk) {
    if (confirmed_at_ == modes.size()) return;
    confirmed_at_ = modes.size();
    p.press(vk);
  }

  void choose_menu(TestPlatform& p) {
    if (menu_at_ < menu_.size()) move_cursor_to(p, f_.menu_pos, menu_[menu_at_], VK_Z);
  }

  // One step of a shortest walk to the goal, worked out afresh from where the hero stands.
  void walk(TestPlatform& p) {
    std::vector<Facing> way = solve_stage(f_);
    if (way.empty()) return;
    if (way.size() == 1) stage_time_left.push_back(f_.time_left);  // this frame's move reaches the goal
    p.press(direction_key(way.front()));
  }

  void choose_command(TestPlatform& p) {
    if (battle_power < 0) {
      battle_power = f_.hero_power;
      plan = plan_battle(f_.hero_power, f_.boss_turn, f_.boss_life, f_.slept);
    }
    if (command_for_exchange_ != exchanges_seen()) {
      // A new exchange: the best command from where the battle stands now.
      BattlePlan now = plan_battle(f_.hero_power, f_.boss_turn, f_.boss_life, f_.slept);
      command_ = win_ && !now.commands.empty() ? now.commands.front() : 2;
      command_for_exchange_ = exchanges_seen();
    }
    move_cursor_to(p, f_.cmd_pos, command_, VK_Z);
  }

  // The flash under the cursor when the boss is about to use his mist dazzles him.
  void answer_boss(TestPlatform& p) { move_cursor_to(p, f_.cmd_pos, f_.boss_turn == 4 ? 2 : f_.cmd_pos, VK_Z); }

  size_t exchanges_seen() const {
    return static_cast<size_t>(std::count(modes.begin(), modes.end(), Mode::BattleTurn));
  }

  Tlm1_form& f_;
  std::vector<int> menu_;
  size_t menu_at_ = 0;
  bool win_;
  int command_ = 0;
  size_t command_for_exchange_ = 0;
  bool finger_up_ = false;
  size_t confirmed_at_ = 0;  // modes.size() when the last confirm was pressed
};

class FullGameTest : public GameTest {
 protected:
  // From the launcher's start button until `done`, through the program's own message loop.
  void play(Player& player, const std::function<bool()>& done) {
    play_from_launcher([&](TestPlatform& p) { player.poll(p); }, done);
  }
  bool seen(const std::vector<Mode>& modes, std::initializer_list<Mode> run) {
    return std::search(modes.begin(), modes.end(), run.begin(), run.end()) != modes.end();
  }
};

TEST_F(FullGameTest, FromTheLauncherThroughTheOpeningFiveStagesAndTheBossToTheCredits) {
  Player player(*form, {0, 1}, true);  // OPENING, then START
  bool saved_window = false, saved_ending = false;
  play(player, [&] {
    if (form->game_mode == Mode::BossMessageWait && !saved_window)
      save_frame("game_battle_window"), saved_window = true;
    if (form->game_mode == Mode::EndingWait && !saved_ending) save_frame("game_ending"), saved_ending = true;
    return saved_ending && form->game_mode == Mode::Title && form->Timer1.Enabled();
  });
  EXPECT_TRUE(seen(player.modes, {Mode::Title, Mode::OpeningChosen, Mode::Title, Mode::StartChosen,
                                  Mode::Maze}));  // the opening, back to the title, START
  ASSERT_EQ(player.stage_time_left.size(), 5u);
  EXPECT_EQ(player.battle_power, player.stage_time_left.back());
  ASSERT_GT(player.plan.power_left, 0) << "the fifth stage left too little power: " << player.battle_power;
  EXPECT_EQ(form->hero_power, player.plan.power_left);  // the game's own rules gave what the plan foretold
  EXPECT_TRUE(
      seen(player.modes, {Mode::HeroStrike, Mode::BeatenMessage, Mode::BeatenWait, Mode::BossFade, Mode::DefeatLines,
                          Mode::DefeatLinesWait, Mode::Ending, Mode::EndingWait, Mode::Title}));
  EXPECT_EQ(form->cont_stage, 0);
}

TEST_F(FullGameTest, LostBattleLetsContinueStartTheFifthStage) {
  Player player(*form, {1, 2}, false);  // START; after the lost battle, CONTINUE
  int lost_at = -1;
  play(player, [&] {
    if (lost_at < 0 && form->cont_stage == 5) lost_at = static_cast<int>(player.modes.size());
    return lost_at >= 0 && form->game_mode == Mode::Maze && form->Timer1.Enabled();
  });
  EXPECT_EQ(form->hero_power, 0);
  EXPECT_GT(form->boss_life, 0);
  EXPECT_EQ(form->stage_no, 5);
  EXPECT_EQ(form->time_left, 500);  // the fifth stage from its start, before its first frame
  EXPECT_EQ(form->hero_x, form->start_x);
  EXPECT_EQ(form->hero_y, form->start_y);
  EXPECT_TRUE(seen(player.modes, {Mode::BossMessage, Mode::BossMessageWait, Mode::Title, Mode::StartChosen,
                                  Mode::Maze}));  // game over after the boss's lines, CONTINUE
}

}  // namespace
