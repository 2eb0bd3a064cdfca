// The late checks of the combiner: the endgame damping of a stone that fills
// its own tiger's mouth, the cap of that damping, the fixed value of an own
// stone in atari inside an own wall, and the boards they leave.
#include "choice/combiner_checks.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

// Black's own tiger's mouth at (10,10).
GoEngine& tiger_mouth() {
  GoEngine& e = position(R"(
      . X .
      X . X
      . . .
  )", at(9, 9));
  make_strength_maps(e);
  e.cur_side = 1;
  return e;
}

TEST(EndPointCheck, OwnTigersMouthKeepsItsShare) {
  struct Case {
    const char* what;
    float weight;
    int mark;
    double want;
  } cases[] = {
      {"weight 0: the shape factor alone", 0.0f, 0, 0.6 * 0.4 + 0.4},
      {"a marked point keeps at least 0.75 of the blend", 0.0f, 1, 0.6 * 0.75 + 0.4},
      {"however large the weight, at most 0.922", 1e9f, 0, 0.6 * 0.87 + 0.4},
      {"a point marked 5 is left alone", 0.0f, 5, 1.0},
  };
  for (const Case& c : cases) {
    GoEngine& e = tiger_mouth();
    e.point_mark[10][10] = c.mark;
    float v = 1000.0f;
    end_point_check(e, 10, 10, c.weight, &v);
    EXPECT_NEAR(v, 1000.0 * c.want, 1e-2) << c.what;
  }
}

TEST(EndPointCheck, NothingOnTheEdgeLines) {
  GoEngine& e = position(R"(
      X . X
      . X .
  )", at(1, 1));
  make_strength_maps(e);
  e.cur_side = 1;
  float v = 500.0f;
  end_point_check(e, 2, 1, 0.0f, &v);
  EXPECT_EQ(v, 500.0f);
}

// An own stone in atari in the corner, inside a wall of the edges and one
// other own chain of two liberties: the point is worth nothing.
TEST(FixVal, OwnStoneInAtariBesideATwoLibertyChainIsWorthNothing) {
  GoEngine& e = position(R"(
      . X O
      X O .
      . . .
  )", at(1, 1));
  e.cur_side = 1;
  const int lone = chain_at(e, 2, 1);
  set_group(e, 1, {lone}, 0.9f);
  set_group(e, 2, {chain_at(e, 1, 2)}, 0.9f);
  e.dol_status[lone] = 3;
  const auto before = copy_engine(e);
  float v = 800.0f;
  apply_fix_val(e, 1, 1, &v);
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(engine_diff(*before, e), "");
  // Not on a point that already carries a final value or a life mark.
  for (const auto& [final2, mark] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{0, 101}}) {
    e.final_map2[1][1] = final2;
    e.point_mark[1][1] = mark;
    v = 800.0f;
    apply_fix_val(e, 1, 1, &v);
    EXPECT_EQ(v, 800.0f) << final2 << " " << mark;
  }
}

TEST(LibertyAtariFactor, LeavesTheBoardAsFound) {
  GoEngine& e = position(R"(
      . . . .
      . X O .
      . O X .
      . . . .
  )", at(8, 8));
  make_strength_maps(e);
  e.cur_side = 1;
  const auto before = copy_engine(e);
  float v = 600.0f;
  liberty_atari_factor(e, 9, 8, 0, &v);
  diagonal_shape_factor(e, 9, 8, &v);
  EXPECT_EQ(engine_diff(*before, e), "");
  EXPECT_GT(v, 0.0f);
}

}  // namespace
}  // namespace tavik::test
