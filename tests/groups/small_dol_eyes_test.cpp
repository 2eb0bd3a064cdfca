#include <gtest/gtest.h>

#include "groups/eye_regions.h"
#include "groups/eyes_fixture.h"
#include "groups/life_by_eyes.h"
#include "groups/small_dol_eyes.h"

namespace tavik::test {
namespace {

// The eye gain by the chain's status and base: base 2 for a dead stone in a
// real eye, 2 for three stones in a line, 3 for a plus of five, 4 for six.
TEST(DolEyeGain, OutputsByStatusAndBase) {
  auto e = eye_position(R"(
      X X X X . . . . . . . . .
      X O . X . . . . . . . . .
      X X X X . . . . . . . . .
      . . . . . . O . . . . . .
      . . . . . O O O . . . . .
      . . . . . . O . . O O O .
      . . . . . . . . . O O O .
      O O O . . . . . . . . . .
  )", at(5, 5));
  const int eye_stone = chain_at(*e, 6, 6), plus = chain_at(*e, 11, 9), six = chain_at(*e, 14, 10),
            three = chain_at(*e, 5, 12);
  struct Case {
    const char* name;
    int chain, status, aghr_failed, flag, a, b, result;
  };
  const Case cases[] = {
      {"a safe chain gives nothing", eye_stone, 4, 0, 0, 0, 0, 0},
      {"read with flag 1 even when safe", eye_stone, 4, 0, 1, -5, -5, 2},
      {"a dead stone in a real eye", eye_stone, 0, 0, 0, 2, 2, 4},
      {"three stones in a line: base 2, urgent", three, 2, 0, 0, 2, 0, 2},
      {"status 1 with base 3", plus, 1, 0, 0, 3, 1, 4},
      {"status 3 with killing moves, no failed tiger's-mouth read", three, 3, 0, 0, 1, 0, 1},
      {"status 3 with killing moves after a failed tiger's-mouth read", three, 3, 1, 0, 2, 0, 2},
      {"six stones: base 4 without an eye test", six, 0, 0, 0, 4, 4, 8},
  };
  DolRecord* r = e->dol_ptr(three);
  r->kill_count = 1;
  r->kill_x[1] = 8;
  r->kill_y[1] = 12;
  for (const Case& c : cases) {
    e->dol_status[c.chain] = c.status;
    e->aghr_failed = c.aghr_failed;
    int a = -5, b = -5;
    const int got = unchanged(*e, [&] { return dol_eye_gain(*e, c.chain, &a, &b, c.flag); });
    EXPECT_EQ(got, c.result) << c.name;
    EXPECT_EQ(a, c.a) << c.name;
    EXPECT_EQ(b, c.b) << c.name;
  }
}

TEST(DolEyeGain, ChainInAFightBesideACornerEyePoint) {
  // The corner point has one black neighbour and two edge lines: enough black
  // around it, and the white stone in a fight sits on its diagonal.
  auto e = eye_position(R"(
      . X .
      . O X
      X . .
  )");
  const int d = chain_at(*e, 2, 2);
  e->dol_status[d] = 2;
  add_eye_point(*e, 1, 1);
  int a = -5, b = -5;
  const int base = dol_eye_gain(*e, d, &a, &b, 1);
  EXPECT_EQ(dol_eye_gain(*e, d, &a, &b, 0), base);
  EXPECT_EQ(a, base >= 2 ? 4 : base == 1 ? 2 : 0);
  EXPECT_EQ(b, 0);
}

TEST(DolEyeGain, StoneOnAFalseEyeGivesNoEye) {
  // The white stone fills a point whose two diagonals are safe white stones.
  auto e = eye_position(R"(
      O X O .
      X O . X
      . X X .
  )", at(9, 9));
  const int d = chain_at(*e, 10, 10);
  e->dol_status[d] = 0;
  int a = 0, b = 0;
  EXPECT_EQ(dol_eye_gain(*e, d, &a, &b, 1), 0);
  EXPECT_EQ(small_dol_status(*e, d), 0);
  EXPECT_EQ(e->dol_status[d], 0);
}

TEST(SmallDolShapes, SizesAndShapes) {
  auto e = eye_position("O O . O\n. . . .\nO O O O O O", at(3, 3));
  EXPECT_FLOAT_EQ(small_dol_eye_shape(*e, chain_at(*e, 3, 3)), 2.0f);  // two stones
  EXPECT_EQ(small_dol_status(*e, chain_at(*e, 3, 5)), 4);               // six stones
  EXPECT_TRUE(dol_has_packed_stone(*eye_position("O O O\n. O .", at(3, 3)), 1));
}

TEST(SmallDolShapes, NeighbourGroupsDeadAtExactlyPointZeroEight) {
  auto e = eye_position("X O", at(10, 10));
  set_group(*e, 2, {chain_at(*e, 11, 10)}, 0.08f);
  EXPECT_TRUE(neighbour_mals_dead(*e, chain_at(*e, 10, 10)));
  e->mal_ptr(2)->saf = 0.081f;
  EXPECT_FALSE(neighbour_mals_dead(*e, chain_at(*e, 10, 10)));
}

TEST(TrialStoneLinks, OwnStoneBesideAndOnAKnightsCorner) {
  auto e = eye_position("X", at(10, 11));
  const int m = eye_group(*e, 1, at(10, 11), at(10, 11));
  EXPECT_EQ(trial_stone_links_mal(*e, m, 1, 10, 10), 2);
  EXPECT_EQ(trial_stone_links_mal2(*e, m, 1, 10, 10), 2);
  // The group's only stone on K+ of the direction y+1 from (9,10): (10,12).
  auto f = eye_position("X", at(10, 12));
  const int g = eye_group(*f, 1, at(10, 12), at(10, 12));
  EXPECT_EQ(trial_stone_links_mal(*f, g, 1, 9, 10), 2);
  EXPECT_EQ(trial_stone_links_mal2(*f, g, 1, 9, 10), 1);
}

}  // namespace
}  // namespace tavik::test
