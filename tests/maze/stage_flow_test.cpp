// The stage start, clear and game-over screens and the chains they run.
#include "app/message_loop.h"
#include "media/errors.h"
#include "tests/maze/maze_helpers.h"

namespace {

bool has_colour(Tlm1_form& f, TColor c, int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (f.surf().pixel(x, y) == color_to_565(c)) return true;
  return false;
}

class StageFlowTest : public GameTest {
 protected:
  // A maze of stage 1 with the hero one step below its goal at (1, 0).
  void hero_below_the_goal() {
    put_map(*form, {{1, 9, 1}, {1, 0, 1}});
    form->stage_no = 1;
    form->floor_a = 0;
    form->floor_b = 100;
    form->goal_x = 1;
    form->goal_y = 0;
    form->hero_x = 1;
    form->hero_y = 1;
    form->game_mode = Mode::Maze;
    form->time_left = 50;
  }
};

TEST_F(StageFlowTest, StartScreenShowsOnBlackAndTheMusicWaitsForTheConfirm) {
  form->stage_no = 2;
  form->bgm_no = 3;  // the request scene's music
  form->surf().Fill(px(rgb(0, 0, 255)));
  const size_t opened = platform.sound.music_opened.size();
  bool checked = false;
  platform.on_poll = [&](TestPlatform& p) {
    if (checked) {
      p.repress(VK_Z);  // PUSH START takes a press made while it shows
      return;
    }
    checked = true;
    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_EQ(form->game_mode, Mode::Maze);
    EXPECT_EQ(form->bgm_no, 3);
    EXPECT_EQ(platform.sound.music_opened.size(), opened);  // the music before goes on
    EXPECT_EQ(form->time_left, 220);
    EXPECT_TRUE(has_colour(*form, rgb(0, 255, 255), 120, 100, 640, 170));  // the stage's title
    EXPECT_TRUE(has_colour(*form, rgb(255, 0, 0), 100, 200, 640, 270));    // PUSH START
    EXPECT_TRUE(is_black(*form, 0, 0, 100, 100));
    EXPECT_TRUE(is_black(*form, 0, 300, 640, 180));
    save_frame("maze_start_screen");
  };
  form->stage_start();
  EXPECT_TRUE(checked);
  EXPECT_EQ(form->bgm_no, 0);
  ASSERT_EQ(platform.sound.music_opened.size(), opened + 1);
  EXPECT_EQ(platform.sound.music_opened.back().path, "bgm/lmz_m1s.mid");
  EXPECT_TRUE(form->Timer1.Enabled());

  // Begun again (as from CONTINUE) the stage is loaded afresh and everything is reset.
  const int w = form->map_w, h = form->map_h;
  form->hero_x = form->hero_y = 1;
  form->hero_dir = Facing::Left;
  form->time_left = 5;
  form->map_cell[0][0] = 99;
  platform.on_poll = [](TestPlatform& p) { p.repress(VK_Z); };
  form->stage_start();
  EXPECT_EQ(form->hero_x, 14);
  EXPECT_EQ(form->hero_y, 14);
  EXPECT_EQ(form->max_x, w - 1);
  EXPECT_EQ(form->max_y, h - 1);
  EXPECT_EQ(form->hero_dir, Facing::Down);
  EXPECT_EQ(form->time_left, 220);
  EXPECT_NE(form->map_cell[0][0], 99);
}

TEST_F(StageFlowTest, GameOverRemembersTheLostStageForContinue) {
  struct Case {
    int stage, cont;
  } cases[] = {{3, 3}, {1, 1}, {6, 5}, {5, 5}};  // 6: a lost battle
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    form->stage_no = c.stage;
    form->surf().Fill(px(rgb(0, 0, 255)));  // the last picture
    bool checked = false;
    platform.on_poll = [&](TestPlatform& p) {
      if (!checked && !form->Timer1.Enabled()) {
        checked = true;
        EXPECT_EQ(form->bgm_no, 2);
        ASSERT_FALSE(platform.sound.music_opened.empty());
        EXPECT_EQ(platform.sound.music_opened.back().path, "bgm/lmz_tos.mid");
        EXPECT_TRUE(has_colour(*form, rgb(255, 0, 0), 100, 100, 640, 170));
        EXPECT_EQ(form->surf().pixel(5, 5), px(rgb(0, 0, 255)));  // drawn over, not cleared
      }
      p.repress(VK_Z);
    };
    form->game_over();
    EXPECT_TRUE(checked);
    EXPECT_EQ(form->cont_stage, c.cont);
    EXPECT_EQ(form->game_mode, Mode::Title);
    EXPECT_EQ(form->stage_no, 1);
    EXPECT_TRUE(form->Timer1.Enabled());
  }
}

TEST_F(StageFlowTest, ClearLeadsThroughTheNextRequestToTheNextStart) {
  hero_below_the_goal();
  form->maze_draw();
  form->canvas().Release();
  platform.press(VK_UP);
  form->Input1.Update();
  std::vector<int> music;  // bgm_no as each confirm wait finds it
  bool clear_checked = false;
  platform.on_poll = [&](TestPlatform& p) {
    if (music.empty() || music.back() != form->bgm_no) music.push_back(form->bgm_no);
    if (!clear_checked && form->bgm_no == 1) {
      clear_checked = true;
      EXPECT_FALSE(form->Timer1.Enabled());
      ASSERT_FALSE(platform.sound.music_opened.empty());
      EXPECT_EQ(platform.sound.music_opened.back().path, "bgm/lmz_cls.mid");
      EXPECT_TRUE(has_colour(*form, rgb(255, 0, 0), 140, 100, 640, 170));
      EXPECT_TRUE(shows_tile(*form, 188, 138 + 6 * 32, 36));  // the maze picture stays under the text
    }
    p.repress(VK_Z);
    p.press(VK_E);  // E+F: the request's dialogue is skipped
    p.press(VK_F);
  };
  form->maze_move();
  EXPECT_TRUE(clear_checked);
  EXPECT_EQ(music.front(), 1);
  EXPECT_EQ(form->stage_no, 2);
  EXPECT_EQ(form->game_mode, Mode::Maze);
  EXPECT_EQ(form->time_left, 220);
  EXPECT_EQ(form->bgm_no, 0);
  EXPECT_TRUE(form->Timer1.Enabled());
}

TEST_F(StageFlowTest, ClearingTheFifthStageLeadsToTheBattleAndTheMazeFrameEndsThere) {
  hero_below_the_goal();
  form->stage_no = 5;
  form->time_left = 260;
  platform.on_poll = [](TestPlatform& p) {
    p.press(VK_UP);
    p.press(VK_Z);
    p.press(VK_X);
  };
  form->Timer1Timer();
  EXPECT_EQ(form->stage_no, 6);
  EXPECT_EQ(form->game_mode, Mode::BattleTurn);
  EXPECT_EQ(form->time_left, 260);  // no time step ran after the battle had begun
  EXPECT_EQ(form->hero_power, 260);
  EXPECT_TRUE(form->Timer1.Enabled());
}

TEST_F(StageFlowTest, WithoutASurfaceTheScreensStopBeforeDrawingOrWaiting) {
  form->stage_no = 3;
  form->time_left = 7;
  form->Screen1.Finalize();
  platform.poll_limit = platform.keyboard_reads;  // any wait for a key would throw

  form->stage_start();
  EXPECT_EQ(form->game_mode, Mode::Maze);
  EXPECT_EQ(form->hero_x, 1);
  EXPECT_EQ(form->hero_y, 13);
  EXPECT_EQ(form->time_left, 7);  // the limit is set only once the screen shows
  EXPECT_FALSE(form->Timer1.Enabled());

  form->stage_clear();
  EXPECT_EQ(form->bgm_no, 1);
  EXPECT_EQ(form->stage_no, 3);
  EXPECT_FALSE(form->Timer1.Enabled());

  form->game_over();
  EXPECT_EQ(form->bgm_no, 2);
  EXPECT_EQ(form->cont_stage, 3);
  EXPECT_EQ(form->game_mode, Mode::Maze);
  EXPECT_FALSE(form->Timer1.Enabled());
}

TEST_F(StageFlowTest, AMapErrorIsShownAndTheGameGoesBackToTheTitle) {
  ScratchDir scratch;  // no map/lmza2.lzm there
  scratch.enter();
  hero_below_the_goal();
  MessageLoop loop(*form);
  platform.on_poll = [](TestPlatform& p) {
    p.press(VK_UP);
    p.repress(VK_Z);
    p.press(VK_E);
    p.press(VK_F);
  };
  loop.run_frame_step();  // goal, clear, the request of stage 2, and its start fails
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].find("ファイル map/lmza2.lzm は開けません"), std::string::npos);
  EXPECT_EQ(form->game_mode, Mode::Title);
  EXPECT_TRUE(form->Timer1.Enabled());
}

}  // namespace
