// The battle's numbers and lines: commands, the boss's cycle, the ends of the battle.
#include "battle/battle_lines.h"
#include "media/cp932.h"
#include "tests/battle/battle_test.h"

namespace {

// Each row plays one hero command and then one boss move, from boss_turn, with 400 power and 300
// life. For example, a punch at turn 0 costs 50 less its guard of 20, so 30. A guard's 40 leaves
// 10 lost. A kick has no guard, so it loses the full 50.
TEST_F(BattleTest, EachCommandAgainstCatPunchAndMist) {
  struct Case {
    Command command;
    int boss_turn;
    int boss_loses, hero_loses, boss_move;
    int line_x, hero_lines;
  } cases[] = {
      {Command::Punch, 0, 20, 30, 1, 0, 2},
      {Command::Punch, 4, 20, 80, 4, 0, 2},  // punch
      {Command::Kick, 0, 40, 50, 1, 30, 2},
      {Command::Kick, 4, 40, 100, 4, 30, 2},  // drop kick: line_x kept from the scene
      {Command::Flash, 0, 0, 30, 1, 0, 2},
      {Command::Flash, 4, 0, 0, 5, 0, 2},  // the flash dazzles instead of the mist
      {Command::Guard, 0, 0, 10, 1, 30, 1},
      {Command::Guard, 4, 0, 60, 4, 30, 1},  // guard
      {Command::Nap, 0, 100, 30, 1, 30, 5},
      {Command::Nap, 4, 100, 80, 4, 30, 5},  // the sleep trick, first time
      {Command::Punch, 3, 20, 0, 3, 0, 2},   // the boss's pause
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "command " << static_cast<int>(c.command) << " turn " << c.boss_turn);
    // Starting from 30 lets the rows show which commands keep line_x (the kick, guard and nap) and
    // which reset it to 0.
    form->line_x = 30;  // as the fifth stage's request scene leaves it
    start_battle(400, c.boss_turn);
    form->cmd_chosen = c.command;
    form->hero_act();
    EXPECT_EQ(form->boss_life, 300 - c.boss_loses);
    EXPECT_EQ(form->game_mode, Mode::HeroStrike);
    EXPECT_EQ(form->line_x, c.line_x);
    // A guard gives one line, a nap five, and every other command two.
    EXPECT_EQ(form->line_count, c.hero_lines);
    form->boss_act();
    EXPECT_EQ(form->hero_power, 400 - c.hero_loses);
    EXPECT_EQ(form->boss_move, c.boss_move);
    EXPECT_EQ(form->game_mode, Mode::BossStrike);
    EXPECT_EQ(form->line_x, 0);
    // The boss's turn wraps after five moves: from turn 4 the next is 0.
    EXPECT_EQ(form->boss_turn, (c.boss_turn + 1) % 5);
    // Only moves 1 and 4 report the hero's loss in msg_line[1]. The check covers "健は", which is 4
    // bytes as two double-byte characters, followed by the loss in full-width digits.
    if (c.boss_move == 1 || c.boss_move == 4) {
      std::string digits;
      Tlm1_form::zen_digits(c.hero_loses, digits);
      EXPECT_EQ(form->msg_line[1].substr(0, 4 + digits.size()), sj("健は") + digits);
    }
  }
}

TEST_F(BattleTest, DamageReportsKeepTheGamesOwnWording) {
  start_battle(400);
  form->cmd_chosen = Command::Punch;
  form->hero_act();
  std::string boss_report = sj("rezaは２０のダメージをくらった。");
  for (int i = 0; i < 18; ++i) boss_report += sj("　");
  EXPECT_EQ(form->msg_line[1], boss_report);
  EXPECT_EQ(form->msg_color[1], rgb(255, 255, 255));
  // After the hero's command the speaker line takes 健's cyan, as in the speaker table. After the
  // boss's move it turns red, the colour of レザ様.
  EXPECT_EQ(form->msg_color[0], rgb(0, 255, 255));
  form->boss_act();
  std::string hero_report = sj("健は３０のダメージをくらった。");
  for (int i = 0; i < 13; ++i) hero_report += sj("　");
  EXPECT_EQ(form->msg_line[1], hero_report);
  EXPECT_EQ(form->msg_color[0], rgb(255, 0, 0));
  EXPECT_EQ(form->line_y, 270 + 20);  // one empty line below where the hero's lines began
}

// A second nap in the same battle does no damage. Life stays at 200, and the second of its two
// lines is not_fooled, in red.
TEST_F(BattleTest, SleepTrickWorksOncePerBattle) {
  start_battle(400);
  form->cmd_chosen = Command::Nap;
  form->hero_act();
  form->hero_act();
  EXPECT_EQ(form->boss_life, 200);
  EXPECT_EQ(form->line_count, 2);
  EXPECT_EQ(form->msg_line[1], battle_line(BattleLine::not_fooled));
  EXPECT_EQ(form->msg_color[1], rgb(255, 0, 0));

  // Starting a new battle clears slept, so the first nap again deals 100.
  start_battle(400);  // a new battle allows it again
  form->hero_act();
  EXPECT_EQ(form->boss_life, 200);
  EXPECT_TRUE(form->slept);
}

// A confirm while the hero's lines wait makes the cursor's row the new command before the boss
// moves. Only row 2, the flash, turns the turn-4 mist (100 less the punch's guard of 20, so 80)
// into move 5, which costs nothing.
TEST_F(BattleTest, CursorAtTheConfirmAfterTheHerosLinesDecidesTheDazzle) {
  for (int cursor = 0; cursor < 5; ++cursor) {
    start_battle(400, 4);
    form->cmd_chosen = Command::Punch;
    form->hero_act();
    form->game_mode = Mode::HeroMessageWait;
    form->cmd_pos = cursor;
    confirm();
    EXPECT_EQ(form->cmd_chosen, static_cast<Command>(cursor));
    EXPECT_EQ(form->game_mode, Mode::BossStrike);
    EXPECT_EQ(form->boss_move, cursor == 2 ? 5 : 4) << cursor;
    EXPECT_EQ(form->hero_power, cursor == 2 ? 400 : 320) << cursor;
  }
}

// At 25 power, the turn-0 blow of 30 takes the hero to 0. The boss's move then ends on a third
// line, collapse, in cyan.
TEST_F(BattleTest, LastPowerLostEndsInGameOverAfterTheBossesLines) {
  start_battle(25, 0);
  form->line_x = 30;
  form->cmd_chosen = Command::Punch;
  form->hero_act();
  form->boss_act();
  EXPECT_EQ(form->hero_power, 0);
  ASSERT_EQ(form->line_count, 3);
  EXPECT_EQ(form->msg_line[2], battle_line(BattleLine::collapse));
  EXPECT_EQ(form->msg_color[2], rgb(0, 255, 255));

  // The boss's lines are revealed in full, then the game-over screen waits for a confirm.
  int frames_in_11 = 0;
  // Confirms the waiting boss lines and the title as soon as they appear, and counts the frames
  // spent revealing the boss's lines.
  platform.on_poll = [&](TestPlatform& p) {
    if (form->game_mode == Mode::BossMessage) ++frames_in_11;
    if (form->game_mode == Mode::BossMessageWait || form->game_mode == Mode::Title) p.press(VK_Z);
  };
  run_until([&] { return form->game_mode == Mode::Title && form->Timer1.Enabled(); });
  EXPECT_EQ(frames_in_11, 3 * 15);
  EXPECT_EQ(form->cont_stage, 5);
}

// Life set exactly to the command's damage lands on 0. The cry comes after the command's own
// lines: index 2 after a punch or kick, 5 after a nap's five lines.
TEST_F(BattleTest, BossAtExactlyZeroCriesAndTheShakeLeadsToTheWinningLines) {
  struct Case {
    Command command;
    int life_before, cry_line;
  } cases[] = {{Command::Punch, 20, 2}, {Command::Kick, 40, 2}, {Command::Nap, 100, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.command));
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
    // run_until returns the number of frames it ran. The shake lasts three frames, then the beaten
    // message starts.
    int shake_frames = run_until([&] { return form->game_mode != Mode::HeroStrike; });
    EXPECT_EQ(shake_frames, 3);
    EXPECT_EQ(form->game_mode, Mode::BeatenMessage);
  }
}

// A guard deals no damage, so one timer tick goes straight to the hero's message with no shake.
TEST_F(BattleTest, GuardLandsNoBlowSoTheBossIsNotShaken) {
  start_battle(400);
  form->cmd_chosen = Command::Guard;
  form->hero_act();
  form->Timer1Timer();
  EXPECT_EQ(form->game_mode, Mode::HeroMessage);
  EXPECT_EQ(form->shake_step, 0);
}

// Eight downward taps must stop at row 4, the last of five.
TEST_F(BattleTest, CursorStaysInRangeAndConfirmsElsewhereOnlyRecordIt) {
  start_battle(400);
  form->game_mode = Mode::HeroMessage;
  for (int i = 0; i < 8; ++i) {  // eight taps
    platform.repress(VK_DOWN);
    form->Input1.Update();
    form->battle_input();
  }
  EXPECT_EQ(form->cmd_pos, 4);
  platform.release_all();
  // In each of these modes a confirm leaves the mode as it is. It only records the cursor's row,
  // and with the cursor on row 4 that row is the nap.
  for (Mode mode : {Mode::HeroStrike, Mode::HeroMessage, Mode::BossStrike, Mode::BossMessage, Mode::BeatenMessage,
                    Mode::BossFade, Mode::DefeatLines, Mode::Ending}) {
    form->game_mode = mode;
    form->cmd_chosen = Command::Punch;
    confirm();
    EXPECT_EQ(form->game_mode, mode);
    EXPECT_EQ(form->cmd_chosen, Command::Nap) << static_cast<int>(mode);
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
  std::vector<Mode> modes{form->game_mode};
  int exchanges = 0;
  platform.on_poll = [&](TestPlatform& p) {
    p.release_all();
    const Mode m = form->game_mode;
    if (m == Mode::BattleTurn && exchanges < 6) p.press(VK_Z);
    if (m == Mode::HeroMessageWait || m == Mode::BossMessageWait) p.press(VK_Z);
  };
  run_until([&] {
    if (form->game_mode != modes.back()) {
      modes.push_back(form->game_mode);
      if (form->game_mode == Mode::BattleTurn) ++exchanges;
      // Saves a picture of the message window the first time the boss's lines wait, during the
      // first exchange.
      if (form->game_mode == Mode::BossMessageWait && exchanges == 0) save_frame("battle_messages");
    }
    return exchanges == 6;
  });
  const std::vector<Mode> one = {Mode::BattleTurn, Mode::HeroStrike,  Mode::HeroMessage,    Mode::HeroMessageWait,
                                 Mode::BossStrike, Mode::BossMessage, Mode::BossMessageWait};
  // The recorded modes must repeat the seven-mode exchange in order. The last entry, the sixth
  // exchange's BattleTurn, is left out of the loop.
  for (size_t i = 0; i < modes.size() - 1; ++i) EXPECT_EQ(modes[i], one[i % one.size()]) << i;
  // Six punches: five boss moves of a cycle and the first of the next.
  EXPECT_EQ(form->boss_life, 300 - 6 * 20);
  // Turns 0 to 2 cost 50 − 20 = 30 each. Turn 3 is the pause and costs 0. Turn 4's mist costs 100
  // − 20 = 80, and the next turn 0 costs another 30.
  EXPECT_EQ(form->hero_power, 400 - (30 + 30 + 30 + 0 + 80 + 30));
  // Six boss moves from turn 0 give 6 mod 5 = 1.
  EXPECT_EQ(form->boss_turn, 1);
  EXPECT_EQ(form->cmd_pos, 0);
}

// With 20 life left, the first punch wins. Confirms are pressed only in the modes that wait, so
// the rest of the ending runs on the timer.
TEST_F(BattleTest, WinningRunsThroughTheFadeIntoTheEnding) {
  start_battle(400);
  form->boss_life = 20;
  std::vector<Mode> modes{form->game_mode};
  platform.on_poll = [&](TestPlatform& p) {
    p.release_all();
    const Mode m = form->game_mode;
    if (m == Mode::BattleTurn || m == Mode::BeatenWait || m == Mode::DefeatLinesWait) p.press(VK_Z);
  };
  run_until([&] {
    if (form->game_mode != modes.back()) modes.push_back(form->game_mode);
    return form->game_mode == Mode::Ending;
  });
  EXPECT_EQ(modes, (std::vector<Mode>{Mode::BattleTurn, Mode::HeroStrike, Mode::BeatenMessage, Mode::BeatenWait,
                                      Mode::BossFade, Mode::DefeatLines, Mode::DefeatLinesWait, Mode::Ending}));
  EXPECT_EQ(form->fade_alpha, -10);
  EXPECT_EQ(form->bgm_no, 4);  // the ending's music after the defeat music
}

}  // namespace
