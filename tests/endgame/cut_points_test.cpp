// Cuts, blocks and slides near the edges: the stake of a contact, the
// weak-enemy scale, the edge block's divisor and the merge of the pass.
#include "endgame/cut_points.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

TEST(CutPoints, MergeScalesByTwoAndAHalfAndReplacesUpToItsValue) {
  MoveMap local = {}, map = {};
  local[3][3] = 41, map[3][3] = 102;
  local[4][4] = 41, map[4][4] = 103;
  local[5][5] = -8, map[5][5] = 7;
  local[6][6] = 41;
  merge_cut_values(map, local);
  EXPECT_EQ(map[3][3], 102);
  EXPECT_EQ(map[4][4], 103);
  EXPECT_EQ(map[5][5], 7);
  EXPECT_EQ(map[6][6], 102);
}

// Black (10, 10) against white (11, 10); white's group has the given safety.
TEST(CutPoints, WeakEnemyScaleByTheWeakestQualifyingGroup) {
  GoEngine& e = position("X O", at(10, 10));
  const int black = e.dol_pan[10][10], white = e.dol_pan[11][10];
  set_group(e, 1, {black}, 0.9f);
  set_group(e, 2, {white}, 1.0f);
  e.dol_value2[white] = 5.0f;
  e.dol_status[white] = 4;
  struct Case {
    float saf, factor;
  };
  for (const Case& c : {Case{0.05f, 3.0f}, Case{0.1f, 3.0f}, Case{0.29f, 2.05f}, Case{0.3f, 1.988f}, Case{1.0f, 0.994f}}) {
    e.mal_ptr(2)->saf = c.saf;
    float v = 1.0f;
    enemy_weakness_scale(e, 10, 10, &v);
    EXPECT_NEAR(v, c.factor, 1e-5) << c.saf;
  }
  // A lone chain of little worth takes no part.
  e.mal_ptr(2)->saf = 0.1f;
  e.dol_value2[white] = 4.0f;
  float v = 1.0f;
  enemy_weakness_scale(e, 10, 10, &v);
  EXPECT_NEAR(v, 0.994f, 1e-5);
}

TEST(CutPoints, StakeOfAContactBySizeOfTheWeakerGroup) {
  GoEngine& e = position(R"(
    X X O O
    . . . O
  )", at(10, 10));
  const int black = e.dol_pan[10][10], white = e.dol_pan[12][10];
  set_group(e, 1, {black}, 0.3f);
  set_group(e, 2, {white}, 0.6f);
  e.mal_ptr(1)->size = 30;
  const double v30 = cut_value(e, black, white);
  e.mal_ptr(1)->size = 60;
  EXPECT_EQ(cut_value(e, black, white), v30) << "sizes 30 and 60 both give 20";
  EXPECT_EQ(cut_value(e, white, black), v30) << "the weaker group counts, whichever comes first";
  e.mal_ptr(1)->size = 14;
  EXPECT_LT(cut_value(e, black, white), v30);
  // Equal safeties: the size of the first argument's group.
  e.mal_ptr(2)->saf = 0.3f;
  e.mal_ptr(2)->size = 30;
  EXPECT_GT(cut_value(e, white, black), cut_value(e, black, white)) << "white's 20 against black's 12";
  // A one-stone group on either side: 0.7 of the stake.
  GoEngine& lone = position("X O O", at(10, 10));
  set_group(lone, 1, {lone.dol_pan[10][10]}, 0.3f);
  set_group(lone, 2, {lone.dol_pan[11][10]}, 0.6f);
  lone.mal_ptr(1)->size = 30;
  EXPECT_NEAR(cut_value(lone, lone.dol_pan[10][10], lone.dol_pan[11][10]), 0.7 * v30, 1e-4);
}

// Black's block at (5, 2) beside its stone (4, 2) under white's (5, 3); Q = (6, 2).
// With no strong stone around Q the divisor is -0.3: the value added is negative, as the rule has it.
TEST(CutPoints, EdgeBlockDividesByTheStrongStonesAroundTheFarSide) {
  GoEngine& e = position(R"(
    . X . .
    . X O O
  )", at(3, 2));
  const int own = e.dol_pan[4][2], enemy = e.dol_pan[5][3];
  set_group(e, 1, {own}, 0.5f);
  set_group(e, 2, {enemy}, 0.4f);
  e.mal_ptr(1)->size = 20;
  e.mal_ptr(2)->size = 20;
  const double stake = cut_value(e, own, enemy);
  ASSERT_GT(stake, 0.0);
  e.strong4_both[5][2] = 2;
  struct Case {
    int around_q;
    double divisor;
  };
  for (const Case& c : {Case{2, 1.7}, Case{1, 0.7}, Case{0, -0.3}}) {
    e.strong8_both[6][2] = c.around_q;
    MoveMap map = {};
    edge_block_values_2(e, map, 1, 1.0f);
    EXPECT_EQ(map[5][2], static_cast<int>(stake * static_cast<float>(40.0 / c.divisor))) << c.around_q;
    if (c.around_q == 0) EXPECT_LT(map[5][2], 0);
  }
  // The block is black's only: white to block values nothing there.
  MoveMap map = {};
  edge_block_values_2(e, map, -1, 1.0f);
  EXPECT_EQ(map[5][2], 0);
}

}  // namespace
}  // namespace tavik::test
