// The five stage maps: each loads, fits its stage's table and its shortest walk leaves at
// least half the time for a person's fumbled turns and wrong branches (how people fare on
// them is played out in stage_players_test.cpp).
#include "maze/stage_table.h"
#include "tests/maze/maze_helpers.h"
#include "tests/support/maze_solver.h"

namespace {

class StageMapsTest : public GameTest {};

TEST_F(StageMapsTest, EveryMapFitsItsStageAndIsWonWithTimeToSpare) {
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    form->stage_no = stage;
    form->map_load();
    const StageRow& row = *stage_row(stage);
    ASSERT_GE(form->map_w, 5);
    ASSERT_GE(form->map_h, 5);
    ASSERT_LT(row.start_x, form->map_w);
    ASSERT_LT(row.start_y, form->map_h);
    ASSERT_LT(row.goal_x, form->map_w);
    ASSERT_LT(row.goal_y, form->map_h);
    const int start = form->map_cell[row.start_x][row.start_y];
    const int goal = form->map_cell[row.goal_x][row.goal_y];
    EXPECT_TRUE(start == form->floor_a || start == form->floor_b);
    EXPECT_NE(goal, form->floor_a);  // a goal on floor could never be cleared
    EXPECT_NE(goal, form->floor_b);
    for (int x = 0; x < form->map_w; ++x)
      for (int y = 0; y < form->map_h; ++y)
        EXPECT_LT(form->map_cell[x][y], 100) << "a cell without a picture at " << x << "," << y;

    form->hero_x = row.start_x;
    form->hero_y = row.start_y;
    const std::vector<Facing> path = solve_stage(*form);
    ASSERT_FALSE(path.empty()) << "the goal cannot be reached";
    EXPECT_LE(2 * static_cast<int>(path.size()), row.time_limit);
  }
}

}  // namespace
