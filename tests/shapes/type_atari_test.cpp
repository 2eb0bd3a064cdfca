// The contact atari: the press at (10,10) on white's chain (11,10)-(11,11)
// leaves the pressing stone one way out, at (10,11), where white's answer
// would push between two black stones.
#include <gtest/gtest.h>

#include <cstring>

#include "shapes/type_map.h"
#include "support/diagram.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::map_text;

TEST(TypeAtari, ThePressWithOneWayOutIsValuedForBothSides) {
  GoEngine& e = test::position(R"(
    . . . . . .
    . . O X . .
    . X . O X .
    . O . O X .
    X . X X . .
  )", at(8, 8));
  e.level = 2;
  e.dol_value2[test::chain_at(e, 11, 10)] = 10;
  make_strength_maps(e);
  struct Case {
    int side;
    int value;
  };
  // Black captures the chain worth 10 (plus as much again up to 12); white's
  // block of the same press is worth the chain itself.
  for (const Case c : {Case{1, 2000}, Case{-1, 1000}}) {
    e.cur_side = c.side;
    IntMap pan_before;
    std::memcpy(pan_before, e.pan, sizeof pan_before);
    MoveMap map = {};
    make_type_map(e, c.side, map);
    EXPECT_EQ(map[10][10], c.value) << "side " << c.side << "\n" << map_text(map);
    EXPECT_EQ(std::memcmp(pan_before, e.pan, sizeof pan_before), 0) << "every trial stone is taken back";
  }
  // At level 1 the rule does not run.
  e.level = 1;
  e.cur_side = 1;
  MoveMap low = {};
  make_type_map(e, 1, low);
  EXPECT_EQ(low[10][10], 0) << map_text(low);
}

}  // namespace
}  // namespace tavik
