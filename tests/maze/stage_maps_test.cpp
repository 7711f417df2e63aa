// The five stage maps: each loads, fits its stage's table and can be won in its time, by a
// margin a player can use; the fifth leaves power for the battle.
#include "maze/stage_table.h"
#include "tests/maze/maze_helpers.h"
#include "tests/support/maze_solver.h"

namespace {

class StageMapsTest : public GameTest {};

TEST_F(StageMapsTest, EveryMapFitsItsStageAndIsWonWithTimeToSpare) {
  struct Case {
    int stage, min_steps, max_steps;
  } cases[] = {
      // Shortest walk between 45 % and 75 % of the time limit; the fifth stage 225..320 of
      // its 500, so that a good walk leaves at least 180 power for the battle.
      {1, 122, 202}, {2, 99, 165}, {3, 113, 187}, {4, 104, 172}, {5, 225, 320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage);
    form->stage_no = c.stage;
    form->map_load();
    const StageRow& row = *stage_row(c.stage);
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
    EXPECT_GE(static_cast<int>(path.size()), c.min_steps);
    EXPECT_LE(static_cast<int>(path.size()), c.max_steps);
    EXPECT_LT(static_cast<int>(path.size()), row.time_limit);
  }
}

}  // namespace
