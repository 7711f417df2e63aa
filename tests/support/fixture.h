#pragma once
// A fresh form on the test platform, its pictures loaded from the repository's pic/, and the
// play surface open as after the start button (without the title's music and pause).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/form.h"
#include "media/test/test_platform.h"
#include "media/types.h"

// A failed check of a mode or a command says its number, as the game's tables give it.
inline void PrintTo(Mode m, std::ostream* os) { *os << "Mode " << static_cast<int32_t>(m); }
inline void PrintTo(Command c, std::ostream* os) { *os << "Command " << static_cast<int32_t>(c); }
inline void PrintTo(Facing f, std::ostream* os) { *os << "Facing " << static_cast<int32_t>(f); }

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // The surface pixel at (x, y) as a 24-bit colour (low bits of each channel zero).
  TColor pixel(int x, int y) { return rgb565_to_color(form->surf().pixel(x, y)); }
  // The 16-bit value a colour becomes on the surface.
  static uint16_t px(TColor c) { return color_to_565(c); }
  // Writes the surface to build dir's frames/NAME.ppm for looking at by hand.
  void save_frame(const std::string& name);
  // The whole frame equals the golden frame tests/golden/NAME.png (tests/support/golden.h).
  void expect_golden(const std::string& name);
  // Plays from the launcher's start button through the program's own message loop until
  // `done`, `driver` pressing the keys; fails when the game closes or shows a message.
  void play_from_launcher(std::function<void(TestPlatform&)> driver, const std::function<bool()>& done);

  TestPlatform platform;
  std::unique_ptr<Tlm1_form> form;
};
