// The territory-boundary rules on small diagrams along the edge (own stones X,
// black to move; the first row is the edge line), with the territory marks of
// both colours set by hand.
#include <gtest/gtest.h>

#include "endgame/border_moves.h"
#include "groups/weight_curves.h"
#include "side_fixture.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

// Runs one rule over the 152 windows with flat own and enemy marks.
void run_rule(GoEngine& e, BorderWindowRun rule, int own_mark, int enemy_mark, MoveMap map) {
  MoveMap black, white;
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) black[x][y] = own_mark, white[x][y] = enemy_mark;
  auto before = copy_engine(e);
  eval_border_windows_with(e, map, black, white, 1.0f, rule);
  EXPECT_EQ(engine_diff(*before, e), "");
}

void saf_at(GoEngine& e, int x, int y, float s) { e.mal_ptr(e.mal_pan[x][y])->saf = s; }

// Own (3,2) in danger with status `status` and its one saving move on (3,1), beside the enemy's (2,2) at 0.6.
int lists_the_first_line_save(GoEngine& e, int status) {
  e.level = 5;
  const int d = e.dol_pan[3][2];
  e.dol_status[d] = status;
  e.dol_ptr(d)->save_count = 1;
  e.dol_ptr(d)->save_x[1] = 3;
  e.dol_ptr(d)->save_y[1] = 1;
  saf_at(e, 2, 2, 0.6f);
  return d;
}

TEST(BorderRules, HaneUnderAnEnemySecondLineStone) {
  GoEngine& e = side_position(R"(
    . . . . . . . . .
    . . . . X O . . .
  )");
  e.level = 5;
  saf_at(e, 5, 2, 0.6f);
  saf_at(e, 6, 2, 0.6f);
  MoveMap map = {};
  run_rule(e, border_rule_1, 0, 100, map);
  // Base 100 with no own marks behind: 100, and 100 more for the small own group.
  EXPECT_EQ(map[6][1], 200) << map_text(map);
}

TEST(BorderRules, BlockOfADescendedStone) {
  GoEngine& e = side_position(R"(
    . . . . . O . . .
    . . . . X O . . .
  )");
  e.level = 5;
  saf_at(e, 5, 2, 0.6f);
  saf_at(e, 6, 2, 0.6f);
  e.trial_strength[5][1] = 0.9f;  // the own block is firm enough without reading it
  MoveMap map = {};
  run_rule(e, border_rule_1, 900, 0, map);
  const int v = map[5][1];
  EXPECT_TRUE(v == 200 || v == 400 || v == 800 || v == 1600) << map_text(map);
}

TEST(BorderRules, BlockUnderAnOwnSecondLineStone) {
  GoEngine& e = side_position(R"(
    . . . O . . . . . .
    . . . X . . . . . .
    . . . X . . . . . .
  )");
  e.level = 5;
  saf_at(e, 4, 2, 0.6f);
  saf_at(e, 4, 1, 0.6f);
  MoveMap map = {};
  run_rule(e, border_rule_2, 300, 0, map);
  // Marks 300 at (6,2) and (9,2), no cap, the own group's part in full.
  const double w = weight_curve_22(e, 0.6f) * 10 * 60;
  EXPECT_EQ(map[5][1], static_cast<int>(w + 600)) << map_text(map);
}

TEST(BorderRules, SavingMoveThatMakesEyeSpace) {
  GoEngine& e = side_position(R"(
    . . . . . X . . .
    . O X . X O X . .
    . . . . . O . . .
  )");
  const int d = lists_the_first_line_save(e, 2);
  MoveMap map = {};
  run_rule(e, border_rule_3, 0, 0, map);
  EXPECT_EQ(map[3][1], 200) << map_text(map);
  // Not a listed saving move: nothing.
  e.dol_ptr(d)->save_count = 0;
  MoveMap none = {};
  run_rule(e, border_rule_3, 0, 0, none);
  EXPECT_EQ(none[3][1], 0);
}

TEST(BorderRules, SavingMoveThatMakesEyeSpaceBesideTheFartherStone) {
  // The enemy's (7,2) under own (7,1), between own (6,2) and (8,2): the eye space at (5,2).
  GoEngine& e = side_position(R"(
    . . . . . . X . .
    . O X . . X O X .
    . . . . . . O . .
  )");
  lists_the_first_line_save(e, 3);
  MoveMap map = {};
  run_rule(e, border_rule_3, 0, 0, map);
  EXPECT_EQ(map[3][1], 200) << map_text(map);
  // The farther stone too weak: nothing.
  saf_at(e, 7, 1, 0.4f);
  MoveMap none = {};
  run_rule(e, border_rule_3, 0, 0, none);
  EXPECT_EQ(none[3][1], 0) << map_text(none);
}

}  // namespace
}  // namespace tavik::test
