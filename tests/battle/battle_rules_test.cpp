// The battle's numbers and lines: commands, the boss's cycle, the ends of the battle.
#include "battle/battle_lines.h"
#include "media/cp932.h"
#include "tests/battle/battle_test.h"

namespace {

TEST_F(BattleTest, EachCommandAgainstCatPunchAndMist) {
  struct Case {
    int command, boss_turn;
    int boss_loses, hero_loses, boss_move;
    int line_x, hero_lines;
  } cases[] = {
      {0, 0, 20, 30, 1, 0, 2},   {0, 4, 20, 80, 4, 0, 2},     // punch
      {1, 0, 40, 50, 1, 30, 2},  {1, 4, 40, 100, 4, 30, 2},   // drop kick: line_x kept from the scene
      {2, 0, 0, 30, 1, 0, 2},    {2, 4, 0, 0, 5, 0, 2},       // the flash dazzles instead of the mist
      {3, 0, 0, 10, 1, 30, 1},   {3, 4, 0, 60, 4, 30, 1},     // guard
      {4, 0, 100, 30, 1, 30, 5}, {4, 4, 100, 80, 4, 30, 5},   // the sleep trick, first time
      {0, 3, 20, 0, 3, 0, 2},                                 // the boss's pause
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "command " << c.command << " turn " << c.boss_turn);
    form->line_x = 30;  // as the fifth stage's request scene leaves it
    start_battle(400, c.boss_turn);
    form->cmd_chosen = c.command;
    form->hero_act();
    EXPECT_EQ(form->boss_life, 300 - c.boss_loses);
    EXPECT_EQ(form->game_mode, 6);
    EXPECT_EQ(form->line_x, c.line_x);
    EXPECT_EQ(form->line_count, c.hero_lines);
    form->boss_act();
    EXPECT_EQ(form->hero_power, 400 - c.hero_loses);
    EXPECT_EQ(form->boss_move, c.boss_move);
    EXPECT_EQ(form->game_mode, 10);
    EXPECT_EQ(form->line_x, 0);
    EXPECT_EQ(form->boss_turn, (c.boss_turn + 1) % 5);
    if (c.boss_move == 1 || c.boss_move == 4) {
      std::string digits;
      Tlm1_form::zen_digits(c.hero_loses, digits);
      EXPECT_EQ(form->msg_line[1].substr(0, 4 + digits.size()), sj("健は") + digits);
    }
  }
}

TEST_F(BattleTest, DamageReportsKeepTheGamesOwnWording) {
  start_battle(400);
  form->cmd_chosen = 0;
  form->hero_act();
  std::string boss_report = sj("rezaは２０のダメージをくらった。");
  for (int i = 0; i < 18; ++i) boss_report += sj("　");
  EXPECT_EQ(form->msg_line[1], boss_report);
  EXPECT_EQ(form->msg_color[1], rgb(255, 255, 255));
  EXPECT_EQ(form->msg_color[0], rgb(0, 255, 255));
  form->boss_act();
  std::string hero_report = sj("健は３０のダメージをくらった。");
  for (int i = 0; i < 13; ++i) hero_report += sj("　");
  EXPECT_EQ(form->msg_line[1], hero_report);
  EXPECT_EQ(form->msg_color[0], rgb(255, 0, 0));
  EXPECT_EQ(form->line_y, 270 + 20);  // one empty line below where the hero's lines began
}

TEST_F(BattleTest, SleepTrickWorksOncePerBattle) {
  start_battle(400);
  form->cmd_chosen = 4;
  form->hero_act();
  form->hero_act();
  EXPECT_EQ(form->boss_life, 200);
  EXPECT_EQ(form->line_count, 2);
  EXPECT_EQ(form->msg_line[1], battle_line(BattleLine::not_fooled));
  EXPECT_EQ(form->msg_color[1], rgb(255, 0, 0));

  start_battle(400);  // a new battle allows it again
  form->hero_act();
  EXPECT_EQ(form->boss_life, 200);
  EXPECT_TRUE(form->slept);
}

TEST_F(BattleTest, CursorAtTheConfirmAfterTheHerosLinesDecidesTheDazzle) {
  for (int cursor = 0; cursor < 5; ++cursor) {
    start_battle(400, 4);
    form->cmd_chosen = 0;
    form->hero_act();
    form->game_mode = 9;
    form->cmd_pos = cursor;
    confirm();
    EXPECT_EQ(form->cmd_chosen, cursor);
    EXPECT_EQ(form->game_mode, 10);
    EXPECT_EQ(form->boss_move, cursor == 2 ? 5 : 4) << cursor;
    EXPECT_EQ(form->hero_power, cursor == 2 ? 400 : 320) << cursor;
  }
}

TEST_F(BattleTest, LastPowerLostEndsInGameOverAfterTheBossesLines) {
  start_battle(25, 0);
  form->line_x = 30;
  form->cmd_chosen = 0;
  form->hero_act();
  form->boss_act();
  EXPECT_EQ(form->hero_power, 0);
  ASSERT_EQ(form->line_count, 3);
  EXPECT_EQ(form->msg_line[2], battle_line(BattleLine::collapse));
  EXPECT_EQ(form->msg_color[2], rgb(0, 255, 255));

  // The boss's lines are revealed in full, then the game-over screen waits for a confirm.
  int frames_in_11 = 0;
  platform.on_poll = [&](TestPlatform& p) {
    if (form->game_mode == 11) ++frames_in_11;
    if (form->game_mode == 13 || form->game_mode == 0) p.press(VK_Z);
  };
  run_until([&] { return form->game_mode == 0 && form->Timer1.Enabled(); });
  EXPECT_EQ(frames_in_11, 3 * 15);
  EXPECT_EQ(form->cont_stage, 5);
}

TEST_F(BattleTest, BossAtExactlyZeroCriesAndTheShakeLeadsToTheWinningLines) {
  struct Case {
    int command, life_before, cry_line;
  } cases[] = {{0, 20, 2}, {1, 40, 2}, {4, 100, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    start_battle(400);
    form->boss_life = c.life_before;
    form->line_x = 30;
    form->cmd_chosen = c.command;
    form->hero_act();
    EXPECT_EQ(form->boss_life, 0);
    EXPECT_EQ(form->line_x, 0);
    ASSERT_EQ(form->line_count, c.cry_line + 1);
    EXPECT_EQ(form->msg_line[c.cry_line], battle_line(BattleLine::defeat_cry));
    EXPECT_EQ(form->msg_color[c.cry_line], rgb(255, 0, 0));
    int shake_frames = run_until([&] { return form->game_mode != 6; });
    EXPECT_EQ(shake_frames, 3);
    EXPECT_EQ(form->game_mode, 20);
  }
}

TEST_F(BattleTest, GuardLandsNoBlowSoTheBossIsNotShaken) {
  start_battle(400);
  form->cmd_chosen = 3;
  form->hero_act();
  form->Timer1Timer();
  EXPECT_EQ(form->game_mode, 7);
  EXPECT_EQ(form->shake_step, 0);
}

TEST_F(BattleTest, CursorStaysInRangeAndConfirmsElsewhereOnlyRecordIt) {
  start_battle(400);
  form->game_mode = 7;
  for (int i = 0; i < 8; ++i) {  // eight taps
    platform.repress(VK_DOWN);
    form->Input1.Update();
    form->battle_input();
  }
  EXPECT_EQ(form->cmd_pos, 4);
  platform.release_all();
  for (int mode : {6, 7, 10, 11, 20, 22, 23, 25}) {
    form->game_mode = mode;
    form->cmd_chosen = 0;
    confirm();
    EXPECT_EQ(form->game_mode, mode);
    EXPECT_EQ(form->cmd_chosen, 4) << mode;
  }
  for (int i = 0; i < 8; ++i) {
    platform.repress(VK_UP);
    form->Input1.Update();
    form->battle_input();
  }
  EXPECT_EQ(form->cmd_pos, 0);
}

TEST_F(BattleTest, AnExchangeRunsThroughItsModesAndTheCycleCarriesOn) {
  start_battle(400, 0);
  std::vector<int> modes{form->game_mode};
  int exchanges = 0;
  platform.on_poll = [&](TestPlatform& p) {
    p.release_all();
    int m = form->game_mode;
    if (m == 5 && exchanges < 6) p.press(VK_Z);
    if (m == 9 || m == 13) p.press(VK_Z);
  };
  run_until([&] {
    if (form->game_mode != modes.back()) {
      modes.push_back(form->game_mode);
      if (form->game_mode == 5) ++exchanges;
      if (form->game_mode == 13 && exchanges == 0) save_frame("battle_messages");
    }
    return exchanges == 6;
  });
  std::vector<int> one = {5, 6, 7, 9, 10, 11, 13};
  for (size_t i = 0; i < modes.size() - 1; ++i) EXPECT_EQ(modes[i], one[i % one.size()]) << i;
  // Six punches: five boss moves of a cycle and the first of the next.
  EXPECT_EQ(form->boss_life, 300 - 6 * 20);
  EXPECT_EQ(form->hero_power, 400 - (30 + 30 + 30 + 0 + 80 + 30));
  EXPECT_EQ(form->boss_turn, 1);
  EXPECT_EQ(form->cmd_pos, 0);
}

TEST_F(BattleTest, WinningRunsThroughTheFadeIntoTheEnding) {
  start_battle(400);
  form->boss_life = 20;
  std::vector<int> modes{form->game_mode};
  platform.on_poll = [&](TestPlatform& p) {
    p.release_all();
    int m = form->game_mode;
    if (m == 5 || m == 21 || m == 24) p.press(VK_Z);
  };
  run_until([&] {
    if (form->game_mode != modes.back()) modes.push_back(form->game_mode);
    return form->game_mode == 25;
  });
  EXPECT_EQ(modes, (std::vector<int>{5, 6, 20, 21, 22, 23, 24, 25}));
  EXPECT_EQ(form->fade_alpha, -10);
  EXPECT_EQ(form->bgm_no, 4);  // the ending's music after the defeat music
}

}  // namespace
