// Side extensions from a third-line wall stone: the worked values of an open
// side, the size compression and the enemy met further along.
#include "endgame/side_extensions.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

// Black's wall (6, 2)-(6, 3) on the edge y = 1 with the stones of the diagram
// placed from (7, 1); black's group of the given size and safety 0.3, black to move.
GoEngine& wall_position(const char* beyond, float size) {
  GoEngine& e = position(beyond, at(7, 1));
  play_stone(e, 1, 6, 2);
  play_stone(e, 1, 6, 3);
  int m = 0;
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) set_group(e, ++m, {d}, 0.3f);
  e.mal_ptr(e.mal_pan[6][3])->size = size;
  e.cur_side = 1;
  make_strength_maps(e);
  return e;
}

TEST(SideExtensions, OpenSideValuesOfTheWorkedExample) {
  struct Case {
    const char* note;
    const char* beyond;  // the side from x = 7 on, lines 1 to 3
    int x, y, value;
  };
  const Case cases[] = {
      {"nothing settled up to offset 7", ". . . . . . .\n. . . . . . .\n. . . . . . .", 10, 4, 1000},
      {"own stone at offset 7", ". . . . . . .\n. . . . . . .\n. . . . . . X", 10, 4, 1250},
      {"own stone at offset 6", ". . . . . .\n. . . . . .\n. . . . . X", 9, 4, 1000},
  };
  for (const Case& c : cases) {
    GoEngine& e = wall_position(c.beyond, 10);
    MoveMap map = {};
    eval_side_extensions(e, map, 0.4f);
    EXPECT_EQ(map[c.x][c.y], c.value) << c.note << "\n" << map_text(map);
    map[c.x][c.y] = 0;
    EXPECT_EQ(map_text(map), map_text(MoveMap{})) << c.note;
  }
}

TEST(SideExtensions, OwnSizeIsCompressedAndCapped) {
  struct Case {
    float size;
    int value;
  };
  for (const Case& c : {Case{20, 1750}, Case{35, 2500}, Case{60, 2500}}) {
    GoEngine& e = wall_position(". . .", c.size);
    MoveMap map = {};
    map[10][4] = 1750;
    eval_side_extensions(e, map, 0.4f);
    EXPECT_EQ(map[10][4], c.value) << c.size;
  }
}

TEST(SideExtensions, NeedsAWallAndNeverLowersACell) {
  GoEngine& e = position("X", at(6, 3));
  set_group(e, 1, {e.dol_pan[6][3]}, 0.3f);
  e.mal_ptr(1)->size = 10;
  e.cur_side = 1;
  make_strength_maps(e);
  MoveMap map = {};
  eval_side_extensions(e, map, 0.4f);
  EXPECT_EQ(map_text(map), map_text(MoveMap{}));
  GoEngine& wall = wall_position(". .", 10);
  map[10][4] = 1001;
  eval_side_extensions(wall, map, 0.4f);
  EXPECT_EQ(map[10][4], 1001);
}

// A white group of two stones at offset 6, its size 30 counting 20.
TEST(SideExtensions, EnemyMetAtDistanceFiveCountsItsCompressedSize) {
  auto value = [](float enemy_size) {
    GoEngine& e = wall_position(". . . . . .\n. . . . . .\n. . . . . O\n. . . . . O", 10);
    e.mal_ptr(e.mal_pan[12][3])->size = enemy_size;
    e.mal_ptr(e.mal_pan[12][3])->saf = 0.2f;
    e.dol_ptr(e.dol_pan[12][3])->safety = 0.5f;
    e.dol_ptr(e.dol_pan[6][3])->safety = 0.5f;
    MoveMap map = {};
    eval_side_extensions(e, map, 0.4f);
    return map[10][3];
  };
  const int v30 = value(30);
  EXPECT_GT(v30, 1000);
  EXPECT_EQ(value(60), v30);
  EXPECT_EQ(value(25), v30);
  EXPECT_LT(value(24), v30);
}

}  // namespace
}  // namespace tavik::test
