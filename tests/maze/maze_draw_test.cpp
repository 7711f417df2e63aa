// The maze view: border, the 5×5 window around the hero, the flowing river of stage 3 and
// the hero's two poses.
#include "tests/maze/maze_helpers.h"

namespace {

constexpr int kLeft = 220, kTop = 170;  // the window's top-left corner

class MazeDrawTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    put_map(*form, {
                       {0, 1, 21, 100},
                       {3, 0, 0, 0},
                       {0, 0, 9, 4},
                   });
    form->stage_no = 1;
    form->hero_dir = Facing::Down;
  }
  void draw_with_hero_at(int x, int y) {
    form->hero_x = x;
    form->hero_y = y;
    form->maze_draw();
  }
  bool cell_shows(int i, int j, int tile) { return shows_tile(*form, kLeft + 32 * j, kTop + 32 * i, tile); }
  bool cell_black(int i, int j) { return is_black(*form, kLeft + 32 * j, kTop + 32 * i, 32, 32); }
  // The hero's tile over whatever the centre cell shows: its non-black pixels only.
  bool hero_shows(int tile) {
    for (int k = 0; k < 32; ++k)
      for (int l = 0; l < 32; ++l) {
        const TColor c = form->tile_sheet.Pixels(32 * (tile % 10) + l, 32 * (tile / 10) + k);
        if (c != 0 && form->surf().pixel(kLeft + 64 + l, kTop + 64 + k) != color_to_565(c)) return false;
      }
    return true;
  }
};

TEST_F(MazeDrawTest, BorderIsCompleteAndCellsOutsideTheMapStayBlack) {
  struct Case {
    int x, y;
  } corners[] = {{0, 0}, {3, 2}, {0, 2}, {3, 0}};
  for (const Case& c : corners) {
    SCOPED_TRACE(testing::Message() << "hero at " << c.x << "," << c.y);
    draw_with_hero_at(c.x, c.y);
    for (int i = 0; i < 7; ++i)
      for (int j = 0; j < 7; ++j)
        if (i == 0 || i == 6 || j == 0 || j == 6)
          EXPECT_TRUE(shows_tile(*form, 188 + 32 * j, 138 + 32 * i, 36)) << i << "," << j;
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) {
        if (i == 2 && j == 2) continue;  // the hero's cell
        const int x = c.x - 2 + j, y = c.y - 2 + i;
        if (x < 0 || x >= 4 || y < 0 || y >= 3) EXPECT_TRUE(cell_black(i, j)) << i << "," << j;
      }
    EXPECT_TRUE(is_black(*form, 0, 0, 188, 138));  // the rest of the surface is filled black
  }
}

TEST_F(MazeDrawTest, CellsShowTheirTilesAndCodesWithoutATileShowBlack) {
  draw_with_hero_at(1, 1);  // the window's cell (i, j) is map cell (j − 1, i − 1)
  EXPECT_TRUE(cell_shows(1, 1, 0));
  EXPECT_TRUE(cell_shows(1, 2, 1));
  EXPECT_TRUE(cell_shows(2, 1, 3));
  EXPECT_TRUE(cell_shows(3, 3, 9));
  EXPECT_TRUE(cell_shows(3, 4, 4));
  EXPECT_TRUE(cell_black(1, 4));  // code 100 lies past the sheet
  EXPECT_TRUE(cell_black(1, 3));  // the river is drawn in stage 3 only
}

TEST_F(MazeDrawTest, Stage3RiverFlowsDownAPixelAFrame) {
  form->stage_no = 3;
  const int river_left = kLeft + 32 * 3, river_top = kTop + 32 * 1;  // window cell (1, 3)
  for (int n : {0, 1, 12, 31}) {
    SCOPED_TRACE(testing::Message() << "scroll " << n);
    form->scroll_count = n == 0 ? 31 : n - 1;  // the view advances it first
    draw_with_hero_at(1, 1);
    ASSERT_EQ(form->scroll_count, n);
    // The tile's bottom n rows on top, then its top 32 − n rows below them.
    EXPECT_TRUE(shows_tile_rows(*form, river_left, river_top, 21, 32 - n, n));
    EXPECT_TRUE(shows_tile_rows(*form, river_left, river_top + n, 21, 0, 32 - n));
  }
}

TEST_F(MazeDrawTest, HeroShowsItsFacingAndItsSecondPoseInThreeFramesOfSeven) {
  struct Case {
    Facing dir;
    int walk_before, tile;
  } cases[] = {
      {Facing::Down, 6, 50}, {Facing::Down, 2, 50}, {Facing::Down, 3, 51},  {Facing::Down, 5, 51},
      {Facing::Up, 0, 52},   {Facing::Up, 3, 53},   {Facing::Right, 1, 54}, {Facing::Right, 4, 55},
      {Facing::Left, 2, 56}, {Facing::Left, 3, 57},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << static_cast<int>(c.dir) << " walk_count before " << c.walk_before);
    form->hero_dir = c.dir;
    form->walk_count = c.walk_before;
    draw_with_hero_at(1, 1);
    EXPECT_TRUE(hero_shows(c.tile));
    // Where the hero's tile is exactly black the floor under it shows through.
    const TColor corner = form->tile_sheet.Pixels(32 * (c.tile % 10), 32 * (c.tile / 10));
    if (corner == 0) EXPECT_EQ(form->surf().pixel(kLeft + 64, kTop + 64), color_to_565(form->tile_sheet.Pixels(0, 0)));
  }
}

TEST_F(MazeDrawTest, NearBlackHeroPixelsAreDrawnNotSeeThrough) {
  // A sheet of our own: the hero's tile holds exact black and a near-black pixel over floor
  // that is bright.
  std::vector<uint32_t> colors(320 * 320, rgb(200, 200, 200));
  for (int k = 0; k < 32; ++k)
    for (int l = 0; l < 32; ++l) colors[(160 + k) * 320 + l] = 0;
  colors[(160 + 5) * 320 + 7] = rgb(1, 0, 0);
  form->tile_sheet.set_pixels(320, 320, colors);
  draw_with_hero_at(1, 1);
  EXPECT_EQ(form->surf().pixel(kLeft + 64 + 7, kTop + 64 + 5), 0);                       // drawn: black on screen
  EXPECT_EQ(form->surf().pixel(kLeft + 64 + 8, kTop + 64 + 5), px(rgb(200, 200, 200)));  // see-through
}

}  // namespace
