#pragma once
// The numbers that drive the game, by name. Their values are the original's and stay so: a
// mode is one 32-bit integer, and the tests and the playthroughs read the same numbers.
#include <cstdint>

// What the screen is doing; the frame step runs the routines of the current mode.
enum class Mode : int32_t {
  Title = 0,             // the title menu, the cursor moving at the title's pace
  Maze = 1,              // walking a stage against its clock
  StartChosen = 2,       // START or CONTINUE chosen: the request scene follows
  OpeningChosen = 3,     // OPENING chosen: the opening scene follows
  EndChosen = 4,         // END chosen: the program closes
  BattleTurn = 5,        // the boss bobs, the cursor waits for the hero's command
  HeroStrike = 6,        // the boss shaken by the hero's blow
  HeroMessage = 7,       // the hero's lines typed into the message window
  HeroMessageWait = 9,   // the hero's lines shown, waiting for a confirm
  BossStrike = 10,       // the boss's move: the mist grows for the mist attack
  BossMessage = 11,      // the boss's lines typed into the message window
  BossMessageWait = 13,  // the boss's lines shown, waiting for a confirm
  BeatenMessage = 20,    // the lines that tell the boss is beaten
  BeatenWait = 21,       // those lines shown, waiting for a confirm
  BossFade = 22,         // the boss fading out to the defeat music
  DefeatLines = 23,      // the boss's parting lines, piece by piece
  DefeatLinesWait = 24,  // his parting lines shown, waiting for a confirm
  Ending = 25,           // the ending's text over the fading boss
  EndingWait = 28,       // the ending shown, waiting for a confirm to go back to the title
};

// The battle's commands, in the order of the panel (the cursor's row).
enum class Command : int32_t {
  Punch = 0,  // 20 damage; the boss's answer lessened by 20
  Kick = 1,   // 40 damage; the boss's answer in full
  Flash = 2,  // no damage; under the cursor when the mist comes, it dazzles the boss
  Guard = 3,  // no damage; the boss's answer lessened by 40
  Nap = 4,    // the feigned sleep: 100 damage once, nothing after
};

// Which way the hero faces, as on the numeric pad.
enum class Facing : int32_t {
  Down = 2,
  Left = 4,
  Right = 6,
  Up = 8,
};
