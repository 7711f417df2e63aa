// The stage map loader: good and broken files, and what a failed load leaves behind.
#include <filesystem>

#include "media/errors.h"
#include "tests/maze/maze_helpers.h"

namespace {

// Fixture whose SetUp loads a 2×2 map for stage 1 and then switches to stage 2, so each test can
// check that a failed load leaves that earlier grid and table in place.
class MapLoadTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Entering first makes the scratch directory current, so the loader's relative map/ path finds
    // the files written there.
    scratch.enter();
    // The map of the stage before: 2×2 cells of code 7, with stage 1's table values.
    scratch.write("map/lmza1.lzm", lzm_file(2, 2, "before", "\7\7\7\7"));
    form->stage_no = 1;
    form->map_load();
    // From here map_load reads map/lmza2.lzm and stage 2's table: start (14, 14), goal (0, 1),
    // floor codes 10 and 100.
    form->stage_no = 2;
  }
  // The checks cover the grid and every table value SetUp's load set. map_w is left to each test,
  // because a failed read may already have stored a new header.
  void expect_previous_map_and_table() {
    ASSERT_EQ(form->map_cell.size(), 2u);
    EXPECT_EQ(form->map_cell[1][1], 7);
    EXPECT_EQ(form->start_x, 3);
    EXPECT_EQ(form->start_y, 12);
    EXPECT_EQ(form->goal_x, 1);
    EXPECT_EQ(form->goal_y, 4);
    EXPECT_EQ(form->floor_a, 0);
    EXPECT_EQ(form->floor_b, 100);
  }
  ScratchDir scratch;
};

// The file holds cells row by row, but map_cell is indexed [x][y]. With width 3, byte k goes to x
// = k % 3, y = k / 3, so code 6 (k = 5) lands at map_cell[2][1].
const std::string cells123456 = "\1\2\3\4\5\6";

TEST_F(MapLoadTest, GoodFilesLoadTheirGridAndTheStageTable) {
  struct Case {
    const char* what;
    std::string bytes;
    bool read_only = false;
  } cases[] = {
      {"no name: the first cell at offset 12", lzm_file(3, 2, "", cells123456)},
      {"reserved bytes hold anything", lzm_file(3, 2, "park", cells123456, "\xFF\x01\x80Z", 0xBEEF)},
      {"bytes after the last cell are not read", lzm_file(3, 2, "", cells123456 + "trailing junk")},
      {"a name longer than its area is skipped", lzm_file(3, 2, std::string(300, 'n'), cells123456)},
      {"a name of exactly the area's size", lzm_file(3, 2, std::string(257, 'n'), cells123456)},
      {"an installed, read-only copy loads", lzm_file(3, 2, "", cells123456), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scratch.write("map/lmza2.lzm", c.bytes);
    if (c.read_only) std::filesystem::permissions(scratch.path() / "map/lmza2.lzm", std::filesystem::perms::owner_read);
    // Cleared so a case can only pass on the grid its own file gives, not on the one left by the
    // case before.
    form->map_cell.clear();
    form->map_load();
    EXPECT_EQ(form->map_w, 3);
    EXPECT_EQ(form->map_h, 2);
    ASSERT_EQ(form->map_cell.size(), 3u);
    ASSERT_EQ(form->map_cell[0].size(), 2u);
    EXPECT_EQ(form->map_cell[0][0], 1);
    EXPECT_EQ(form->map_cell[2][0], 3);
    EXPECT_EQ(form->map_cell[0][1], 4);
    EXPECT_EQ(form->map_cell[2][1], 6);
    // None of the table values come from the file: they are the same in every case, whatever the
    // name or reserved bytes hold.
    EXPECT_EQ(form->start_x, 14);
    EXPECT_EQ(form->start_y, 14);
    EXPECT_EQ(form->goal_x, 0);
    EXPECT_EQ(form->goal_y, 1);
    EXPECT_EQ(form->floor_a, 10);
    EXPECT_EQ(form->floor_b, 100);
  }
}

TEST_F(MapLoadTest, ZeroWidthLoadsAnEmptyGrid) {
  scratch.write("map/lmza2.lzm", lzm_file(0, 5, "", ""));
  form->map_load();
  EXPECT_EQ(form->map_w, 0);
  EXPECT_EQ(form->map_h, 5);
  // With width 0 there are no columns, so the grid is empty even though the height of 5 is stored.
  EXPECT_TRUE(form->map_cell.empty());
  EXPECT_EQ(form->floor_a, 10);
}

TEST_F(MapLoadTest, ShortFilesGiveTheReadErrorAndKeepThePreviousMap) {
  struct Case {
    const char* what;
    std::string bytes;
    int w, h;  // map_w, map_h afterwards: the new header once the cells were being read
  } cases[] = {
      {"empty file", "", 2, 2},
      {"header cut short", lzm_file(3, 2, "", "").substr(0, 10), 2, 2},
      {"name runs past the end", lzm_file(3, 2, "", "").substr(0, 10) + std::string("\x20\x00", 2) + "abc", 2, 2},
      {"one byte short of the last cell", lzm_file(3, 2, "", "\1\2\3\4\5"), 3, 2},
      {"a header asking for 65535 × 65535 cells", lzm_file(65535, 65535, "", "\1\2\3"), 65535, 65535},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scratch.write("map/lmza2.lzm", c.bytes);
    // Reset for each case, so the width and height checked afterwards are the ones this file left.
    form->map_w = form->map_h = 2;
    try {
      form->map_load();
      ADD_FAILURE() << "loaded";
    } catch (const StreamReadError& e) {
      EXPECT_STREQ(e.what(), "ストリームからの読み込みエラー");
    }
    EXPECT_EQ(form->map_w, c.w);
    EXPECT_EQ(form->map_h, c.h);
    expect_previous_map_and_table();
  }
}

TEST_F(MapLoadTest, FilesThatCannotBeOpenedNameThemselves) {
  struct Case {
    const char* what;
    int stage;
    const char* message;
  } cases[] = {
      {"missing", 2, "ファイル map/lmza2.lzm は開けません"},
      {"a folder in the file's place", 3, "ファイル map/lmza3.lzm は開けません"},
      {"no stage of that number", 7, "ファイル  は開けません"},
  };
  // A directory in the file's place, so opening stage 3's map fails.
  std::filesystem::create_directory(scratch.path() / "map/lmza3.lzm");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form->stage_no = c.stage;
    try {
      form->map_load();
      ADD_FAILURE() << "loaded";
    } catch (const FileOpenError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // Opening fails before any header is read, so the width from SetUp remains.
    EXPECT_EQ(form->map_w, 2);
    expect_previous_map_and_table();
  }
}

TEST_F(MapLoadTest, TheNextStageReplacesTheWholeGridEvenWhenSmaller) {
  // A 1×1 map after the 2×2 one: no column or row of the earlier grid may survive.
  scratch.write("map/lmza2.lzm", lzm_file(1, 1, "", "\x0A"));
  form->map_load();
  ASSERT_EQ(form->map_cell.size(), 1u);
  ASSERT_EQ(form->map_cell[0].size(), 1u);
  EXPECT_EQ(form->map_cell[0][0], 10);
}

}  // namespace
