// The cut follow-up: the extensions of the cut chains, the extensions beside
// a cut, and the enemy's hold around the cut.
#include "shapes/cut_followup.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::position;
using test::set_group;

// Makes the strength maps itself, so groups and safeties that should count must be set before the
// call. The orientation is always 1, and the planes are left in sp for the caller.
ShapeWindow window_at(GoEngine& e, int colour, int x0, int y0, StrengthPlanes& sp) {
  make_strength_maps(e);
  build_strength_planes(e, colour, kStrengthW1, sp);
  ShapeWindow w;
  fill_shape_window(e, sp, x0, y0, 1, kInitW1, w);
  return w;
}

TEST(CutFollowup, AShortEnemyChainEndsAtOnceWithTheFlagRaised) {
  // Window at (10,10): black 65 (11,10) and 45 (9,10), white 56 (10,11) of 4 liberties.
  GoEngine& e = position(R"(
      . . . .
      X . X .
      . O . .
      . . . .
  )", at(9, 9));
  StrengthPlanes sp;
  const ShapeWindow w = window_at(e, 1, 10, 10, sp);
  MoveMap m = {};
  // Lowered first, so that the 1 seen below can only come from this call.
  e.cut_followup_flag = 0;
  const int E = e.dol_pan[10][11];
  ASSERT_EQ(e.dol_face[E], 4);
  EXPECT_FALSE(cut_followup(e, m, w, w.own8, w.enemy8, w.enemy4, E, e.dol_pan[9][10], e.dol_pan[11][10], 1,
                            100.0f));
  // The flag is still up on return; lowering it is left to the caller, as the cut defence rule
  // does once it has used it.
  EXPECT_EQ(e.cut_followup_flag, 1);
  EXPECT_FALSE(cut_followup(e, m, w, w.own8, w.enemy8, w.enemy4, 0, e.dol_pan[9][10], e.dol_pan[11][10], 1,
                            100.0f))
      << "no enemy chain";
}

TEST(Giaskly, RecordsInnerExtensionsAwayFromThePointOnly) {
  // Black (10,10)-(11,10) with 5 liberties under white (10,11): its extensions.
  GoEngine& e = position(R"(
      . . . .
      . X X .
      . O . .
  )", at(9, 9));
  const int D = e.dol_pan[10][10];
  // The five are (9,10), (12,10), (10,9), (11,9) and (11,11). The open pair further down also has
  // (10,11), and with six liberties nothing is recorded for it.
  ASSERT_EQ(e.dol_face[D], 5);
  MoveMap m = {};
  // (16,16) is far from the chain, so the ban on the point and its square removes none of the
  // extensions here.
  const int n = giaskly(e, 16, 16, D, 1, m, 100.0f);
  EXPECT_GT(n, 0);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (m[x][y] != 0) {
        EXPECT_TRUE(x >= 2 && x <= 18 && y >= 2 && y <= 18);
        EXPECT_EQ(e.pan[x][y], 0);
      }
  MoveMap near = {};
  // Here the point is itself a liberty of the chain, and (11,9), another liberty, lies in its
  // square.
  giaskly(e, 10, 9, D, 1, near, 100.0f);
  EXPECT_EQ(near[10][9], 0) << "the point itself and its square are never recorded";
  EXPECT_EQ(near[11][9], 0);
  GoEngine& open = position(". X X .", at(9, 10));
  ASSERT_EQ(open.dol_face[open.dol_pan[10][10]], 6);
  MoveMap none = {};
  EXPECT_EQ(giaskly(open, 16, 16, open.dol_pan[10][10], 1, none, 100.0f), 0);
  // A liberty on the first line is never recorded.
  GoEngine& edge = position(R"(
      . X X .
      . O . .
  )", at(9, 1));
  MoveMap m1 = {};
  // The chain's liberties are (9,1), (12,1) and (11,2); the first two lie on the edge and must
  // stay at 0.
  giaskly(edge, 16, 16, edge.dol_pan[10][1], 1, m1, 100.0f);
  for (int x = 1; x <= 19; ++x) EXPECT_EQ(m1[x][1], 0) << x;
}

TEST(EnemyEffect, NoEnemyAroundIsOne) {
  GoEngine& e = position("X . X", at(9, 10));
  const auto before = test::copy_engine(e);
  EXPECT_EQ(enemy_effect(e, 10, 11, 10, 10, e.dol_pan[9][10], e.dol_pan[11][10], 1), 1);
  EXPECT_EQ(test::engine_diff(*before, e), "") << "the cut stone is taken off the board again";
}

TEST(EnemyEffect, AStrongEnemyBesideTheCutOfShortChains) {
  GoEngine& e = position(R"(
      . O .
      X . X
      . . .
  )", at(9, 9));
  const int A = e.dol_pan[9][10], B = e.dol_pan[11][10];
  set_group(e, 1, {e.dol_pan[10][9]}, 0.8f);
  // Around (10,9) the enemy stands; the cut chains have 3 liberties each.
  EXPECT_EQ(enemy_effect(e, 10, 9, 10, 10, A, B, 1), 3);
}

TEST(RecordCutMove, SkipsTheCutPointAndShortExtensions) {
  // Black (10,10) with 2 liberties, (10,9) the cut point and (11,10).
  GoEngine& e = position(R"(
      O . .
      O X .
      . O .
  )", at(9, 9));
  const int D = e.dol_pan[10][10];
  ASSERT_EQ(e.dol_face[D], 2);
  MoveMap m = {};
  const auto before = test::copy_engine(e);
  record_cut_move(e, 10, 9, 1, m, 100.0f);
  EXPECT_EQ(m[10][9], 0) << "the cut point itself";
  // Black on (10,10) and (11,10) would have the liberties (10,9), (11,9), (12,10) and (11,11),
  // just the four that are needed.
  EXPECT_GT(m[11][10], 0) << "the extension to 4 liberties";
  EXPECT_EQ(test::engine_diff(*before, e), "");
  // A chain whose extension reaches fewer than 4 liberties records nothing.
  GoEngine& f = position(R"(
      O . O
      O X .
      . O .
  )", at(9, 9));
  ASSERT_EQ(f.dol_face[f.dol_pan[10][10]], 2);
  MoveMap m2 = {};
  // White on (11,9) takes one of those four away, so the same extension reaches only 3 and is
  // dropped.
  record_cut_move(f, 10, 9, 1, m2, 100.0f);
  EXPECT_EQ(m2[11][10], 0);
}

}  // namespace
}  // namespace tavik
