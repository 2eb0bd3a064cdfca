// The first chain strengths of the older evaluator: by liberties, by the
// extension of a chain in atari, by shape, and the point values of shape.
#include <gtest/gtest.h>

#include "doc_support.h"
#include "legacy/legacy_chain_strength.h"

namespace tavik::test {
namespace {

TEST(DocChainStrength, ManyLibertiesAreStrongAtOnce) {
  auto d = doc_position("X X", 9, 10);    // six liberties
  doc_place(*d, "X X", 1, 5);             // five on the edge
  legacy_init_chain_strength(*d);
  const LegacyWorkArea& w = *d->work;
  EXPECT_EQ(w.chain_strength[doc_chain(*d, 9, 10)], 0.99f);
  EXPECT_EQ(w.chain_status[doc_chain(*d, 9, 10)], 4);
  EXPECT_EQ(w.chain_strength[doc_chain(*d, 1, 5)], 0.95f);
  EXPECT_EQ(w.chain_status[doc_chain(*d, 1, 5)], 4);
}

// Black (10,10) in atari extends to (10,11), where it joins (10,12).
TEST(DocChainStrength, AChainInAtariIsAsStrongAsItsExtension) {
  for (const bool four : {true, false}) {
    auto d = doc_position(R"(
        . O .
        O X O
        . . O
        . X .
    )", 9, 9);
    if (!four) doc_place(*d, "O", 9, 12);
    legacy_init_chain_strength(*d);
    const LegacyWorkArea& w = *d->work;
    const int c = doc_chain(*d, 10, 10);
    EXPECT_EQ(w.chain_status[c], four ? 2 : 0) << four;
    EXPECT_EQ(w.chain_strength[c], four ? 0.7f : 0.4f) << four;
  }
}

TEST(DocChainStrength, AnEnemyInAtariBesideMakesAChainStrong) {
  auto d = doc_position(R"(
      . X . .
      X O X .
      . . . .
  )", 8, 9);
  legacy_init_chain_strength(*d);
  const int c = doc_chain(*d, 10, 10);
  ASSERT_EQ(d->work->chain_libs[c], 3);
  EXPECT_EQ(d->work->chain_strength[c], 0.95f);
  EXPECT_EQ(d->work->chain_status[c], 4);
}

// With an open board the shape score is the sum of the ownership terms:
// 4 x (0.5 x 0.2/1.2 + 0.8) + 4 x 0.2/1.2 = 4.2, times 1.1 for four liberties.
TEST(DocChainStrength, ShapeScoreOfALoneStone) {
  auto d = doc_position("X", 10, 10);
  EXPECT_EQ(legacy_chain_shape_strength(*d, 1), 1);
  EXPECT_NEAR(d->work->chain_strength[1], 0.14 * 4.2 * 1.1, 1e-6);
  // In the corner: two liberties (x 0.85) that differ in x and y (x 0.9), one diagonal.
  auto e = doc_position("X", 1, 1);
  EXPECT_EQ(legacy_chain_shape_strength(*e, 1), 0);
  const double f = (2 * (0.5 * 0.2 / 1.2 + 0.8) + 0.2 / 1.2) * 0.85 * 0.9;
  EXPECT_NEAR(e->work->chain_strength[1], 0.14 * f, 1e-6);
  legacy_init_chain_strength(*e);
  EXPECT_EQ(e->work->chain_status[1], 0);
}

TEST(DocChainStrength, FindChainLiberty) {
  auto d = doc_position("X", 10, 10);
  int x = 0;
  int y = 0;
  ASSERT_TRUE(legacy_find_chain_liberty(*d, 1, &x, &y));
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 9);
  // A chain without liberties has none to give, and is weak.
  auto e = doc_position(R"(
      . O
      O .
  )");
  doc_place(*e, "X");  // set last, it stays without a liberty
  x = 7;
  EXPECT_FALSE(legacy_find_chain_liberty(*e, doc_chain(*e, 1, 1), &x, &y));
  EXPECT_EQ(x, 7);
  legacy_init_chain_strength(*e);
  EXPECT_EQ(e->work->chain_status[doc_chain(*e, 1, 1)], 0);
  EXPECT_EQ(e->work->chain_strength[doc_chain(*e, 1, 1)], 0.4f);
}

TEST(DocChainStrength, FacePointValues) {
  struct Case {
    const char* name;
    const char* diagram;
    int x, y, value;
  };
  const Case cases[] = {
      {"an empty corner", ".", 1, 1, 0},
      {"the corner with one own chain beside it", ". X", 1, 1, 2},
      {"the corner between two own chains", ". X\nX .", 1, 1, 3},
      {"one own chain in the centre", ". X", 10, 10, 0},
      {"closed by four own chains", ". X .\nX . X\n. X .", 10, 11, 3},
      {"three own chains, an enemy within reach", "O X O\nX . X\n. . O", 10, 11, 2},
      {"three own chains, an enemy beside the point", "O X O\nX . X\n. O .", 10, 11, 0},
  };
  for (const Case& c : cases) {
    // Each diagram is placed with the point (x,y) at its second row's second cell, or at its origin.
    const int ox = c.x == 1 ? 1 : c.x - 1;
    const int oy = c.y == 1 ? 1 : c.y - 1;
    auto d = doc_position(c.diagram, ox, oy);
    EXPECT_EQ(legacy_face_point_value(*d, c.x, c.y, 1), c.value) << c.name << "\n" << doc_board(*d);
  }
}

}  // namespace
}  // namespace tavik::test
