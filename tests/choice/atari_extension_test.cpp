// The atari extension pass: the values of a moved candidate and the shapes in
// which nothing moves.
#include <gtest/gtest.h>

#include "choice/atari_extension.h"
#include "support/diagram.h"

namespace tavik::test {
namespace {

TEST(AtariExtension, MovedCandidateValues) {
  EXPECT_EQ(atari_extension_value(1000, 2, 0), 1300);
  EXPECT_EQ(atari_extension_value(1000, 2, 12), 2500);
  EXPECT_EQ(atari_extension_value(1000, 1, 0), 1050);
  EXPECT_EQ(atari_extension_value(1000, 3, 0), 1300);
}

TEST(AtariExtension, NothingMovesWithoutTheShape) {
  struct Case {
    const char* what;
    const char* diagram;
    int lx, ly;  // the liberty of the black stone at (10,10), a candidate
  };
  const Case cases[] = {
      // The liberty (10,11) has three empty neighbours.
      {"open liberty", R"(
          . O .
          O X O
          . . .
          . . .
      )", 10, 11},
      // An enemy stone stands next to the liberty.
      {"enemy beside the liberty", R"(
          . O . .
          O X O .
          . . O .
          . O . .
      )", 10, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto e = new_position(c.diagram, at(9, 9));
    e->cur_side = 1;
    e->candidate_count = 2;
    int vals[20] = {100000, 1000, 900};
    int xs[20] = {0, c.lx, 3};
    int ys[20] = {0, c.ly, 3};
    MoveMap map = {};
    check_endangered_dols(*e, vals, xs, ys, map);
    EXPECT_EQ(vals[1], 1000);
    EXPECT_EQ(xs[1], c.lx);
    EXPECT_EQ(ys[1], c.ly);
  }
}

}  // namespace
}  // namespace tavik::test
