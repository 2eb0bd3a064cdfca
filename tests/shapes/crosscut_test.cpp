// The crosscut rules and their two auxiliary values.
#include "shapes/crosscut.h"

#include <gtest/gtest.h>

#include "groups/weight_curves.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::map_text;

// Every chain safe (status 4) in a group of its own of the given safety and size 10.
void settle(GoEngine& e, float saf) {
  // Group numbers equal chain numbers here, so mal_ptr(d) below is the group just made for chain
  // d; numbers whose chain has no stones left are passed over.
  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] <= 0) continue;
    e.dol_status[d] = 4;
    e.dol_ptr(d)->safety = saf;
    test::set_group(e, d, {d}, saf);
    MalRecord* r = e.mal_ptr(d);
    // The record's p_saf and sizes are written after set_group, since the pair and link rules read
    // these fields directly and the tests rely on their exact values.
    r->p_saf = saf;
    r->size = r->size_weight = r->p_size = 10.0f;
  }
  e.real_dolnumber = e.dolnumber;
  e.cur_side = 1;
  // The maps are made last, once safeties, groups and sizes are in place.
  make_strength_maps(e);
}

// Gives black's W1 window centred on (x0, y0) in orientation k. Call it after settle, which makes
// the strength maps.
ShapeWindow window(GoEngine& e, int x0, int y0, int k) {
  StrengthPlanes sp;
  build_strength_planes(e, 1, kStrengthW1, sp);
  ShapeWindow w;
  fill_shape_window(e, sp, x0, y0, k, kInitW1, w);
  return w;
}

// White (10,9) and (11,10) diagonal, black (11,9) beside them: black cuts at (10,10).
constexpr const char* kCross = R"(
    . . . . . .
    . . O X . .
    . . . O . .
    . . . . . .
)";

TEST(Crosscut, TheCutIsValuedAndPointWordTwoTakesFortyPercent) {
  auto e = test::new_position(kCross, at(8, 8));
  settle(*e, 0.3f);
  const ShapeWindow w = window(*e, 10, 10, 1);
  // In orientation 1 the tens digit of a cell follows x and the units digit y, with 55 at the
  // centre: 54 is (10,9), 65 is (11,10) and 64 is (11,9).
  ASSERT_EQ(w.pan[54], -1);
  ASSERT_EQ(w.pan[65], -1);
  ASSERT_EQ(w.pan[64], 1);
  const auto before = test::copy_engine(*e);
  MoveMap m = {}, aux = {};
  crosscut_rule(*e, 1, w, m, aux);
  EXPECT_GT(m[10][10], 0) << map_text(m);
  EXPECT_EQ(aux[10][10], 0) << "the crosscut writes only its value map";
  // The scratch group record is working space that the rule may overwrite, so it is put back
  // before the comparison; the two search fields named below are left out of it for the same
  // reason.
  e->mal_pool[kMalScratch] = before->mal_pool[kMalScratch];
  EXPECT_EQ(test::engine_diff(*before, *e, test::DiffOptions{false, {"search_result", "search_node_count"}}), "")
      << "the trial stone and the relink estimate leave the position as it was";
  MoveMap light = {};
  crosscut_rule2(*e, 1, w, light);
  EXPECT_GT(light[10][10], 0);
  EXPECT_LT(light[10][10], m[10][10]) << "the light twin values far less";
  // With point_word2 set, forty percent is taken off and 0.6 of the value stays: 100 would become
  // 60. The tolerance of 1 absorbs the rounding of the two map entries.
  e->point_word2 = 1;
  MoveMap m2 = {}, aux2 = {};
  crosscut_rule(*e, 1, w, m2, aux2);
  EXPECT_NEAR(m2[10][10], 0.6 * m[10][10], 1.0);
}

// The same shape with the cut point on the first line: the rule leaves it.
TEST(Crosscut, AFirstLineCentreIsNotValued) {
  struct Case {
    const char* rows;
    int y;
    bool valued;
  } cases[] = {
      {". . . O . .\n. . O X . .\n. . . . . .", 1, false},
  };
  for (const Case& c : cases) {
    // Origin (8,1) puts the first diagram row on the first line: white stands on (11,1) and
    // (10,2), black on (11,2), and the centre is (10,1).
    auto e = test::new_position(c.rows, at(8, 1));
    settle(*e, 0.3f);
    // Orientation 3 mirrors y: cell 54 is (10, y+1), 65 (11, y), 64 (11, y+1).
    const ShapeWindow w = window(*e, 10, c.y, 3);
    ASSERT_EQ(w.pan[54], -1);
    ASSERT_EQ(w.pan[65], -1);
    ASSERT_EQ(w.pan[64], 1);
    MoveMap m = {}, aux = {};
    crosscut_rule(*e, 1, w, m, aux);
    EXPECT_EQ(m[10][c.y] > 0, c.valued) << "line " << c.y << ": " << m[10][c.y];
  }
}

// Each group loses its size times the drop of the weight curve from safety 0.9 to its own figure,
// the drop being capped at 0.2 and scaled by 5 to at most 1. If both drops reach the cap, sizes 10
// and 20 lose 10 and 20, and the pair is worth 20 + 0.2 x 10 = 22.
TEST(Crosscut, PairValueIsTheLargerLossAndAFifthOfTheSmaller) {
  auto e = test::new_engine();
  e->color_of_mal[1] = e->color_of_mal[2] = -1;
  e->mal_ptr(1)->size = 10.0f;
  e->mal_ptr(2)->size = 20.0f;
  const double wc = weight_curve_44(*e, 0.9f);
  const double xa = 10.0 * std::min(wc - weight_curve_44(*e, 0.6f), 0.2) * 5.0;
  const double xb = 20.0 * std::min(wc - weight_curve_44(*e, 0.8f), 0.2) * 5.0;
  EXPECT_NEAR(crosscut_pair_value(*e, 1, 2, 1, 0.6f, 0.8f, 0.9f), std::max(xa, xb) + 0.2 * std::min(xa, xb), 1e-6);
  // Only group 1 changes colour, yet the expected value takes the 4-3 curve for both groups: the
  // first group's colour picks the curve.
  e->color_of_mal[1] = 1;  // own groups: the 4-3 curve
  const double wo = weight_curve_43(*e, 0.9f);
  const double oa = 10.0 * std::min(wo - weight_curve_43(*e, 0.6f), 0.2) * 5.0;
  const double ob = 20.0 * std::min(wo - weight_curve_43(*e, 0.8f), 0.2) * 5.0;
  EXPECT_NEAR(crosscut_pair_value(*e, 1, 2, 1, 0.6f, 0.8f, 0.9f), std::max(oa, ob) + 0.2 * std::min(oa, ob), 1e-6);
}

TEST(Crosscut, LinkSafetyFactor) {
  auto e = test::new_engine();
  // The reduction is the product of two parts. One grows from 0 at a = 0.45 to about 1 at 0.6; the
  // other is the square of (lower p_saf - 0.7) x 5, held at 1. Safeties 0.95 and 0.8 give (0.1 x
  // 5) squared = 0.25, so the factor is about 0.75, while a p_saf of 0.7 or an a of 0.45 leaves it
  // at 1.
  struct Case {
    float pa, pb, a;
    double want;
  } cases[] = {
      {0.95f, 0.95f, 0.6f, 1.0 - (0.6f - 0.45f) * 6.667},
      {0.95f, 0.8f, 0.6f, 1.0 - (0.8f - 0.7f) * 5.0 * ((0.8f - 0.7f) * 5.0) * (0.6f - 0.45f) * 6.667},
      {0.7f, 0.95f, 0.6f, 1.0},
      {0.95f, 0.95f, 0.45f, 1.0},
  };
  for (const Case& c : cases) {
    e->mal_ptr(1)->p_saf = c.pa;
    e->mal_ptr(2)->p_saf = c.pb;
    EXPECT_NEAR(link_safety_factor(*e, 1, 2, c.a, 0.0f), c.want, 1e-6) << c.pa << " " << c.pb << " " << c.a;
  }
}

TEST(CrosscutDefence, OnTheThirdLineTheNeighboursShareTheValue) {
  auto e = test::new_position(R"(
    . . . . . .
    . . X O . .
    . . . X . .
    . . . . . .
  )", at(8, 1));
  settle(*e, 0.3f);
  const ShapeWindow w = window(*e, 10, 3, 1);
  MoveMap m = {}, other = {};
  crosscut_defence_rule(*e, 1, w, m, other);
  EXPECT_GT(m[10][3], 0) << map_text(m);
  // Black's own stones stand on (11,3) and (10,2), but the map is checked there as well: the
  // shared value goes to all four neighbours, occupied or not.
  for (const auto& [x, y] : {std::pair{9, 3}, {11, 3}, {10, 2}, {10, 4}}) EXPECT_GE(m[x][y], m[10][3]) << x << "," << y;
  EXPECT_EQ(m[10][2], m[10][3]) << "centre and neighbours at 0.8 alike";
}

}  // namespace
}  // namespace tavik

namespace tavik {
namespace {

// Black's diagonal pair (10,9) and (11,10) with white (11,9) on its first
// diagonal: white's crosscut at (10,10) is what black defends.
constexpr const char* kDefence = R"(
    . . . . . .
    . . X O . .
    . . . X . .
    . . . . . .
)";

// Sums the whole board, because the defence may put values on points beside the centre; a zero at
// the centre alone would not show that nothing was recorded.
int map_total(const MoveMap& m) {
  int s = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) s += m[x][y];
  return s;
}

TEST(CrosscutDefence, TheDefenceIsRecordedOnlyForTwoGroups) {
  auto e = test::new_position(kDefence, at(8, 8));
  settle(*e, 0.3f);
  const ShapeWindow w = window(*e, 10, 10, 1);
  ASSERT_EQ(w.pan[54], 1);
  ASSERT_EQ(w.pan[65], 1);
  ASSERT_EQ(w.pan[64], -1);
  MoveMap m = {}, other = {};
  crosscut_defence_rule(*e, 1, w, m, other);
  EXPECT_GT(map_total(m), 0) << map_text(m);
  EXPECT_EQ(map_total(other), 0);
  // One group of both chains: the crosscut cannot separate them.
  test::set_group(*e, e->dol_pan[10][9], {e->dol_pan[10][9], e->dol_pan[11][10]}, 0.3f);
  MoveMap same = {};
  // The window is not refilled after the regrouping, so the two runs differ only in the group
  // membership held by the engine, which the rule has to look up when it is called.
  crosscut_defence_rule(*e, 1, w, same, other);
  EXPECT_EQ(map_total(same), 0) << map_text(same);
}

}  // namespace
}  // namespace tavik
