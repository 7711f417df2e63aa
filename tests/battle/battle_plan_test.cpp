// The searched battle plan, played through the game's own battle routines.
#include "tests/battle/battle_plan.h"
#include "tests/battle/battle_test.h"

namespace {

// Plays commands through hero_act and boss_act as the confirms would, the cursor on the
// flash at the boss's fifth move; returns the power left, or -1 if the boss still stands.
int replay(Tlm1_form& f, const std::vector<int>& commands) {
  for (int c : commands) {
    f.cmd_chosen = static_cast<Command>(c);  // the plan holds cursor rows
    f.hero_act();
    if (f.boss_life == 0) return f.hero_power;
    if (f.boss_turn == 4) f.cmd_chosen = Command::Flash;
    f.boss_act();
    if (f.hero_power == 0) return -1;
  }
  return -1;
}

TEST_F(BattleTest, SearchedPlanWinsAsPredictedAndBeatsPlainStrategies) {
  struct Case {
    int power, turn;
  } cases[] = {{480, 0}, {300, 0}, {250, 3}, {400, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.power << " at turn " << c.turn);
    BattlePlan plan = plan_battle(c.power, c.turn);
    ASSERT_GT(plan.power_left, 0);
    start_battle(c.power, c.turn);
    EXPECT_EQ(replay(*form, plan.commands), plan.power_left);

    std::vector<int> sleep_then_punches{4};  // the game's own hint: one nap, ten punches
    sleep_then_punches.resize(11, 0);
    start_battle(c.power, c.turn);
    EXPECT_GE(plan.power_left, replay(*form, sleep_then_punches));
  }
}

TEST(BattlePlan, TooLittlePowerCannotWin) {
  EXPECT_EQ(plan_battle(30, 0).power_left, -1);
  EXPECT_GT(plan_battle(200, 3).power_left, 0);
}

}  // namespace
