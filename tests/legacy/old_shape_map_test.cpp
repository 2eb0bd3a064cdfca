#include <gtest/gtest.h>

#include "board/board.h"
#include "choice/candidates.h"
#include "endgame/cut_points.h"
#include "endgame/side_values.h"
#include "endgame/unwired.h"
#include "legacy/old_engine.h"
#include "legacy/old_fixture.h"
#include "legacy/old_point_passes.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

int shape_map_sum(const MoveMap m) {
  int s = 0;
  for (int x = 0; x <= 19; ++x)
    for (int y = 0; y <= 19; ++y) s += m[x][y] != 0;
  return s;
}

// Every chain its own group of safety saf.
void own_shape_groups(GoEngine& e, float saf) {
  for (int d = 1; d <= e.dolnumber; ++d) {
    set_group(e, d, {d}, saf);
    e.mal_ptr(d)->p_saf = saf;
    e.dol_status[d] = 4;
  }
}

// A white second-line stone on (2,9) beside the point (2,10), a black chain
// of five liberties on (2,8) and (2,7) behind it; the first line open and
// White's influence along the edge beyond.
GoEngine& second_line() {
  GoEngine& e = position(R"(
      . X .
      . X .
      . O .
      . . .
  )", at(1, 7));
  make_strength_maps(e);
  for (int x = 1; x <= 4; ++x)
    for (int y = 10; y <= 19; ++y) e.force_map[x][y] = -0.6f;
  own_shape_groups(e, 0.3f);
  e.dol_status[e.dol_pan[2][9]] = 3;
  e.cur_side = 1;
  return e;
}

TEST(OldSecondLineBlock, TheEnemyEdgePotentialPastTheBlock) {
  GoEngine& e = second_line();
  const double v = side_ext_value_x1_up(e, 10, -1);
  ASSERT_GT(v, 0.0);
  const int own = e.dol_pan[2][8];
  // The own safety counts up to 0.5; (4,9) has no strong stone around it, so the potential counts twice.
  const struct {
    float saf;
    double k;
  } cases[] = {{0.3f, 0.3f}, {0.9f, 0.5}};
  for (const auto& c : cases) {
    e.mal_ptr(e.mal_dol[own])->saf = c.saf;
    MoveMap m = {};
    second_line_block_value(e, 2, 10, m, 1.0f);
    EXPECT_EQ(m[2][10], static_cast<int>(c.k * (2 * v) * 1.0f * 40)) << c.saf;
    EXPECT_EQ(shape_map_sum(m), 1);
  }
  // The pass scales the weight by the move number: nothing at the start, the weight at move 50, twice from move 101.
  const struct {
    int move;
    float w;
  } moves[] = {{0, 0.0f}, {50, 1.6f}, {101, 3.2f}};
  for (const auto& mv : moves) {
    e.move_number = mv.move;
    MoveMap pass = {}, one = {};
    old_scaled_point_pass(e, pass, 1.6f);
    second_line_block_value(e, 2, 10, one, mv.w);
    EXPECT_EQ(pass[2][10], one[2][10]) << mv.move;
    EXPECT_EQ(shape_map_sum(pass), mv.move == 0 ? 0 : 1);
  }
  // An own strong stone around the point stops it.
  e.cur_side = -1;
  MoveMap none = {};
  second_line_block_value(e, 2, 10, none, 1.0f);
  EXPECT_EQ(shape_map_sum(none), 0);
}

// White (9,10) touches (10,10); Black (9,9) stands diagonally next to the
// point and beside the white stone; the point beside, (10,9), is open.
GoEngine& bend(bool short_enemy) {
  GoEngine& e = position(short_enemy ? R"(
      . X .
      X O .
      . . .
  )" : R"(
      . X .
      . O .
      . . .
  )", at(8, 9));
  make_strength_maps(e);
  own_shape_groups(e, 0.5f);
  for (int d = 1; d <= e.dolnumber; ++d) e.mal_ptr(d)->size = 0.0f;
  e.dol_ptr(e.dol_pan[9][9])->safety = 0.9f;  // a safe own chain counts as not isolated
  e.cur_side = 1;
  return e;
}

TEST(OldUpperup, ThePointBesideIsValuedWithoutTheLinkTrial) {
  GoEngine& e = bend(false);
  MoveMap u = {};
  upperup(e, 10, 10, u, 1.0f);
  // The white stone has three liberties and (10,9) is no tiger's mouth: no link trial, nothing at (10,10).
  EXPECT_EQ(u[10][10], 0);
  // (10,9): the pair value 0.7 x 3 x 1.3 x 10, x 0.8, the weight halved by a group of one chain without
  // links; a black stone there would have 5 liberties (2 more than now), no white strong stone around it.
  const float r = static_cast<float>(0.7 * 3 * 1.3);
  const float v1 = static_cast<float>((0 * 30.0 + r * 10.0) * 0.5f * 0.8 * 1.0f);
  EXPECT_EQ(u[10][9], static_cast<int>((2 / (3 + 0.2) + 1) * v1 * 1.2));
  EXPECT_EQ(shape_map_sum(u), 1);
}

TEST(OldUpperup, AShortEnemyStoneIsReadWithALinkTrial) {
  GoEngine& e = bend(true);
  const auto before = copy_engine(e);
  MoveMap u = {};
  upperup(e, 10, 10, u, 1.0f);
  EXPECT_GT(u[10][10], 0) << "the white stone has two liberties";
  EXPECT_EQ(engine_diff(*before, e), "") << "the trial stone, the statuses and the scratch group are put back";
  // For White the shape is not there.
  e.cur_side = -1;
  MoveMap none = {};
  upperup(e, 10, 10, none, 1.0f);
  EXPECT_EQ(shape_map_sum(none), 0);
}

// The pass takes the upperup value where it is 5 or more (scaled by the move
// number on lines 2 and 18), else the diagonal contact value with 0.4 of the weight.
TEST(OldUpperup, ThePassChoosesBetweenUpperupAndTheDiagonalContact) {
  GoEngine& e = fight();
  for (int move : {60, 120}) {
    e.move_number = move;
    MoveMap u = {}, m = {};
    for (int x = 2; x <= 18; ++x)
      for (int y = 2; y <= 18; ++y)
        if (e.pan[x][y] == 0 && !is_illegal_point(e, x, y, 1)) upperup(e, x, y, u, 1.4f);
    old_upperup_pass(e, m, 1.4f);
    int from_upperup = 0, from_contact = 0;
    for (int x = 2; x <= 18; ++x)
      for (int y = 2; y <= 18; ++y) {
        if (e.pan[x][y] != 0) {
          EXPECT_EQ(m[x][y], 0);
          continue;
        }
        const int v = u[x][y];
        const bool edge = x == 2 || y == 2 || x == 18 || y == 18;
        int want = v < 5    ? diagonal_contact_value(e, x, y, 1.4f * 0.4f)
                   : edge   ? (move <= 100 ? static_cast<int>((100 - move) * v * 0.01) : 0)
                            : v;
        EXPECT_EQ(m[x][y], want) << x << "," << y;
        (v < 5 ? from_contact : from_upperup) += want != 0;
      }
    EXPECT_GT(from_upperup + from_contact, 0);
  }
}

TEST(OldDiagonalContact, TheFirstOwnNeighbourDecides) {
  // Black (10,9) beside (10,10) with White (11,9) diagonal to the point; on (9,10) a second black stone
  // would find White (9,11), but (10,9) comes first in the order and ...
  GoEngine& e = position(R"(
      . X O
      . . .
      . . .
  )", at(9, 9));
  make_strength_maps(e);
  own_shape_groups(e, 0.5f);
  for (int d = 1; d <= e.dolnumber; ++d) e.mal_ptr(d)->size = 0.0f;
  e.cur_side = 1;
  // (10,10): own neighbour (10,9), enemy from (11,9): V = 0.7 x 3 x 12 x weight; black on (10,10)
  // has 5 liberties, 2 more than (10,9) alone: (2/3 + 1) x V.
  const float v = static_cast<float>(0.0 * 30 + 0.7 * 3 * 12) * 1.0f;
  EXPECT_EQ(diagonal_contact_value(e, 10, 10, 1.0f), static_cast<int>((2.0 / 3 + 1) * v));
  // (9,10): own neighbour (10,9)? no: (9,10)'s first own neighbour (x+1,y) = (10,10) is empty,
  // (x,y-1) = (9,9) is empty; it has none and gets 0.
  EXPECT_EQ(diagonal_contact_value(e, 9, 10, 1.0f), 0);
}

// Black L on (9,10) and D on (11,11), White E on (10,11): (10,10) cuts E from D's side.
TEST(OldGroupFight, ACutWithTheFarOwnChainInAtari) {
  GoEngine& e = position(R"(
      X . .
      . O X
  )", at(9, 10));
  make_strength_maps(e);
  own_shape_groups(e, 0.9f);
  const int en = e.dol_pan[10][11], d = e.dol_pan[11][11];
  e.mal_ptr(e.mal_dol[en])->saf = e.mal_ptr(e.mal_dol[en])->p_saf = 0.5f;
  e.hogu_face[en] = 3;
  e.cur_side = 1;
  e.dol_face[d] = 1;  // the status factor is 0: only (8 - 3 strong stones) x 15 remains
  MoveMap m = {};
  old_cut_point_values(e, 10, 10, m, 3.0f);
  // Liberties: E 3 with 3 tiger's-mouth liberties, L 4, D 1: factor 2.
  EXPECT_EQ(m[10][10], 5 * 15 * 2);
  EXPECT_EQ(shape_map_sum(m), 1);
  e.dol_status[en] = 1;
  MoveMap none = {};
  old_cut_point_values(e, 10, 10, none, 3.0f);
  EXPECT_EQ(shape_map_sum(none), 0) << "an enemy chain that is not alive is not cut";
}

// White E on (9,10) pushes at (10,10) between Black (10,9) and (10,11).
GoEngine& push() {
  GoEngine& e = position(R"(
      . X .
      O . .
      . X .
  )", at(9, 9));
  make_strength_maps(e);
  own_shape_groups(e, 0.2f);
  for (int d = 1; d <= e.dolnumber; ++d) {
    e.dol_ptr(d)->safety = 0.5f;
    e.mal_ptr(d)->size = 5.0f;
  }
  const int b1 = e.dol_pan[10][11], b2 = e.dol_pan[10][9];
  set_dol_link_at(e, b1, b2, 0.4f);  // the block value grows with the link of the two blocking stones
  return e;
}

TEST(OldGroupFight, APushBlockAndItsFollowUps) {
  GoEngine& e = push();
  e.cur_side = -1;  // Black is not to move: only the block itself
  MoveMap other = {};
  old_push_block_values(e, 10, 10, other, 1, 1.8f);
  EXPECT_NE(other[10][10], 0);
  EXPECT_EQ(shape_map_sum(other), 1);
  e.cur_side = 1;  // to move, with both black chains of three liberties: the fight goes on
  MoveMap mover = {};
  old_push_block_values(e, 10, 10, mover, 1, 2.5f);
  EXPECT_NE(mover[10][10], 0);
  EXPECT_GT(shape_map_sum(mover), 1);
  e.dol_status[e.dol_pan[9][10]] = 1;
  MoveMap none = {};
  old_push_block_values(e, 10, 10, none, 1, 2.5f);
  EXPECT_EQ(shape_map_sum(none), 0) << "the pushing chain is not alive";
}

// White (10,10) stands between Black (10,9) and (10,11), each of two liberties; behind it (9,10) is
// White's own point (four strong white stones), ahead (11,10) is open.
TEST(OldGroupFight, APushBlockReadAfterTheEnemyFillsBehind) {
  GoEngine& e = position(R"(
      . . . . .
      . O X . .
      O . O . .
      . O X . .
      . . . . .
  )", at(8, 8));
  make_strength_maps(e);
  own_shape_groups(e, 0.5f);
  const auto before = copy_engine(e);
  // Separation 1 (no link between the black stones) x (the pair gain 3 of groups without size) over one
  // white strong stone around (11,10); the weight 60 halved for a point behind with four white stones.
  const struct {
    int side, ahead, beside;
  } cases[] = {{1, 90, 0}, {-1, 90, static_cast<int>(0.75 * 90)}};
  for (const auto& c : cases) {
    e.cur_side = c.side;
    MoveMap m = {};
    old_push_block_trial_values(e, 10, 10, m, 1, 1.0f);
    EXPECT_EQ(m[11][10], c.ahead);
    EXPECT_EQ(m[11][9], c.beside) << "the side points only in the map of the side not to move";
    EXPECT_EQ(m[11][11], c.beside);
    EXPECT_EQ(shape_map_sum(m), c.beside ? 3 : 1);
  }
  e.cur_side = before->cur_side;
  EXPECT_EQ(engine_diff(*before, e), "") << "the filling stone is taken back";
}

TEST(OldGroupFight, TheDriverIgnoresItsWeightAndKeepsTheSide) {
  GoEngine& e = fight();
  MoveMap a = {}, b = {};
  old_group_fight_driver(e, a, 0.85f);
  EXPECT_EQ(e.cur_side, 1);
  old_group_fight_driver(e, b, 2.0f);
  int nonzero = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      EXPECT_EQ(a[x][y], b[x][y]);
      nonzero += a[x][y] != 0;
    }
  EXPECT_GT(nonzero, 0);
}

int shape_merge03(int a, int b) { return static_cast<int>(std::max(a, b) + 0.3 * std::min(a, b)); }
int shape_mergehalf(int a, int b) { return std::max(a, b) + std::min(a, b) / 2; }

// The shape driver's value at a point follows its passes in their fixed order and weights.
TEST(OldMapDrivers, ShapeMapFollowsItsPassesAtEveryPoint) {
  GoEngine& e = fight();
  e.move_number = 60;
  const auto before = copy_engine(e);
  MoveMap m = {};
  m[9][9] = 150;
  make_old_shape_map(e, m);

  GoEngine& g = *before;
  MoveMap base = {}, up = {}, contact = {}, cut = {}, edge = {}, quiet = {}, fight_map = {}, ext = {};
  base[9][9] = 150;
  side_cut_values_old(g, base, 2.5f);
  old_side_shape_values(g, base, 1.2f);
  old_inner_point_pass(g, base, 1.5f);
  old_upperup_pass(g, up, 1.4f);
  old_contact_point_pass(g, contact, 2.6f);
  cut_point_pass(g, cut);
  old_edge_contact_pass(g, edge, 1.0f);
  eval_quiet_points_old(g, quiet, 0.8f);
  old_mal_extension_pass(g, ext, 1.0f);
  int nonzero = 0, upper = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      fight_map[x][y] = shape_merge03(shape_merge03(cut[x][y], edge[x][y]), quiet[x][y]);
      upper += up[x][y] != 0;
    }
  // The second-line blocks and the group fight add onto the merged cut map.
  old_scaled_point_pass(g, fight_map, 1.6f);
  old_group_fight_driver(g, fight_map, 0.85f);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int first = shape_merge03(base[x][y], std::max(up[x][y], contact[x][y]));
      EXPECT_EQ(m[x][y], shape_merge03(shape_mergehalf(first, fight_map[x][y]), ext[x][y])) << x << "," << y;
      nonzero += m[x][y] != 0;
    }
  EXPECT_GT(nonzero, 0);
  EXPECT_GT(upper, 0) << "the upperup pass reaches the map";
}

}  // namespace
}  // namespace tavik::test
