// The stone safety factor: the atari shapes that decide it outright, the top of
// its compression, the pull of weak own chains before the group safeties
// exist, and a board left as it was found.
#include "choice/stone_safety.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// Black's factor at a point of each diagram (origin (1,1)).
TEST(StoneSafetyFactor, AtariShapes) {
  struct Case {
    const char* what;
    const char* diagram;
    At point;
    double want;
  } cases[] = {
      {"an enemy tiger's mouth, not played", R"(
          . O .
          O . O
          . . .
      )", at(2, 2), 0.8},
      {"no atari", R"(
          . . .
          . . .
          . . X
      )", at(2, 2), 1.0},
      {"an illegal point", R"(
          . O
          O .
      )", at(1, 1), 0.0},
      {"the enemy cannot extend", R"(
          O . .
          . X .
          X . .
      )", at(2, 1), 1.15},
      {"the enemy cannot extend and holds an own chain in atari", R"(
          X O . X
          X O X .
          . . . .
      )", at(2, 3), 0.75},
      {"the largest factor: q = 2.5, f = 1.375, compressed", R"(
          . . .
          O . .
          X . X
      )", at(2, 2), 1.24375},
  };
  for (const Case& c : cases) {
    GoEngine& e = position(c.diagram, at(1, 1));
    e.cur_side = 1;
    const auto before = copy_engine(e);
    EXPECT_NEAR(stone_safety_factor(e, c.point.x, c.point.y, 1), c.want, 1e-6) << c.what;
    EXPECT_EQ(engine_diff(*before, e), "") << c.what;
  }
}

// An own stone next to the enemy's extension point counts in full before the
// group safeties exist, which pulls the factor down to 0.7.
TEST(StoneSafetyFactor, OwnChainAtTheLibertyBeforeTheGroupsExist) {
  GoEngine& e = position(R"(
      X . .
      . . .
      O . .
      X . .
  )", at(1, 1));
  e.cur_side = 1;
  e.groups_ready = 0;
  EXPECT_NEAR(stone_safety_factor(e, 2, 3, 1), 0.7, 1e-6);
  set_group(e, 1, {chain_at(e, 1, 1)}, 0.9f);
  e.mal_ptr(1)->size = 0.0f;
  e.groups_ready = 1;
  EXPECT_GT(stone_safety_factor(e, 2, 3, 1), 0.75) << "a group of no size pulls nothing";
}

}  // namespace
}  // namespace tavik::test
