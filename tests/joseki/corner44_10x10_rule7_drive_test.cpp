// The 10x10 4-4 rules of 7 stones and more through their driver: a corner
// position in each corner and in both views of it gives the correspondingly
// moved proposal, for either colour as the key colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "joseki/drivers.h"
#include "joseki/jung_map.h"
#include "support/diagram.h"

namespace tavik {
namespace corner44_10x10_rule7_drive_cases {

// The engine the tests of this file play their corners on.
GoEngine* scratch() {
  static const auto e = test::new_engine();
  return e.get();
}

// A freshly reset engine, copied once from the scratch engine before its first use.
const GoEngine& fresh() {
  static const auto e = std::make_unique<GoEngine>(*scratch());
  return *e;
}

struct Stone {
  int a, b, colour;  // colour relative to the key stone: 1 key colour, -1 the other
};

struct DriveCase {
  const char* what;
  std::vector<Stone> stones;  // besides the key stone on (4,4)
  bool key_to_move;
  std::vector<std::pair<Stone, float>> expected;  // point (colour unused) and the rule's value
};

// Plays the case into corner orientation k with key colour v and drives the
// 10x10 rules; every expected point must hold the value the merge gives the
// rule's entry, and no other point of the examined corner may hold one.
void drive(const DriveCase& t, int k, int v) {
  const GoEngine& start = fresh();
  GoEngine* e = scratch();
  *e = start;
  const BoardPoint key = corner_transform(k, 4, 4);
  test::play_stone(*e, v, key.x, key.y);
  for (const Stone& s : t.stones) {
    const BoardPoint p = corner_transform(k, s.a, s.b);
    test::play_stone(*e, v * s.colour, p.x, p.y);
  }
  MoveMap m = {};
  joseki44_10x10_drive(*e, m, t.key_to_move ? v : -v);
  for (const auto& [s, value] : t.expected) {
    const BoardPoint p = corner_transform(k, s.a, s.b);
    EXPECT_EQ(m[p.x][p.y], static_cast<int>(pattern_move_value(value, e->move_number)))
        << t.what << ", orientation " << k << ", key " << v;
  }
  int others = 0;
  for (int a = 1; a <= 10; ++a)
    for (int b = 1; b <= 10; ++b) {
      bool listed = false;
      for (const auto& [s, value] : t.expected) listed |= s.a == a && s.b == b;
      const BoardPoint p = corner_transform(k, a, b);
      if (!listed && m[p.x][p.y] != 0) ++others;
    }
  EXPECT_EQ(others, 0) << t.what << ", orientation " << k << ", key " << v;
}

TEST(Corner44x10Drive, EachCornerAndViewMovesTheProposals) {
  const DriveCase cases[] = {
      {"eight stones, three entries with (3,6) twice",
       {{3, 3, 1}, {6, 4, 1}, {3, 5, 1}, {4, 5, 1}, {3, 4, -1}, {2, 5, -1}, {2, 4, -1}}, false,
       {{{2, 3, 0}, 35.0f}, {{3, 6, 0}, 35.0f}}},
      {"seventeen stones, key to move",
       {{2, 2, 1}, {2, 4, 1}, {3, 2, 1}, {3, 3, 1}, {4, 2, 1}, {5, 2, 1}, {6, 3, 1}, {7, 4, 1}, {2, 3, -1},
        {3, 4, -1}, {3, 5, -1}, {3, 6, -1}, {4, 3, -1}, {5, 3, -1}, {5, 4, -1}, {6, 4, -1}},
       true, {{{6, 5, 0}, 23.0f}}},
  };
  // Both key colours over the corners: black keys the first two corners, white the others.
  for (const DriveCase& t : cases)
    for (int k = 0; k < 8; ++k) drive(t, k, k < 4 ? 1 : -1);
}

}  // namespace
}  // namespace tavik
