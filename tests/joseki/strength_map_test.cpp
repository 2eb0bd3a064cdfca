// The signed strength plane toward the side to move.
#include <gtest/gtest.h>

#include "joseki/jung_map.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik {
namespace {

struct StrengthCase {
  const char* what;
  float black;  // safety of the black group on (5,5)
  float white;  // safety of the white group on (7,5)
  test::At point;
  int expected;  // toward black, the side to move
};

// Black (5,5) and white (7,5) with an empty point between them; black to move.
TEST(StrengthMap, StonesAndEmptyPointsTakeTheStrongerSide) {
  const StrengthCase cases[] = {
      {"empty, equal safeties go to the opponent", 0.4f, 0.4f, test::at(6, 5), -40},
      {"empty, the own side stronger", 0.5f, 0.4f, test::at(6, 5), 50},
      {"empty, 0.01 is not above the floor", 0.01f, 0.0f, test::at(6, 5), 0},
      {"empty, only the opponent near", 0.0f, 0.3f, test::at(6, 5), -30},
      {"own weak stone beside a stronger enemy", 0.05f, 0.6f, test::at(5, 5), -60},
      {"own weak stone, no stronger enemy", 0.05f, 0.02f, test::at(5, 5), 5},
      {"own stone, truncated toward zero", 0.567f, 0.9f, test::at(5, 5), 56},
      {"opponent's stone, truncated toward zero", 0.9f, 0.567f, test::at(7, 5), -56},
      {"opponent's weak stone beside a stronger own group", 0.7f, 0.05f, test::at(7, 5), 70},
  };
  GoEngine& e = test::position("X . O", test::at(5, 5));
  for (const StrengthCase& c : cases) {
    test::set_group(e, 1, {test::chain_at(e, 5, 5)}, c.black);
    test::set_group(e, 2, {test::chain_at(e, 7, 5)}, c.white);
    e.cur_side = 1;
    fill_strength_map(e);
    EXPECT_EQ(e.strength_map[c.point.x][c.point.y], c.expected) << c.what;
    EXPECT_EQ(e.strength_map[1][1], 0) << "far from both groups";
  }
}

}  // namespace
}  // namespace tavik
