// Plays the game on the test platform the way a player would and keeps five presented frames
// for the README: the launcher, the title, a story scene, a maze and the battle. Everything
// on them comes from the game's own routines through its own message loop.
//   shoot OUT_DIR      (run from the repository root: the game reads pic/, map/, bgm/)
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/message_loop.h"
#include "media/test/test_platform.h"
#include "tests/support/maze_solver.h"

namespace {

// Where the pictures are taken: the request scene of this stage, the maze of this stage after
// this many steps, the battle after the first exchange.
constexpr int kSceneStage = 1;
constexpr int kMazeStage = 4;
constexpr int kMazeSteps = 40;

class Shooter {
 public:
  Shooter(Tlm1_form& form, TestPlatform& platform, std::string out) : f_(form), p_(platform), out_(std::move(out)) {}

  void save(const std::string& name) {
    save_ppm(out_ + "/" + name + ".ppm", p_.frame.data(), p_.frame_w, p_.frame_h);
    taken_.insert(name);
    std::printf("screenshots: %s (%dx%d)\n", name.c_str(), p_.frame_w, p_.frame_h);
  }
  bool taken(const std::string& name) const { return taken_.count(name) != 0; }
  bool done() const { return taken("battle"); }

  // Called on every keyboard read: decides the keys, and keeps the frame last presented when
  // it is the one wanted.
  void poll(TestPlatform& p) {
    p.release_all();
    const bool new_frame = p.presents != seen_presents_;
    seen_presents_ = p.presents;
    reads_without_frame_ = new_frame ? 0 : reads_without_frame_ + 1;
    if (f_.game_mode != mode_) frames_in_mode_ = 0;
    mode_ = f_.game_mode;
    if (new_frame) ++frames_in_mode_;

    if (f_.game_mode == Mode::Maze && !best_frame_.empty() && !taken("scene")) {  // the scene is over
      std::swap(p.frame, best_frame_);
      save("scene");
      std::swap(p.frame, best_frame_);
    }
    if (!f_.Timer1.Enabled()) return in_scene(p);
    switch (f_.game_mode) {
      case Mode::Title: title(p); break;
      case Mode::Maze: maze(p); break;
      case Mode::BattleTurn: p.press(VK_Z); break;  // the first command, a punch
      case Mode::HeroMessageWait: p.press(VK_Z); break;
      case Mode::BossMessageWait:
        if (frames_in_mode_ >= 2 && !taken("battle")) save("battle");
        break;
      default: break;
    }
  }

 private:
  // Inside a story scene or a stage screen: the blocks of the chosen request are read at the
  // reveal's own pace, the rest is hurried. A block is complete when the game reads the keys
  // again and again without presenting: it waits for the confirm.
  void in_scene(TestPlatform& p) {
    const bool chosen_scene = f_.game_mode == Mode::StartChosen && f_.stage_no == kSceneStage && !taken("scene");
    if (!chosen_scene) {
      p.press(VK_Z);
      p.press(VK_X);
      return;
    }
    if (reads_without_frame_ < 2000) return;
    // The fullest block of the scene is the picture: the one that leaves the most lines.
    if (f_.line_y > best_line_y_) {
      best_line_y_ = f_.line_y;
      best_frame_ = p.frame;
    }
    p.press(VK_Z);
  }

  void title(TestPlatform& p) {
    if (f_.menu_pos < 1) {
      p.press(VK_DOWN);  // START
      return;
    }
    if (!taken("title")) {
      if (frames_in_mode_ >= 3) save("title");
      return;
    }
    p.press(VK_Z);
  }

  void maze(TestPlatform& p) {
    if (f_.stage_no == kMazeStage && !taken("maze") && ++maze_steps_ > kMazeSteps) save("maze");
    std::vector<Facing> way = solve_stage(f_);
    if (!way.empty()) p.press(direction_key(way.front()));
  }

  Tlm1_form& f_;
  TestPlatform& p_;
  std::string out_;
  std::set<std::string> taken_;
  int seen_presents_ = 0, reads_without_frame_ = 0;
  std::optional<Mode> mode_;
  int frames_in_mode_ = 0;
  int maze_steps_ = 0;
  int best_line_y_ = -1;
  std::vector<uint16_t> best_frame_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR (from the repository root)\n", argv[0]);
    return 2;
  }
  TestPlatform platform;
  Tlm1_form form(platform);
  Shooter shooter(form, platform, argv[1]);
  try {
    MessageLoop loop(form);
    loop.start();
    shooter.save("launcher");
    platform.on_poll = [&](TestPlatform& p) { shooter.poll(p); };
    form.cfg_end_btClick();  // 起動
    while (!shooter.done() && platform.messages.empty())
      if (!loop.run_once()) break;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "screenshots: %s\n", e.what());
    return 1;
  }
  for (const std::string& m : platform.messages) std::fprintf(stderr, "screenshots: the game said %s\n", m.c_str());
  if (!shooter.done()) {
    std::fprintf(stderr, "screenshots: the game ended before the battle\n");
    return 1;
  }
  return platform.messages.empty() ? 0 : 1;
}
