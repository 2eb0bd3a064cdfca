#include <gtest/gtest.h>

#include <algorithm>

#include "legacy/old_engine.h"
#include "legacy/old_point_passes.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"
#include "groups/weight_curves.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

int map_sum(const MoveMap m) {
  int s = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) s += m[x][y];
  return s;
}

// A white fourth-line stone on (4,16) over the third-line point (3,16), a
// black fourth-line stone two points along on (4,14); Black to move.
GoEngine& edge_contact() {
  GoEngine& e = position(R"(
      . . .
      . X .
      . . .
      . O .
      . . .
  )", at(3, 13));
  make_strength_maps(e);
  e.cur_side = 1;
  set_group(e, 1, {e.dol_pan[4][14]}, 0.5f);
  set_group(e, 2, {e.dol_pan[4][16]}, 0.3f);
  return e;
}

TEST(OldEdgeContact, ThirdLinePointUnderAnEnemyStone) {
  GoEngine& e = edge_contact();
  MoveMap map = {};
  old_edge_contact_pass(e, map, 1.0f);
  // The safeties differ by 0.2: 0.8 of 1000.
  EXPECT_EQ(map[3][16], 800);
  EXPECT_EQ(map_sum(map), 800);
  e.mal_ptr(1)->saf = 0.95f;  // a difference of 0.65 counts as 0.5
  MoveMap half = {};
  old_edge_contact_pass(e, half, 2.0f);
  EXPECT_EQ(half[3][16], 1000);
  e.cur_side = -1;  // for White the stone on (4,16) is no enemy
  MoveMap none = {};
  old_edge_contact_pass(e, none, 1.0f);
  EXPECT_EQ(map_sum(none), 0);
}

TEST(OldEdgeContact, TheGroupZonePassReachesIt) {
  GoEngine& e = edge_contact();
  e.mal_ptr(1)->zone[3][16] = 2;
  MoveMap map = {};
  old_mal_zone_point_passes(e, 1, map);
  EXPECT_EQ(map[3][16], 800);
}

TEST(OldInnerPoint, AnEnemyStoneBetweenTwoOwnChains) {
  // P = (10,10); Black A on (10,9), White C on (9,9), Black B on (9,8).
  GoEngine& e = position(R"(
      X . .
      O X .
      . . .
  )", at(9, 8));
  make_strength_maps(e);
  e.cur_side = 1;
  const int a = e.dol_pan[10][9], b = e.dol_pan[9][8], c = e.dol_pan[9][9];
  set_group(e, 1, {a}, 0.3f);
  set_group(e, 2, {c}, 0.5f);
  set_group(e, 3, {b}, 0.5f);
  for (int m = 1; m <= 3; ++m) e.mal_ptr(m)->size = 0.0f;
  set_dol_link_at(e, a, b, 0.5f);
  MoveMap map = {};
  old_inner_point_value(e, 10, 10, map, 1.0f);
  // weight_curve_10(0.3) = 1, link 0.5 + 0.2, pair value 0.7 x 3.
  EXPECT_EQ(map[10][10], static_cast<int>(1.0 * (0.5f + 0.2) * 1.0 * (0.7 * 3) * 30));
  e.dol_face[a] = 5;
  MoveMap none = {};
  old_inner_point_value(e, 10, 10, none, 1.0f);
  EXPECT_EQ(none[10][10], 0) << "a neighbour chain of five liberties";
}

TEST(OldChainLinkPass, LooseEnemyChainsBesideWeakOwnGroups) {
  // A lone black stone (a weak group) beside a white stone of three liberties.
  GoEngine& e = position(R"(
      . . . .
      . X O .
      . . . .
  )", at(9, 9));
  make_strength_maps(e);
  e.cur_side = 1;
  const int black = e.dol_pan[10][10], white = e.dol_pan[11][10];
  set_group(e, 1, {black}, 0.05f);
  set_group(e, 2, {white}, 0.3f);
  e.mal_ptr(1)->size = 5.0f;
  e.dol_ptr(white)->safety = 0.5f;
  e.hogu_face[white] = 3;
  e.dol_status[white] = 2;
  MoveMap map = {};
  old_chain_link_pass(e, map, 1.6f);
  EXPECT_GT(map[12][10], 0) << "the white stone's liberty away from the weak stone";
  // The group map runs the pass with the same weight and only adds or raises beside it.
  MoveMap driver = {};
  make_old_mal_map(e, driver);
  EXPECT_GE(driver[12][10], std::min(map[12][10], 1500));
  // With the own group no longer weak, no enemy chain has a pressure figure.
  e.mal_ptr(1)->saf = 0.15f;
  MoveMap none = {};
  old_chain_link_pass(e, none, 1.6f);
  EXPECT_EQ(map_sum(none), 0);
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

TEST(OldDeadChainRescue, OnlyTheMoversDeadChainsAndEverythingPutBack) {
  // A black chain of two stones in White's grip, marked dead; White's short chains around it.
  GoEngine& e = position(R"(
      . O O . .
      O X X O .
      . O X . .
      . . . . .
  )", at(9, 9));
  make_strength_maps(e);
  const int d = e.dol_pan[10][10];
  for (int c = 1; c <= e.dolnumber; ++c) set_group(e, c, {c}, e.color_of_dol[c] == 1 ? 0.05f : 0.6f);
  e.dol_status[d] = 0;
  e.cur_side = -1;  // White to move: the dead chain is not White's
  MoveMap map = {};
  old_chain_map_values(e, map, 1.0f);
  EXPECT_EQ(map_sum(map), 0);
  e.cur_side = 1;
  e.dol_status[d] = 1;  // not dead even moving first
  old_chain_map_values(e, map, 1.0f);
  EXPECT_EQ(map_sum(map), 0);
  e.dol_status[d] = 0;
  auto before = copy_engine(e);
  old_chain_map_values(e, map, 1.0f);
  EXPECT_EQ(engine_diff(*before, e), "") << "statuses read again are put back, trial stones taken back";
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// White stones on (9,9) and (11,11) across the point (10,10); a black stone on (10,11) beside it.
constexpr const char* kWedge = R"(
    O . .
    . . .
    . X O
)";

TEST(OldDiagonalWedge, GatesAndShapes) {
  GoEngine& e = position(kWedge, at(9, 9));
  make_strength_maps(e);
  const int black = e.dol_pan[10][11];
  const int a = e.dol_pan[9][9], b = e.dol_pan[11][11];
  set_group(e, 1, {black}, 0.3f);
  set_group(e, 2, {a}, 0.5f);
  set_group(e, 3, {b}, 0.5f);
  for (int m = 1; m <= 3; ++m) e.mal_ptr(m)->size = 0.0f;
  e.cur_side = 1;
  e.dol_status[a] = e.dol_status[b] = 4;
  MoveMap map = {};
  diagonal_wedge_value(e, map, 10, 10, 1, 1.0f);
  // The own stone is on the first side: w / (strong white stones around q1 (11,9) + 1) = 1;
  // the stake is the pair ratio of the two white groups, 1.2 x 3, with no size of the own group.
  const float w = 1.0f;
  const float t = static_cast<float>(weight_curve_10(e, 0.3f) * 0.0 + 1.2 * 3);
  EXPECT_EQ(map[10][10], static_cast<int>(1.0 * t * w * 40));
  e.dol_status[a] = 2;
  MoveMap half = {};
  diagonal_wedge_value(e, half, 10, 10, 1, 1.0f);
  EXPECT_EQ(half[10][10], static_cast<int>(0.5 * t * w * 40)) << "one enemy chain is not safe";
  MoveMap none = {};
  diagonal_wedge_value(e, none, 10, 10, -1, 1.0f);
  EXPECT_EQ(map_sum(none), 0) << "for White there is no enemy diagonal";
  const int side = e.cur_side;
  old_side_shape_values(e, none, 1.2f);
  EXPECT_EQ(e.cur_side, side);
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

TEST(OldFurtherPasses, MapAdderAndZonePoints) {
  auto e = new_engine();
  MoveMap a = {}, b = {}, c = {}, d = {};
  for (int i = 0; i < 20; ++i) b[0][i] = b[i][0] = c[5][5] = d[5][5] = 1;
  a[0][3] = 9;
  old_add_maps(*e, a, b, c, d);
  EXPECT_EQ(a[5][5], 2);
  EXPECT_EQ(a[0][3], 9) << "row 0 is no board point";
  // A black group whose zone holds (10,10), and a weak white group with p_saf 0.1 there.
  GoEngine& g = position(". X . O", at(8, 10));
  make_strength_maps(g);
  g.cur_side = 1;
  set_group(g, 1, {g.dol_pan[9][10]}, 0.5f);
  set_group(g, 2, {g.dol_pan[11][10]}, 0.3f);
  g.mal_ptr(1)->zone[10][10] = g.mal_ptr(2)->zone[10][10] = 2;
  g.mal_ptr(2)->p_saf = 0.1f;
  g.mal_ptr(2)->size = 4.0f;
  MoveMap map = {};
  old_zone_point_value(g, 10, 10, map, 1.0f);
  // f - 1 = 0.5, S = weight_curve_25(0.3) x 4 = 4, a = 0.5; one strong white stone around.
  EXPECT_EQ(map[10][10], static_cast<int>(0.5 * (weight_curve_25(g, 0.3f) * 4.0f) * 0.5 * 20));
  g.mal_ptr(1)->zone[10][10] = 0;
  MoveMap none = {};
  old_zone_point_value(g, 10, 10, none, 1.0f);
  EXPECT_EQ(none[10][10], 0) << "no own group's zone: a = 0";
}

TEST(OldFurtherPasses, LoneStoneContactScale) {
  // A lone white stone on (10,10) beside P = (9,10); Black on (9,8) two lines beside;
  // a strong stone (13,10) beside (12,10) beyond the white stone.
  GoEngine& e = position(R"(
      . X . . . . .
      . . . . . . .
      . . O . . X .
      . . . . . . O
  )", at(8, 8));
  make_strength_maps(e);
  e.cur_side = 1;
  for (int d = 1; d <= e.dolnumber; ++d) set_group(e, d, {d}, 0.5f);
  int v = 100;
  old_lone_stone_contact_scale(e, &v, 9, 10, 0.5f);
  EXPECT_EQ(v, 50);
  set_group(e, e.mal_dol[e.dol_pan[10][10]], {e.dol_pan[10][10], e.dol_pan[14][11]}, 0.5f);
  v = 100;
  old_lone_stone_contact_scale(e, &v, 9, 10, 0.5f);
  EXPECT_EQ(v, 75) << "the stone's group has two stones";
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

TEST(OldCrossCut, MendingADiagonalCut) {
  // White on (9,9) cuts Black's (9,10) and (10,9) diagonally across (10,10).
  GoEngine& e = position(R"(
      O X .
      X . .
      . . .
  )", at(9, 9));
  make_strength_maps(e);
  e.cur_side = 1;
  const int b1 = e.dol_pan[9][10], b2 = e.dol_pan[10][9];
  set_group(e, 1, {b1}, 0.2f);
  set_group(e, 2, {b2}, 0.4f);
  set_group(e, 3, {e.dol_pan[9][9]}, 0.5f);
  e.mal_ptr(1)->p_saf = 0.1f;
  e.mal_ptr(2)->p_saf = 0.2f;
  e.mal_ptr(1)->size = e.mal_ptr(2)->size = 5.0f;
  MoveMap map = {};
  old_point_count_values(e, map, 1, 1.0f);
  // r = 0.02 + 0.3; 2 x (r - 0.1) x 5 + 2 x (r - 0.2) x 5 = 3.4, x 150; the open point shares 0.8 with its neighbours.
  EXPECT_NEAR(map[10][10], 510, 1);
  EXPECT_NEAR(map[11][10], 408, 1);
  EXPECT_EQ(map[11][11], 0) << "no diagonal share without a link above 0.4";
  // A second white stone touching the point closes it; a cutting chain of status 2 leaves nothing.
  GoEngine& f = position(R"(
      O X .
      X . O
      . . .
  )", at(9, 9));
  make_strength_maps(f);
  f.cur_side = 1;
  set_group(f, 1, {f.dol_pan[9][10]}, 0.2f);
  set_group(f, 2, {f.dol_pan[10][9]}, 0.4f);
  f.mal_ptr(1)->p_saf = 0.1f;
  f.mal_ptr(2)->p_saf = 0.2f;
  f.dol_status[f.dol_pan[11][10]] = 2;
  MoveMap none = {};
  old_point_count_values(f, none, 1, 1.0f);
  EXPECT_EQ(map_sum(none), 0);
}

}  // namespace
}  // namespace tavik::test
