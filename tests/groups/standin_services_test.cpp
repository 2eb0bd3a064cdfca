#include <gtest/gtest.h>

#include "groups/standin_group_services.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// The contract points the callers rely on, kept by the stand-ins.
TEST(GroupServiceStandIns, EyeGainBySizeAndStatus) {
  auto e = strong_position("X . X X X X X X", at(3, 3));
  const int small = chain_at(*e, 3, 3), big = chain_at(*e, 5, 3);
  struct Case {
    int chain, status, flag, a, b, result;
  };
  const Case cases[] = {
      {small, 4, 0, 0, 0, 0},  // a safe chain gives nothing unless read with flag 1
      {small, 4, 1, -5, -5, 2},
      {small, 0, 0, 2, 2, 4},
      {small, 1, 0, 2, 1, 3},
      {big, 2, 0, 4, 0, 4},  // more than five stones: base 4
      {big, 3, 0, 2, 0, 2},
  };
  for (const Case& c : cases) {
    e->dol_status[c.chain] = c.status;
    int a = -5, b = -5;
    EXPECT_EQ(dol_eye_gain(*e, c.chain, &a, &b, c.flag), c.result) << c.status << "/" << c.flag;
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
  EXPECT_EQ(small_dol_status(*e, big), 4);
}

// The eye point (x,y) of black with its diagonals: black chains are safe, the
// white chains carry the status of the case.
TEST(GroupServiceStandIns, FalseEyeTestCountsTheDiagonals) {
  struct Case {
    const char* name;
    const char* diagram;
    int ox, oy, x, y, white_status, code, eye_pan;
  };
  const Case cases[] = {
      {"centre, empty diagonals", ". X .\nX . X\n. X .", 9, 9, 10, 10, 4, -11, 4},
      {"centre, one safe white diagonal", "O X .\nX . X\n. X .", 9, 9, 10, 10, 4, -11, 3},
      {"centre, two safe white diagonals", "O X O\nX . X\n. X .", 9, 9, 10, 10, 4, -12, 0},
      {"edge, empty diagonals", "X .\n. X\nX .", 1, 9, 1, 10, 4, -11, 3},
      {"edge, a white stone in a fight", "X O\n. X\nX .", 1, 9, 1, 10, 2, -10, 2},
      {"edge, a safe white stone", "X O\n. X\nX .", 1, 9, 1, 10, 4, -12, 0},
  };
  for (const Case& c : cases) {
    auto e = strong_position(c.diagram, at(c.ox, c.oy));
    for (int d = 1; d <= e->dolnumber; ++d)
      e->dol_status[d] = e->color_of_dol[d] == 1 ? 4 : c.white_status;
    EXPECT_EQ(false_eye_test(*e, c.x, c.y, 1, 0, 100), c.code) << c.name << board_text(*e);
    EXPECT_EQ(e->eye_pan[c.x][c.y], c.eye_pan) << c.name;
  }
}

}  // namespace
}  // namespace tavik::test
