// The component adjusters of the combiner: the second-line push, the half
// damping of a stone with no own chain near, the bamboo joint, the wedge read
// that never raises a value, and the boards the reads leave.
#include "choice/adjusters.h"

#include <gtest/gtest.h>

#include "choice/combiner.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

TEST(SecondLinePushFactor, PushAlongAStrongWall) {
  GoEngine& e = position(R"(
      . . . .
      . . O .
      . . O .
      . . . .
  )", at(1, 9));
  make_strength_maps(e);
  e.cur_side = 1;
  struct Case {
    int in, out;
  } cases[] = {{900, 620}, {400, 240}, {1200, 900}};
  for (const Case& c : cases) {
    int v = c.in;
    second_line_push_factor(e, 2, 10, &v);
    EXPECT_EQ(v, c.out) << c.in;
  }
  int v = 900;
  second_line_push_factor(e, 4, 12, &v);
  EXPECT_EQ(v, 900) << "not on the second line";
}

TEST(StrongContactFactor, HalfTheDampingWithoutAnOwnChainNear) {
  GoEngine& e = position(R"(
      O O .
      O . .
      . . .
  )", at(9, 9));
  make_strength_maps(e);
  e.cur_side = 1;
  int v = 1000;
  strong_contact_factor(e, 10, 10, &v);
  EXPECT_EQ(v, 750) << "damped to 500 in the corner of a strong enemy chain, half applied";
  int edge = 1000;
  strong_contact_factor(e, 1, 5, &edge);
  EXPECT_EQ(edge, 1000);
}

TEST(BambooJointBonus, ByTheLinkOfTheTwoChains) {
  struct Case {
    float link;
    bool same_group;
    int want;
  } cases[] = {{0.0f, false, 1500}, {1.0f, false, 1000}, {0.0f, true, 1175}};
  for (const Case& c : cases) {
    GoEngine& e = position(R"(
        . . .
        . . X
        X . X
    )", at(10, 10));
    e.cur_side = 1;
    const int a = chain_at(e, 10, 12);
    const int b = chain_at(e, 12, 12);
    set_dol_link_at(e, a, b, c.link);
    if (c.same_group) {
      set_group(e, 1, {a, b}, 0.5f);
    } else {
      set_group(e, 1, {a}, 0.5f);
      set_group(e, 2, {b}, 0.5f);
    }
    int v = 1000;
    bamboo_joint_bonus(e, 10, 11, &v);
    EXPECT_EQ(v, c.want) << c.link << " " << c.same_group;
  }
}

TEST(WedgeRead, NeverRaisesAValueAndLeavesTheBoard) {
  GoEngine& e = position(R"(
      . . .
      . . O
      . X .
  )", at(9, 10));
  make_strength_maps(e);
  init_force(e);
  e.cur_side = 1;
  const int j = chain_at(e, 10, 12);
  e.dol_status[j] = 4;
  for (const int in : {0, 1, 2, 500, 3000}) {
    const auto before = copy_engine(e);
    int v = in;
    wedge_read(e, 10, 10, 10, 11, 9, 11, j, &v);
    EXPECT_LE(v, in);
    if (in <= 1) {
      EXPECT_EQ(v, in);
    }
    EXPECT_EQ(engine_diff(*before, e), "") << in;
    v = in;
    jump_wedge_check(e, 10, 10, &v);
    EXPECT_LE(v, in);
    EXPECT_EQ(engine_diff(*before, e), "") << in;
  }
}

// The combiner reaches the real checks: an own stone in atari in the corner
// beside a two-liberty chain is worth nothing, whatever its components.
TEST(CombinerFactors, FixedValueOfAnOwnAtariStone) {
  GoEngine& e = position(R"(
      . X O
      X O .
      . . .
  )", at(1, 1));
  e.cur_side = 1;
  e.level = 2;
  const int lone = chain_at(e, 2, 1);
  set_group(e, 1, {lone}, 0.9f);
  set_group(e, 2, {chain_at(e, 1, 2)}, 0.9f);
  e.dol_status[lone] = 3;
  EXPECT_EQ(combine_move_value(e, 1, 1, 1250, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f), 0);
}

}  // namespace
}  // namespace tavik::test
