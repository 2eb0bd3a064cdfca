// The 7x7 4-4 rules for 10 to 18 stones through their driver: a position that
// only the rule for its stone count answers is answered in every corner and
// orientation, for either colour as the key colour.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "joseki/drivers.h"
#include "joseki/jung_map.h"
#include "corner44_7x7_late_figures.h"
#include "move_map_text.h"
#include "support/diagram.h"

namespace tavik {
namespace {

using test::cells;

struct Late {
  const char* stones;  // besides the key stone on (4,4), K the key colour
  bool key_to_move;
  int a, b;  // the answer
  float value;
};

// One position of each stone count, none of them its own mirror image.
const Late kLate[] = {
    {"K (2,5) (3,4) (3,5) (5,4) X (2,3) (2,4) (3,3) (3,6) (4,3)", true, 5, 3, 26.0f},
    {"K (2,6) (3,6) (4,2) (5,3) (6,2) X (2,5) (3,2) (3,3) (6,3) (6,4)", false, 3, 5, 32.0f},
    {"K (2,2) (3,3) (3,4) (3,6) (5,3) (5,5) X (3,2) (4,2) (4,3) (5,4) (6,3)", false, 6, 4, 34.0f},
    {"K (2,3) (3,3) (3,7) (4,5) (5,2) (5,3) X (3,2) (3,4) (4,2) (4,3) (5,4) (6,3)", true, 6, 2, 40.0f},
    {"K (2,6) (3,5) (3,6) (3,7) (4,3) (5,2) (6,3) X (2,5) (3,2) (3,3) (3,4) (4,2) (4,5)", true, 2, 4, 34.0f},
    {"K (2,6) (3,2) (3,5) (3,6) (3,7) (4,3) (5,3) X (2,2) (2,5) (3,3) (3,4) (4,5) (6,3) (6,4)", false, 5, 5, 30.0f},
    {"K (2,5) (3,2) (3,3) (3,4) (4,1) (5,4) X (2,6) (3,5) (3,6) (4,2) (4,3) (5,5) (6,2) (6,3) (6,4)", true, 1, 4,
     35.0f},
    {"K (2,2) (2,4) (3,2) (3,3) (4,2) (5,2) (6,3) (7,4) X (2,3) (3,4) (3,5) (3,6) (4,3) (5,3) (5,4) (6,4)", true, 6,
     5, 23.0f},
    {"K (2,1) (2,2) (2,4) (3,3) (4,3) (4,5) (4,6) (5,3) X (1,2) (1,3) (2,3) (3,1) (3,2) (3,4) (3,5) (6,3) (6,4)", true,
     2, 5, 33.0f},
};

TEST(Corner44LateDrive, EachStoneCountIsAnsweredInEveryCornerAndOrientation) {
  static const auto fresh = test::new_engine();
  GoEngine* e = &test::late44_engine();
  for (const Late& t : kLate) {
    for (int k = 0; k < 8; ++k) {
      for (int v : {1, -1}) {
        *e = *fresh;
        const BoardPoint key = corner_transform(k, 4, 4);
        test::play_stone(*e, v, key.x, key.y);
        int colour = 0;
        int stones = 1;
        for (const char* p = t.stones; *p; ++p) {
          if (*p == 'K') colour = v;
          if (*p == 'X') colour = -v;
          int a = 0;
          int b = 0;
          if (*p == '(' && std::sscanf(p, "(%d,%d)", &a, &b) == 2) {
            const BoardPoint q = corner_transform(k, a, b);
            test::play_stone(*e, colour, q.x, q.y);
            ++stones;
          }
        }
        MoveMap m = {};
        joseki44_7x7_drive(*e, m, t.key_to_move ? v : -v);
        const BoardPoint ans = corner_transform(k, t.a, t.b);
        const std::string want = "(" + std::to_string(ans.x) + "," + std::to_string(ans.y) + ")=" +
                                 std::to_string(static_cast<int>(pattern_move_value(t.value, e->move_number)));
        EXPECT_EQ(cells(m), want) << stones << " stones, orientation " << k << (v == 1 ? ", key black" : ", key white");
      }
    }
  }
}

}  // namespace
}  // namespace tavik
