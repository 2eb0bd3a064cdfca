// The W2 cutting shapes on small boards, one per branch, each valued as the
// look-ahead cut valuation values it with the branch's weight; the local
// lists cut at 3.0 with the best value in front, the raised safeties given
// back, and the candidate reader reaching the lists.
#include "shapes/w2_evaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

#include "choice/reader_state.h"
#include "shapes/split_values.h"
#include "shapes/window.h"
#include "shape_boards.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"

namespace tavik {
namespace {

using test::at;
using test::map_text;

GoEngine& w2_board_of(std::string_view rows, test::At origin) { return test::shape_board(rows, origin, 0.4f); }

ShapeWindow w2_window_at(GoEngine& e, test::At c) { return test::shape_window(e, c, kStrengthW2, kInitW2); }

// One branch: black's cut at the centre c (first orientation: cell 65 is
// right of c, 56 below it) of the chains on cells a and b with weight wt.
struct W2Branch {
  const char* name;
  const char* rows;
  test::At origin, c;
  int a, b;
  float wt;
  int point_word2 = 0;
};

const W2Branch kW2Branches[] = {
    {"second line, both sides of the centre, three liberties each", R"(
      . . . . .
      . O . O .
      . X X X .)", at(8, 1), at(10, 2), 65, 45, 1.0f},
    {"second line, the wide pair 65-35", R"(
      . . . . .
      O . . O .
      . . X . .)", at(8, 1), at(10, 2), 65, 35, 1.0f},
    {"second line, the hanging pair 65-46", R"(
      . . . . .
      . . . O .
      . O X . .)", at(8, 1), at(10, 2), 65, 46, 1.3f},
    {"inner, both sides, own stone on 54", R"(
      . . X . .
      . O . O .
      . . X . .)", at(8, 9), at(10, 10), 65, 45, 1.3f},
    {"inner, both sides, read by the answer on 54", R"(
      . . . . .
      . O . O .
      . . X . .)", at(8, 9), at(10, 10), 65, 45, 0.5f},
    {"inner, both sides, read by the answer on 54, trial position", R"(
      . . . . .
      . O . O .
      . . X . .)", at(8, 9), at(10, 10), 65, 45, 0.35f, 1},
    {"inner, the wide pair 65-35", R"(
      . . . . .
      O . . O .
      . . X . .)", at(8, 9), at(10, 10), 65, 35, 1.0f},
    {"inner, the knight's pair 65-36", R"(
      . . . . .
      . . . O .
      O . X . .)", at(8, 9), at(10, 10), 65, 36, 1.0f},
    {"inner, the knight's pair 65-36 beside an own stone on 35", R"(
      . . . . .
      X . . O .
      O . X . .)", at(8, 9), at(10, 10), 65, 36, 0.3f},
    {"inner, the hanging pair 65-46", R"(
      . . . . .
      . . . O .
      . O X . .)", at(8, 9), at(10, 10), 65, 46, 1.3f},
    {"inner, the far pair 66-46", R"(
      . . . . .
      . . . . .
      . O X O .)", at(8, 9), at(10, 10), 66, 46, 1.5f},
    {"inner, the far pair 66-35", R"(
      . . . . .
      O . . . .
      . . X O .)", at(8, 9), at(10, 10), 66, 35, 1.0f},
    {"inner, the far pair 66-36", R"(
      . . . . .
      . . . . .
      O . X O .)", at(8, 9), at(10, 10), 66, 36, 1.0f},
    {"tail, the hanging pair 66-44 beside the own stone on 46", R"(
      . O . . .
      . . . . .
      . X . O .)", at(8, 9), at(10, 10), 66, 44, 1.0f},
};

TEST(ShapeRules2, EachBranchValuesItsCutWithItsWeight) {
  for (const W2Branch& br : kW2Branches) {
    SCOPED_TRACE(br.name);
    GoEngine& e = w2_board_of(br.rows, br.origin);
    e.point_word2 = br.point_word2;
    // The valuation called directly; it may leave chain worths changed, so
    // they are put back before the rules run.
    float value[kDolCap], value2[kDolCap];
    std::copy(std::begin(e.dol_value), std::end(e.dol_value), value);
    std::copy(std::begin(e.dol_value2), std::end(e.dol_value2), value2);
    const ShapeWindow v = w2_window_at(e, br.c);
    MoveMap want = {};
    window_cut_value2(e, want, v, 5, 5, v.dol[br.a], v.dol[br.b], 1, br.wt);
    ASSERT_GT(want[br.c.x][br.c.y], 0) << test::board_text(e);
    std::copy(value, value + kDolCap, e.dol_value);
    std::copy(value2, value2 + kDolCap, e.dol_value2);
    e.cut_followup_flag = e.split_relink_flag = 0;
    MoveMap got = {};
    run_shape_rules2(e, 1, w2_window_at(e, br.c), got);
    EXPECT_EQ(got[br.c.x][br.c.y], want[br.c.x][br.c.y]) << map_text(got);
  }
}

// Without the own stone on 56 the shape part values nothing.
TEST(ShapeRules2, NoCutWithoutTheOwnStoneBelow) {
  GoEngine& e = w2_board_of(R"(
      . O . O .)", at(8, 10));
  MoveMap got = {};
  run_shape_rules2(e, 1, w2_window_at(e, at(10, 10)), got);
  EXPECT_EQ(got[10][10], 0) << map_text(got);
}

// White's pair on both sides of (10,10) with black's stone below: the cut.
constexpr const char* kW2Cut = R"(
      . . . . .
      . O . O .
      . . X . .)";

TEST(ShapeRules2, TheListAroundAChainHoldsTheCutFirst) {
  GoEngine& e = w2_board_of(kW2Cut, at(8, 9));
  auto before = test::copy_engine(e);
  ShapeList S;
  shape_moves_near_chain(e, 11, 10, 1, S.x, S.y, S.v);
  ASSERT_GE(S.x[0], 1);
  EXPECT_EQ(S.x[1], 10);
  EXPECT_EQ(S.y[1], 10);
  EXPECT_EQ(S.v[0], S.v[1]);
  for (int i = 1; i <= S.x[0]; ++i) EXPECT_GE(S.v[i], 3.0f);
  EXPECT_LT(S.v[S.x[0] + 1], 3.0f) << "the list ends at the first value below 3.0";
  EXPECT_EQ(test::engine_diff(*before, e), "") << "the raised safeties are given back";
  // White has no W2 shape here: no entries, a best value of 0.
  shape_moves_near_chain(e, 11, 10, -1, S.x, S.y, S.v);
  EXPECT_EQ(S.x[0], 0);
  EXPECT_EQ(S.v[0], 0.0f);
}

TEST(ShapeRules2, AGroupBesideBothStonesGetsItsSafetyBack) {
  GoEngine& e = w2_board_of(kW2Cut, at(8, 9));
  // White's stones are one group next to both points of the call.
  const int w1 = test::chain_at(e, 9, 10), w2 = test::chain_at(e, 11, 10);
  test::set_group(e, 1, {w1, w2}, 0.3f);
  auto before = test::copy_engine(e);
  ShapeList S;
  shape_moves_near_two(e, 11, 10, 9, 10, 1, S.x, S.y, S.v);
  EXPECT_EQ(test::engine_diff(*before, e), "");
  shape_moves_near_point(e, 10, 11, 1, S.x, S.y, S.v);
  EXPECT_EQ(S.x[1], 10);
  EXPECT_EQ(S.y[1], 10);
  EXPECT_EQ(test::engine_diff(*before, e), "");
}

TEST(ShapeRules2, TheWholeBoardMapLeavesTheEngineAsItWas) {
  GoEngine& e = w2_board_of(kW2Cut, at(8, 9));
  auto before = test::copy_engine(e);
  MoveMap map = {};
  eval_shape_moves2(e, 1, map);
  EXPECT_GT(map[10][10], 0) << map_text(map);
  EXPECT_EQ(test::engine_diff(*before, e), "");
}

// The candidate reader of the look-ahead reads the shape list around the
// candidate's chain: black's stone (10,11) gains the cut at (10,10) beside
// it, between white's larger groups.
TEST(ShapeRules2, TheCandidateReaderReachesTheShapeList) {
  GoEngine& e = w2_board_of(R"(
      . . X . .
      . O . O .
      . . X . .)", at(8, 9));
  for (int m = 1; m <= 4; ++m) e.mal_ptr(m)->size = e.mal_ptr(m)->size_weight = 40.0f;
  auto r = std::make_unique<CandidateRead>();
  MoveMap pierce = {};
  r->x = 10;
  r->y = 11;
  r->colour = 1;
  r->pierce = pierce;
  EXPECT_GT(candidate_shape_gain(e, *r), 0.0f);
  EXPECT_EQ(e.point_word2, 0);
}

}  // namespace
}  // namespace tavik
