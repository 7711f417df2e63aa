#include "tests/support/fixture.h"

#include <filesystem>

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
