// The boss fought by a player who knows what each command does but not the cursor trick:
// the cursor stays on the command that was chosen, so only the flash itself, chosen before
// the boss's mist, dazzles him. Played through the battle's own frames and keys.
#include "tests/battle/battle_plan.h"
#include "tests/battle/battle_test.h"

namespace {

class PlainBattleTest : public BattleTest {
 protected:
  // Frame steps with the keys a player presses: the cursor walked to the command one press
  // at a time, every confirm given where the cursor already is. The power left at the win,
  // or -1 when the hero falls.
  int fight(const std::function<int()>& choose) {
    int target = -1;
    platform.tick_per_call = 4;  // the clock moves on faster between the battle's 80 ms ticks
    for (int frame = 0; frame < 200000; ++frame) {
      platform.release_all();
      switch (form->game_mode) {
        case Mode::BattleTurn:
          if (target < 0) target = choose();
          if (form->cmd_pos < target)
            platform.press(VK_DOWN);
          else if (form->cmd_pos > target)
            platform.press(VK_UP);
          else
            platform.press(VK_Z);
          break;
        case Mode::HeroMessageWait:
        case Mode::BossMessageWait:
          target = -1;
          platform.press(VK_Z);
          break;
        case Mode::BeatenMessage: return form->hero_power;
        default: break;
      }
      if (!form->Timer1.Enabled()) return -1;  // the game-over screen has stopped the battle
      form->Timer1Timer();
    }
    ADD_FAILURE() << "the battle never ended";
    return -1;
  }
};

TEST_F(PlainBattleTest, KnowingTheCommandsWinsFromTwoHundredPowerWithoutTheCursorTrick) {
  for (int turn = 0; turn < 5; ++turn) {  // a later battle of the same run starts mid-cycle
    SCOPED_TRACE(testing::Message() << "the boss's cycle at " << turn);
    start_battle(200, turn);
    const int left = fight([this] { return plain_command(form->boss_turn, form->slept); });
    EXPECT_GE(left, 30) << "a margin for a slip or two";
    EXPECT_EQ(form->boss_life, 0);
    // The best play without the trick does better still; with it, better again.
    const BattlePlan best = plan_battle(200, turn, 300, false, false);
    EXPECT_GE(best.power_left, 60);
    EXPECT_GE(best.power_left, left);
    start_battle(200, turn);
    size_t next = 0;
    EXPECT_EQ(fight([&] { return best.commands.at(next++); }), best.power_left);
    EXPECT_GT(plan_battle(200, turn).power_left, best.power_left);
  }
}

}  // namespace
