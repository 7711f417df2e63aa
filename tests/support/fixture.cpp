/*
 * Builds a fresh form on the test platform before each test and gives the frame helpers.
 * save_frame writes a PPM under build-test/frames, and expect_golden turns compare_golden's text
 * into a failure. play_from_launcher runs the program's own message loop one message at a time
 * until the caller's condition holds.
 */
#include "tests/support/fixture.h"

#include <filesystem>

#include "app/message_loop.h"
#include "tests/support/golden.h"

void GameTest::SetUp() {
  form = std::make_unique<Tlm1_form>(platform);
  form->FormCreate();
  form->Screen1.Initialize();
  form->surface_open = true;
}

void GameTest::save_frame(const std::string& name) {
  std::filesystem::create_directories("build-test/frames");
  save_ppm("build-test/frames/" + name + ".ppm", form->surf().pixels(), form->surf().Width(), form->surf().Height());
}

void GameTest::expect_golden(const std::string& name) {
  const std::string failure = compare_golden(form->surf().pixels(), form->surf().Width(), form->surf().Height(), name);
  EXPECT_TRUE(failure.empty()) << failure;
}

void GameTest::play_from_launcher(std::function<void(TestPlatform&)> driver, const std::function<bool()>& done) {
  platform.on_poll = std::move(driver);
  MessageLoop loop(*form);
  loop.start();
  form->cfg_end_btClick();  // 起動
  while (!done()) {
    // An ASSERT here returns only from this helper, so the calling test carries on after the
    // failure is recorded.
    ASSERT_TRUE(loop.run_once()) << "the game closed";
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
  }
}
