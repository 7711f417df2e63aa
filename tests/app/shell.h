#pragma once
// The program as it starts: a fresh form on the test platform, its message loop, the
// launcher showing. Events go through the loop as the window would deliver them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/form.h"
#include "app/message_loop.h"
#include "media/test/test_platform.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { boot(); }

 public:  // for the tables of player actions
  // The program's start; `play` as with --play.
  void boot(bool play = false) {
    form = std::make_unique<Tlm1_form>(platform);
    loop = std::make_unique<MessageLoop>(*form);
    loop->start(play);
  }

  // Queues events and lets the loop take them in one pass; false once the form closes.
  bool send(std::initializer_list<PlatformEvent> evs) {
    for (const PlatformEvent& ev : evs) platform.events.push_back(ev);
    return loop->run_once();
  }
  bool click(const std::string& control) {
    TRect r = form->launcher.bounds(form->launcher.index_of(control));
    int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    return send({{PlatformEvent::MouseDown, 0, false, x, y}, {PlatformEvent::MouseUp, 0, false, x, y}});
  }
  bool key(int vk, bool shift = false) { return send({{PlatformEvent::KeyDown, vk, shift}}); }
  std::string focused() { return form->launcher.controls[form->launcher.focus].name; }

  TestPlatform platform;
  std::unique_ptr<Tlm1_form> form;
  std::unique_ptr<MessageLoop> loop;
};
