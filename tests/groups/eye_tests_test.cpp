#include <gtest/gtest.h>

#include "groups/eye_regions.h"
#include "groups/eye_space.h"
#include "groups/point_control.h"
#include "groups/eyes_fixture.h"

namespace tavik::test {
namespace {

// The diagonal tests of an eye point; the white chains carry the case's status.
TEST(EyeTests, FalseEyeCasesByTheDiagonals) {
  struct Case {
    const char* name;
    const char* diagram;
    int x, y, white_status, mode, walls, code, eye_pan, recorded;
  };
  const Case cases[] = {
      {"two strong enemy diagonals make a false eye whatever the walls", "O X O\nX . X\n. X .", 10, 10, 4, 0, 4,
       -12, 0, 0},
      {"a strong diagonal and a tiger's mouth give 4: recorded false eye",
       "O . . .\nX . O .\n. X . O\n. . O .", 10, 10, 4, 0, 2, -12, 1, 1},
      {"three controlled diagonals, one wall, mode 0: false", "O . O\nX . .\nO . X", 10, 10, 3, 0, 1, -12, 1, 1},
      {"three controlled diagonals, one wall, mode 1: doubtful", "O . O\nX . .\nO . X", 10, 10, 3, 1, 1, -10, 2,
       0},
      {"own diagonals of status 4 are skipped: clear eye", "X X X\nX . X\nX X X", 10, 10, 4, 0, 4, -11, 4, 0},
  };
  for (const Case& c : cases) {
    auto e = eye_position(c.diagram, at(9, 9));
    for (int d = 1; d <= e->dolnumber; ++d)
      if (e->color_of_dol[d] == -1) e->dol_status[d] = c.white_status;
    e->eye_read_mode = c.mode;
    EXPECT_EQ(diag_eye_test(*e, c.x, c.y, 1), c.code) << c.name;
    EXPECT_EQ(false_eye_test(*e, c.x, c.y, 1, 1, c.walls), c.code) << c.name << board_text(*e);
    EXPECT_EQ(e->eye_pan[c.x][c.y], c.eye_pan) << c.name;
    EXPECT_EQ(e->false_eye_count, c.recorded) << c.name;
  }
}

TEST(EyeTests, CornerPointBetweenTwoOwnStonesWeighsTwelve) {
  auto e = eye_position(". X\nX X");
  const int m = eye_group(*e, 1, at(1, 1), at(2, 2));
  EXPECT_EQ(eye_wall_count(*e, 1, 1, m), 4);
  EXPECT_EQ(eye_cell_weight(*e, 1, 1, m), 12);
}

// The eye value of single points with a neutral influence.
TEST(EyeTests, EyePointValues) {
  struct Case {
    const char* name;
    const char* diagram;
    int ox, oy, x, y;
    double value;
  };
  const Case cases[] = {
      {"walled centre point, real eye: 12 x 0.9", "X X X\nX . X\nX X X", 9, 9, 10, 10, 10.8},
      {"walled centre point, doubtful eye: 6 x 0.9", "O X X\nX . X\nX X O", 9, 9, 10, 10, 5.4},
      {"first-line point beside one own stone", "X", 10, 2, 10, 1, 1.224},
      {"a point beside an enemy stone is worth nothing", "X O X\nX . X\nX X X", 9, 9, 10, 10, 0.0},
  };
  for (const Case& c : cases) {
    auto e = eye_position(c.diagram, at(c.ox, c.oy));
    // The second case: one white diagonal safe, the other in a fight.
    if (c.value == 5.4) e->dol_status[chain_at(*e, 11, 11)] = 2;
    EXPECT_NEAR(eye_point_value(*e, c.x, c.y, 1), c.value, 1e-6) << c.name << board_text(*e);
  }
}

// The memo of the diagonal answers and neighbour grades gives every point the
// eye test, eye value and control of a fresh read, though one memo serves the
// whole board and most points are asked for by several points.
TEST(EyeTests, DiagonalMemoAnswersAsFreshReads) {
  struct Case {
    const char* name;
    const char* diagram;
    int ox, oy;
  };
  const Case cases[] = {
      {"walls and a doubtful diagonal", "O X X . .\nX . X . O\nX X O . .\n. . . X .", 8, 8},
      {"a corner with stones of both colours", ". X . O\nX . O .\n. X O .\nO . . .", 1, 1},
      {"a first-line group and pressing stones", ". . X . X . .\n. X . X . O .\n. O X O . . .", 7, 1},
      // A strong diagonal and a tiger's mouth reach 4 before the last diagonals.
      {"a count of 4 before the last diagonals", "O . . .\nX . O .\n. X . O\n. . O .", 9, 9},
  };
  for (const Case& c : cases) {
    auto e = eye_position(c.diagram, at(c.ox, c.oy));
    // Chains in every state, so that the control test takes its different stages.
    for (int d = 1; d <= e->dolnumber; ++d) {
      e->dol_status[d] = d % 5;
      e->dol_ptr(d)->safety = 0.45f + 0.1f * (d % 5);
    }
    for (int mode : {0, 1}) {
      e->eye_read_mode = mode;
      DiagEyeMemo memo = {};
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
          for (int colour : {1, -1}) {
            EXPECT_EQ(eye_point_value(*e, x, y, colour, memo), eye_point_value(*e, x, y, colour))
                << c.name << " at " << x << "," << y << " colour " << colour << board_text(*e);
            EXPECT_EQ(e->eye_read_mode, mode);
            if (e->pan[x][y] != 0) continue;
            e->eye_read_mode = 0;
            const int fresh = diag_eye_test(*e, x, y, colour);
            e->eye_read_mode = mode;
            EXPECT_EQ(diag_eye_test(*e, x, y, colour, memo), fresh) << c.name << " at " << x << "," << y;
            e->eye_read_mode = 0;
            const bool controlled = point_controlled(*e, x, y, colour);
            e->eye_read_mode = mode;
            EXPECT_EQ(point_controlled(*e, x, y, colour, memo), controlled)
                << c.name << " at " << x << "," << y;
          }
    }
  }
}

// The stages of the control test that decide the eye tests most often.
TEST(PointControl, Stages) {
  {  // A point next to an own dead chain is controlled.
    auto e = eye_position("X .", at(10, 10));
    e->dol_status[chain_at(*e, 10, 10)] = 0;
    EXPECT_TRUE(point_controlled(*e, 11, 10, 1));
  }
  {  // Enemy stones on the point: status 4 never, status 3 in modes 0 and 1 only.
    auto e = eye_position("O", at(10, 10));
    EXPECT_FALSE(point_controlled(*e, 10, 10, 1));
    e->dol_status[chain_at(*e, 10, 10)] = 3;
    for (int mode : {0, 1, 2}) {
      e->eye_read_mode = mode;
      EXPECT_EQ(point_controlled(*e, 10, 10, 1), mode != 2) << mode;
    }
  }
  {  // A corner point only with point_word1 2, and then by a strong enemy chain.
    auto e = eye_position(". . O\n. . O\nO O O");
    EXPECT_FALSE(point_controlled(*e, 1, 1, 1));
    e->point_word1 = 2;
    EXPECT_TRUE(point_controlled(*e, 1, 1, 1));
  }
  {  // Four neighbours pressed at grade 1 each control the point; one does not.
    auto e = eye_position(". . O . .\n. . . . .\nO . . . O\n. . . . .\n. . O . .", at(8, 8));
    for (int d = 1; d <= e->dolnumber; ++d) e->dol_ptr(d)->safety = 0.75f;
    EXPECT_EQ(neighbour_control_grade(*e, 10, 9, 1), 1);
    EXPECT_TRUE(point_controlled(*e, 10, 10, 1));
    auto f = eye_position("O\n.\n.", at(10, 8));
    f->dol_ptr(chain_at(*f, 10, 8))->safety = 0.75f;
    EXPECT_FALSE(point_controlled(*f, 10, 10, 1));
  }
  {  // A touching enemy chain in a fight decides: controlled only when the point saves it,
     // whatever the safe enemy chain beside it would say.
    auto e = eye_position(". O\nO .", at(10, 10));
    const int fighting = chain_at(*e, 11, 10);
    e->dol_status[fighting] = 3;
    EXPECT_FALSE(point_controlled(*e, 10, 10, 1));
    DolRecord* r = e->dol_ptr(fighting);
    r->save_count = 1;
    r->save_x[1] = 10;
    r->save_y[1] = 10;
    EXPECT_TRUE(point_controlled(*e, 10, 10, 1));
  }
}

}  // namespace
}  // namespace tavik::test
