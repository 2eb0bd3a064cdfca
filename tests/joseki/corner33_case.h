// One call of a 3-3 corner rule on a position written in the rules' own
// notation ("K (4,6) X (8,3)", the key stone on (3,3) implied; stones beyond
// the 7x7 corner are written the same way), run once with black and once with
// white as the key colour. Influence is given as the key colour sees it.
#pragma once

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "corner44_7x7_case.h"

namespace tavik::test {

// One engine shared by the rule and driver tests of these families: the
// rules read only the corner board and the oriented planes, the drivers only
// the board cells and the four planes they orient.
inline GoEngine& shared_engine() {
  static const std::unique_ptr<GoEngine> e = new_engine();
  return *e;
}

struct PlacedStone {
  int colour;
  int x;
  int y;
};

// Puts stones on the board cells the drivers read and takes them off again
// when it goes out of scope.
struct PlacedStones {
  GoEngine& e;
  std::vector<PlacedStone> stones;
  PlacedStones(GoEngine& engine, std::vector<PlacedStone> s) : e(engine), stones(std::move(s)) {
    for (const PlacedStone& p : stones) e.pan[p.x][p.y] = p.colour;
  }
  ~PlacedStones() {
    for (const PlacedStone& p : stones) e.pan[p.x][p.y] = 0;
  }
};

// Runs the case for both key colours.
inline void run_corner33(GoEngine& e, PatternRule rule, const Corner43Case& t) {
  for (int v : {1, -1}) {
    CornerBoard board;
    corner_board_of(t.stones, v, 3, 3, board);
    corner44_planes(e, t.planes, v);
    PatternCandidates c = {};
    e.pattern_count = 0;
    rule(e, c.values, c.xs, c.ys, board, t.key_to_move ? v : -v);
    EXPECT_EQ(candidates_text(e, c), t.expected) << t.what << (v == 1 ? " (key black)" : " (key white)");
  }
}

}  // namespace tavik::test
