// The open edge of a side: the openness of a point and the walk along each
// edge, with the weak-enemy bonus and the stones that end it.
#include "endgame/side_values.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// Every point fully open for black by force (and closed for white).
void black_force_everywhere(GoEngine& e) {
  for (int x = 0; x <= 20; ++x)
    for (int y = 0; y <= 20; ++y) e.force_map[x][y] = 1.0f;
}

TEST(SidePointValue, ForceAndCountTerms) {
  struct Case {
    float force, count;
    int colour;
    float expected;
  };
  const Case cases[] = {
      {0.6f, 0, 1, 0.75f},      {0.81f, 0, 1, 1.0f},  {0, 15, 1, 1.0005f}, {0, 15.01f, 1, 1.0f},
      {-0.5f, 0, 1, 0.0f},      {0.4f, 9, 1, 0.6003f}, {-0.6f, 0, -1, 0.75f}, {0.6f, 3, -1, 0.2001f},
  };
  auto e = new_engine();
  for (const Case& c : cases) {
    e->force_map[5][5] = c.force;
    (c.colour == 1 ? e->trial_count_black : e->trial_count_white)[5][5] = c.count;
    (c.colour == 1 ? e->trial_count_white : e->trial_count_black)[5][5] = 99;
    EXPECT_FLOAT_EQ(side_point_value(*e, 5, 5, c.colour), c.expected) << c.force << " " << c.count;
  }
}

// On an open edge the start column counts half, 0.5 x 12/5 x 3.35 = 4.02, the next 12/6 x 3.35 = 6.7.
TEST(SideExtValue, OpenColumnsAddByDistanceInEveryMember) {
  auto e = new_engine();
  black_force_everywhere(*e);
  using Member = double (*)(GoEngine&, int, int);
  struct Case {
    Member member;
    int start;
    double expected;
  };
  const double two = (4.02 + 6.7) * 1.2;
  const Case cases[] = {
      {side_ext_value_y1_up, 18, two},   {side_ext_value_y1_up, 19, 4.02 * 1.2}, {side_ext_value_y1_down, 2, two},
      {side_ext_value_y19_up, 18, two},  {side_ext_value_y19_down, 2, two},      {side_ext_value_x1_up, 18, two},
      {side_ext_value_x1_down, 2, two},  {side_ext_value_x19_up, 18, two},       {side_ext_value_x19_down, 1, 4.02 * 1.2},
      {side_ext_value_y1_up, 20, 0.0},   {side_ext_value_y1_down, 0, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.member(*e, c.start, 1), c.expected, 1e-4) << c.start;
  }
  // A start before the board walks from the first point.
  EXPECT_NEAR(side_ext_value_y1_down(*e, 20, 1), side_ext_value_y1_down(*e, 19, 1), 1e-9);
  EXPECT_NEAR(side_ext_value_y1_up(*e, 0, 1), side_ext_value_y1_up(*e, 1, 1), 1e-9);
}

TEST(SideExtValue, OwnStonesLowerTheFactorOrEndTheWalk) {
  struct Case {
    const char* note;
    int x, y;
    double expected;
  };
  const Case cases[] = {
      {"line 3 gives the factor 0.6", 19, 3, (4.02 + 2.0 * 0.6 * 1.35) * 1.2},
      {"line 4 keeps 1.0 and leaves line 4 out", 19, 4, (4.02 + 2.0 * 2.35) * 1.2},
      {"line 2 ends the walk", 19, 2, 4.02 * 1.2},
      {"line 2 of the start column ends it at once", 18, 2, 0.0},
  };
  for (const Case& c : cases) {
    auto e = new_engine();
    place(*e, "X", at(c.x, c.y));
    black_force_everywhere(*e);
    EXPECT_NEAR(side_ext_value_y1_up(*e, 18, 1), c.expected, 1e-4) << c.note;
  }
}

TEST(SideExtValue, AnEmptyBoardEndsTheWalkInItsFirstColumn) {
  auto e = new_engine();
  EXPECT_EQ(side_ext_value_y1_up(*e, 5, 1), 0.0);
  EXPECT_EQ(side_ext_value_x19_down(*e, 15, -1), 0.0);
}

// Two weak white groups near the start: 10 x 0.1 x 25 each, 50 compressed to 30 and capped at 20.
TEST(SideExtValue, WeakEnemyBonusIsCompressedAndCapped) {
  GoEngine& e = position(R"(
    . . . . O
    . . . . .
    O . . . .
  )", at(5, 2));
  set_group(e, 1, {e.dol_pan[5][4]}, 0.05f);
  set_group(e, 2, {e.dol_pan[9][2]}, 0.05f);
  e.mal_ptr(1)->size_weight = 40;
  e.mal_ptr(2)->size_weight = 40;
  EXPECT_NEAR(side_ext_value_y1_up(e, 5, 1), 24.0, 1e-5);
  // A start beyond the board drops the bonus.
  EXPECT_EQ(side_ext_value_y1_down(e, 0, 1), 0.0);
  EXPECT_EQ(side_ext_value_x1_up(e, 20, 1), 0.0);
  // One weak group of size weight 10 and safety 0.1: 10 x 0.05 x 10 = 5.
  e.mal_ptr(2)->saf = 0.5f;
  e.mal_ptr(1)->size_weight = 10;
  e.mal_ptr(1)->saf = 0.1f;
  EXPECT_NEAR(side_ext_value_y1_up(e, 5, 1), 5.0 * 1.2, 1e-5);
}

TEST(SideExtValue, EnemyStonesBlockByLineAndSafety) {
  struct Case {
    const char* note;
    int x, y;
    float saf;
    bool blocks;
  };
  const Case cases[] = {
      {"line 3, safety 0.1", 10, 3, 0.1f, false}, {"line 3, safety 0.11", 10, 3, 0.11f, true},
      {"line 2, safety 0.11", 10, 2, 0.11f, true}, {"line 6", 10, 6, 0.9f, false},
      {"line 7", 10, 7, 0.9f, false},
  };
  auto open = new_engine();
  black_force_everywhere(*open);
  const double open_value = side_ext_value_y1_up(*open, 8, 1);
  for (const Case& c : cases) {
    auto e = new_engine();
    place(*e, "O", at(c.x, c.y));
    set_group(*e, 1, {e->dol_pan[c.x][c.y]}, c.saf);
    black_force_everywhere(*e);
    const double v = side_ext_value_y1_up(*e, 8, 1);
    if (c.blocks)
      EXPECT_EQ(v, 0.0) << c.note;
    else if (c.y >= 6)
      EXPECT_NEAR(v, open_value, 1e-9) << c.note;
    else
      EXPECT_GT(v, 10.0) << c.note;
  }
}

}  // namespace
}  // namespace tavik::test
