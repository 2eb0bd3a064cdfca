// Side moves around small groups: the approach values of the worked examples,
// the pincer, the influence cut-offs, and the extensions' stone tests.
#include "endgame/small_groups.h"

#include <gtest/gtest.h>

#include "groups/weight_curves.h"
#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

// White's lone stone on (10, 3), with the stones of the diagram placed from
// (1, 1); every chain a group of its own, black to move.
GoEngine& approach_position(const char* diagram) {
  GoEngine& e = position(diagram, at(1, 1));
  int m = 0;
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) {
      set_group(e, ++m, {d}, 0.3f);
      e.dol_status[d] = 4;
    }
  e.cur_side = 1;
  make_strength_maps(e);
  return e;
}

// The approach two points along line 3, walking towards x = 1.
TEST(SmallGroups, ApproachValuesOfTheWorkedExamples) {
  // From white's stone on (9, 3) the run towards x = 1 is open up to the line next to the edge: n = 9.
  GoEngine& open = approach_position(R"(
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . O . . . . . . . . . .
  )");
  const int val = 312;
  const int white = open.mal_pan[9][3];
  MoveMap map = {};
  small_group_approaches(open, val, white, map, 0.4f);
  EXPECT_EQ(map[7][3], 965) << map_text(map);
  // A black lone side stone on (5, 3) ends the run at offset 5: the pincer raises the weight by half.
  GoEngine& pincer = approach_position(R"(
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . X . . . . O . . . . . . . . .
  )");
  pincer.mal_ptr(pincer.mal_pan[5][3])->edge_single = 1;
  MoveMap pm = {};
  small_group_approaches(pincer, val, pincer.mal_pan[10][3], pm, 0.4f);
  EXPECT_EQ(pm[8][3], 1006) << map_text(pm);
}

TEST(SmallGroups, EnemyBaseValueOfALoneEdgeStone) {
  GoEngine& e = approach_position(". . .\n. . .\n. . O");
  const int white = e.mal_pan[3][3];
  e.mal_ptr(white)->size = 8;
  e.mal_ptr(white)->edge_single = 1;
  ASSERT_FLOAT_EQ(static_cast<float>(weight_curve_14(e, 0.3f)), 1.0f);
  // Position 3 is too near the corner for any approach block; the stone on (9, 3) gives val = 240 x 1.3 = 312.
  GoEngine& far = approach_position(R"(
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . O . . . . . . . . . .
  )");
  far.mal_ptr(far.mal_pan[9][3])->size = 8;
  far.mal_ptr(far.mal_pan[9][3])->edge_single = 1;
  MoveMap map = {};
  eval_small_enemy_groups(far, map, 0.4f);
  EXPECT_EQ(map[7][3], 965) << map_text(map);
  EXPECT_GT(map[11][3], 965) << "walking towards x = 19 the run is longer";
}

// n = 7 with inf below 0.1, or n = 8 with inf below 0.15: F is 0 and only 50 x t is left.
TEST(SmallGroups, ShortRunsNeedInfluence) {
  struct Case {
    int stone_x;  // black's settled stone that ends the run
    float inf;
    bool zero;
  };
  for (const Case& c : {Case{3, 0.05f, true}, Case{3, 0.1f, false}, Case{2, 0.12f, true}, Case{2, 0.15f, false}}) {
    GoEngine& e = approach_position(R"(
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . O . . . . . . . . .
    )");
    play_stone(e, 1, c.stone_x, 3);
    set_group(e, 3, {e.dol_pan[c.stone_x][3]}, 0.3f);
    make_strength_maps(e);
    for (int x = 1; x <= 19; ++x) e.force_map[x][5] = c.inf;
    e.trial_move_value[8][3] = 2.0f;
    MoveMap map = {};
    small_group_approaches(e, 312, e.mal_pan[10][3], map, 0.4f);
    if (c.zero)
      EXPECT_EQ(map[8][3], 100) << c.stone_x << " " << c.inf;
    else
      EXPECT_GT(map[8][3], 100) << c.stone_x << " " << c.inf;
  }
}

TEST(SmallGroups, ExtensionsNeedAFreeStoneWithThreeLiberties) {
  // Black's lone stone on (10, 3): extensions three points along line 3 both ways.
  GoEngine& e = approach_position(R"(
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . X . . . . . . . . .
  )");
  e.mal_ptr(e.mal_pan[10][3])->size = 10;
  MoveMap map = {};
  eval_small_own_groups(e, map, 0.4f);
  EXPECT_EQ(map[7][3], 800) << map_text(map);
  EXPECT_EQ(map[7][3], map[13][3]);
  // A solid two-stone group: each stone has a settled neighbour, so nothing.
  GoEngine& two = approach_position(R"(
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . X X . . . . . . . .
  )");
  two.mal_ptr(two.mal_pan[10][3])->size = 10;
  MoveMap m2 = {};
  eval_small_own_groups(two, m2, 0.4f);
  EXPECT_EQ(map_text(m2), map_text(MoveMap{}));
}

}  // namespace
}  // namespace tavik::test
