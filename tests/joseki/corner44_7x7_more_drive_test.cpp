// The 7x7 4-4 rules for 7 to 9 stones through their driver: a corner
// position in each corner and orientation, for either key colour, gives its
// proposals on the correspondingly moved points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "board/engine.h"
#include "joseki/drivers.h"
#include "joseki/jung_map.h"
#include "move_map_text.h"
#include "support/diagram.h"

namespace tavik {
namespace corner44_7x7_more_drive_cases {

// The engine the tests of this file play their corners on, reset as a new test engine is.
GoEngine* reset_engine() {
  static const auto e = test::new_engine();
  clear_engine(*e);
  e->cur_side = -1;
  e->level = 1;
  return e.get();
}

struct Local {
  int a;
  int b;
  int colour;  // +1 the key colour, -1 the other
};

struct DriveCase {
  const char* what;
  std::vector<Local> stones;  // besides the key stone on (4,4)
  std::vector<std::tuple<int, int, float>> key_to_move;  // local point and value
  std::vector<std::tuple<int, int, float>> other_to_move;
};

// The orientations of the four corners, each in its own orientation or each
// transposed, and the key colour of each corner.
struct Layout {
  int k[4];
  int key[4];
};

// The map cells that the proposals give in the four corners of the layout, in board order.
std::string expected_cells(const DriveCase& t, const Layout& l, int c, int move_number) {
  std::vector<std::tuple<int, int, int>> out;
  for (int i = 0; i < 4; ++i)
    for (auto [a, b, v] : l.key[i] == c ? t.key_to_move : t.other_to_move) {
      const BoardPoint p = corner_transform(l.k[i], a, b);
      out.emplace_back(p.x, p.y, static_cast<int>(pattern_move_value(v, move_number)));
    }
  std::sort(out.begin(), out.end());
  std::string s;
  for (auto [x, y, v] : out)
    s += (s.empty() ? "(" : " (") + std::to_string(x) + "," + std::to_string(y) + ")=" + std::to_string(v);
  return s;
}

// The position stands in all four corners at once, with black as the key
// colour in two of them and white in the other two; each side to move then
// gets the key side's proposals in its own corners and the other side's in
// the rest. The transposed orientation of each corner sees the mirror image,
// which these rules do not know.
TEST(Corner44MoreDrive, EachCornerAndOrientationMovesTheProposals) {
  const DriveCase cases[] = {
      {"7 stones, a first and a second choice",
       {{3, 3, 1}, {6, 3, 1}, {2, 4, -1}, {3, 6, -1}, {6, 4, -1}, {7, 3, -1}},
       {{5, 3, 27.5f}, {5, 2, 27.4f}},
       {{5, 3, 27.5f}}},
      {"8 stones, a first and a second choice",
       {{3, 5, 1}, {4, 5, 1}, {4, 6, 1}, {3, 6, -1}, {3, 7, -1}, {4, 7, -1}, {5, 6, -1}},
       {{6, 4, 26.0f}},
       {{6, 3, 26.0f}, {6, 4, 25.9f}}},
      {"9 stones",
       {{3, 4, 1}, {3, 7, 1}, {5, 3, 1}, {6, 2, 1}, {7, 3, 1}, {3, 3, -1}, {4, 2, -1}, {5, 2, -1}},
       {{2, 3, 30.0f}},
       {{2, 4, 30.0f}}},
  };
  const Layout layouts[] = {{{0, 2, 4, 6}, {1, -1, -1, 1}}, {{1, 3, 5, 7}, {-1, 1, 1, -1}}};
  for (const DriveCase& t : cases)
    for (const Layout& l : layouts) {
      GoEngine* e = reset_engine();
      for (int i = 0; i < 4; ++i) {
        const BoardPoint key = corner_transform(l.k[i], 4, 4);
        test::play_stone(*e, l.key[i], key.x, key.y);
        for (const Local& s : t.stones) {
          const BoardPoint p = corner_transform(l.k[i], s.a, s.b);
          test::play_stone(*e, s.colour * l.key[i], p.x, p.y);
        }
      }
      for (int c : {1, -1}) {
        MoveMap m = {};
        joseki44_7x7_drive(*e, m, c);
        EXPECT_EQ(test::cells(m), expected_cells(t, l, c, e->move_number))
            << t.what << ", orientation " << l.k[0] << ", colour to move " << c;
      }
    }
}

}  // namespace
}  // namespace tavik
