// The atari extension pass: the values of a moved candidate and the shapes in
// which nothing moves.
#include <gtest/gtest.h>

#include "choice/atari_extension.h"
#include "support/diagram.h"
#include "support/groups.h"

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

TEST(AtariExtension, RunningOutRaisesTheCandidate) {
  // Black's (10,10) in atari; its liberty (10,11) opens only onto (11,11).
  struct Case {
    const char* what;
    const char* diagram;
    int status;  // of white's (11,10): 4 lets the run-out read its capture
    int expected;
  };
  const Case cases[] = {
      // One black chain beside the liberty: score 2, nothing captured.
      {"running out", R"(
          . . . . .
          . . O . .
          . O X O .
          . X . . .
          . X X . .
      )", 3, 1300},
      // Running out to (11,11) captures white's (11,10), worth 12.
      {"running out captures", R"(
          . . . . .
          . . O X .
          . O X O .
          . X . . X
          . X X . .
      )", 4, 2500},
      // Two linked black stones beside the liberty: score 1.
      {"two chains beside the liberty", R"(
          . . . . .
          . . O . .
          . O X O .
          . X . . .
          . . X . .
      )", 3, 1050},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto e = new_position(c.diagram, at(8, 8));
    e->cur_side = 1;
    e->level = 3;
    for (int d = 1; d <= e->dolnumber; ++d) {
      e->dol_status[d] = e->color_of_dol[d] == 1 ? 4 : 3;
      e->dol_value2[d] = 12.0f;
    }
    e->dol_status[chain_at(*e, 11, 10)] = c.status;
    // The black stones beside the liberty are linked and their group is neither loose nor settled.
    const int west = chain_at(*e, 9, 11), south = chain_at(*e, 10, 12);
    set_dol_link_at(*e, west, south, 0.85f);
    set_dol_link_at(*e, south, west, 0.85f);
    set_group(*e, 1, {west}, 0.1f);
    e->mal_ptr(1)->eye_space = 8.0f;
    e->candidate_count = 1;
    int vals[20] = {100000, 1000};
    int xs[20] = {0, 10};
    int ys[20] = {0, 11};
    MoveMap map = {};
    check_endangered_dols(*e, vals, xs, ys, map);
    EXPECT_EQ(vals[1], c.expected);
    EXPECT_EQ(xs[1], 11);
    EXPECT_EQ(ys[1], 11);
  }
}

}  // namespace
}  // namespace tavik::test
