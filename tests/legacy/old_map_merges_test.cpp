#include <gtest/gtest.h>

#include <algorithm>

#include "legacy/old_engine.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

TEST(OldMapMerges, LargerPlusAShareOfTheSmaller) {
  struct Case {
    void (*merge)(GoEngine&, MoveMap, MoveMap);
    int a, b, want;
  };
  const Case cases[] = {
      {merge_max_half_min, 5, 5, 7},     {merge_max_half_min, -3, -5, -5}, {merge_max_half_min, 4, 9, 11},
      {merge_max_03_min, -10, 5, 2},     {merge_max_03_min, 10, 10, 13},   {merge_max_03_min, 7, 0, 7},
      {merge_max_07_min, 10, 10, 17},    {merge_max_07_min, -10, -10, -17},
  };
  auto e = new_engine();
  for (const Case& c : cases) {
    MoveMap a = {}, b = {};
    a[3][4] = c.a;
    b[3][4] = c.b;
    a[0][0] = 55;  // outside the board: never touched
    c.merge(*e, a, b);
    EXPECT_EQ(a[3][4], c.want) << c.a << " with " << c.b;
    EXPECT_EQ(a[0][0], 55);
  }
}

TEST(OldMapMerges, CornerWindowsWithoutPatternValuesTakeTheCombinedMap) {
  auto e = new_engine();
  MoveMap p = {}, c = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      p[x][y] = 76;
      c[x][y] = (x * 19 + y) % 7 == 0 ? -40 : x * 100 + y;
    }
  e->corner_pattern_flags[2] = 1;
  merge_by_corner_7x7(*e, p, c);
  for (int f : e->corner_pattern_flags) EXPECT_EQ(f, 0);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const bool line_last = y == 7 || y == 13 || ((x == 7 || x == 13) && (y < 8 || y > 12));
      const int want = line_last ? (c[x][y] < 3500 ? std::max(c[x][y], 0) : c[x][y]) : c[x][y];
      // On a dividing line the larger of the copied value and the thresholded one stays.
      EXPECT_EQ(p[x][y], want) << x << "," << y;
    }
}

TEST(OldMapMerges, PatternWindowsDampTheBandsBesideThem) {
  auto e = new_engine();
  MoveMap p = {}, c = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) c[x][y] = 1000;
  p[3][3] = 77;    // first window: rows 1..7, columns 1..7
  p[16][16] = 76;  // not enough in the fourth
  c[7][2] = 3500;  // competes with the pattern value on the dividing line
  c[7][3] = 3499;  // counts as 0 there
  p[7][3] = 5;
  merge_by_corner_7x7(*e, p, c);
  EXPECT_EQ(e->corner_pattern_flags[0], 1);
  EXPECT_EQ(e->corner_pattern_flags[3], 0);
  EXPECT_EQ(p[3][3], 77) << "a window with a pattern value keeps its pattern map";
  EXPECT_EQ(p[16][16], 1000);
  EXPECT_EQ(p[8][8], 700) << "beside the first window the band is damped";
  EXPECT_EQ(p[10][8], 1000) << "row 10 is never damped";
  EXPECT_EQ(p[12][12], 1000);
  EXPECT_EQ(p[7][2], 3500);
  EXPECT_EQ(p[7][3], 5);
}

TEST(OldPointFactors, FirstLineDiagonalShapes) {
  // Black to move; the black stone on (2,9) has two liberties and (3,10), (3,11) are black.
  GoEngine& e = position(R"(
      . O .
      . X O
      . . X
      . . X
  )", at(1, 8));
  e.cur_side = 1;
  int v = 100;
  e.strong8_both[1][10] = 1;
  first_line_diagonal_factor(e, 1, 10, &v);
  EXPECT_EQ(e.dol_face[e.dol_pan[2][9]], 2);
  EXPECT_EQ(v, 120);
  e.strong8_both[1][10] = 2;
  v = 100;
  first_line_diagonal_factor(e, 1, 10, &v);
  EXPECT_EQ(v, 100) << "two strong stones around the point switch the shapes off";
}

TEST(OldPointFactors, TwoWeakEnemyNeighbours) {
  GoEngine& e = position(R"(
      . O .
      O . O
  )", at(9, 9));
  const int a = e.dol_pan[10][9], b = e.dol_pan[9][10], c = e.dol_pan[11][10];
  struct Case {
    float sa, sb, sc;
    int want;
  };
  const Case cases[] = {
      {0.1f, 0.9f, 0.9f, 100},  // one weak chain: unchanged
      {0.2f, 0.2f, 0.9f, 160},  // 2.2 capped at 1.6
      {0.7f, 0.7f, 0.9f, 120},
  };
  for (const Case& k : cases) {
    e.dol_ptr(a)->safety = k.sa;
    e.dol_ptr(b)->safety = k.sb;
    e.dol_ptr(c)->safety = k.sc;
    int v = 100;
    weak_enemy_neighbour_factor(e, 10, 10, 1, &v);
    EXPECT_EQ(v, k.want);
  }
  int v = 100;
  weak_enemy_neighbour_factor(e, 10, 10, -1, &v);
  EXPECT_EQ(v, 100) << "the white chains are no enemies of White";
}

// Two single-chain groups with given size and safety.
struct PairFixture {
  GoEngine& e;
  int a, b;
};
PairFixture pair_fixture(float size_a, float saf_a, float size_b, float saf_b) {
  GoEngine& e = position("X . X", at(5, 5));
  const int a = e.dol_pan[5][5], b = e.dol_pan[7][5];
  set_group(e, 1, {a}, saf_a);
  set_group(e, 2, {b}, saf_b);
  e.mal_ptr(1)->size = size_a;
  e.mal_ptr(2)->size = size_b;
  return {e, a, b};
}

TEST(OldPairValues, BentSizesAndSafetyCurves) {
  {
    // Safety 0.3 weighs 1.0 on weight_curve_12: size 30 bends to 20, then to 19.
    auto f = pair_fixture(30, 0.3f, 12, 0.3f);
    EXPECT_NEAR(old_mal_pair_value(f.e, f.a, f.b), 0.7 * (19 + 11 + 3), 1e-6);
    EXPECT_NEAR(old_mal_pair_value(f.e, f.b, f.a), 0.7 * (11 + 20 + 3), 1e-6) << "not symmetric";
  }
  {
    auto f = pair_fixture(10, 0.0f, 10, 0.0f);
    f.e.dol_ptr(f.a)->safety = 0.97f;
    f.e.dol_ptr(f.b)->safety = 0.98f;
    EXPECT_DOUBLE_EQ(old_flank_weakness_value(f.e, f.a, f.b), 0.0);
    f.e.mal_ptr(1)->saf = 0.5f;
    f.e.dol_ptr(f.a)->safety = 0.4f;
    // size 10: 7; x min(0.5, 0.2); chain term 0.345 + 0.02.
    EXPECT_NEAR(old_flank_weakness_value(f.e, f.a, f.b), 25 * (0.365 * 1.4), 1e-6);
  }
  {
    auto f = pair_fixture(10, 0.3f, 10, 0.3f);
    f.e.hogu_face[f.a] = 3;
    f.e.hogu_face[f.b] = 2;
    EXPECT_DOUBLE_EQ(old_chain_pair_value(f.e, f.a, f.a, f.b), 0.0) << "fewer than 3 liberties with tiger's mouths";
    f.e.hogu_face[f.b] = 3;
    set_dol_link_at(f.e, f.a, f.b, 0.8f);
    // 4 + 4 liberties: 1.0; the link 0.8 gives x 0.9; the group of d0 at 0.05 gives x 0.5.
    f.e.mal_ptr(1)->saf = 0.05f;
    EXPECT_NEAR(old_chain_pair_value(f.e, f.a, f.a, f.b), (1.7 - 0.8f) * (0.05f * 10.0), 1e-6);
  }
}

TEST(OldPairValues, IsolationFactor) {
  // A lone black stone with no valuable enemy chain around: m stays 1.0, result 1 - r.
  GoEngine& e = position("X", at(10, 10));
  const int d = e.dol_pan[10][10];
  e.dol_ptr(d)->safety = 0.8f;
  // r = 1 (no link), x (0.85 - 0.8) x 10 = 0.5; m' = 1.0: 1 - 20 x 0.5 x 0.05.
  EXPECT_NEAR(old_chain_isolation_factor(e, d), 1 - 20 * (1.0 * (0.85 - 0.8f) * 10) * 0.05, 1e-6);
  e.dol_ptr(d)->safety = 0.9f;
  EXPECT_DOUBLE_EQ(old_chain_isolation_factor(e, d), 1.0) << "a safe chain is never isolated";
}

}  // namespace
}  // namespace tavik::test
