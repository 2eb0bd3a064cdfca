#include "tactics/atari_shapes.h"

#include <gtest/gtest.h>

#include "reading.h"

namespace tavik::test {
namespace {

struct Census {
  int walls = 0, n_own = 0, n_enemy = 0;
  int own[kCensusCap] = {}, enemy[kCensusCap] = {};
};

Census census(GoEngine& e, int c, int x, int y) {
  Census k;
  OurDol_EndmyDol(e, c, &k.walls, &k.n_own, k.own, &k.n_enemy, k.enemy, x, y);
  return k;
}

TEST(Census, CountsWallsAndDistinctChains) {
  GoEngine& e = position(R"(
      X . .
      O X .
      O . .
  )", at(1, 1));
  Census k = unchanged(e, [&] { return census(e, 1, 1, 2); });  // occupied by white: the census looks around it
  EXPECT_EQ(k.walls, 3 + 1);      // (1,1), (2,2), (1,3) and the edge
  ASSERT_EQ(k.n_own, 2);
  EXPECT_EQ(k.own[1], chain_at(e, 2, 2));  // (x+1,y) comes before (x,y-1)
  EXPECT_EQ(k.own[2], chain_at(e, 1, 1));
  ASSERT_EQ(k.n_enemy, 1);
  EXPECT_EQ(k.enemy[1], chain_at(e, 1, 3));
  // A point off the board has nothing around it.
  Census off = census(e, 1, 500, 5);
  EXPECT_EQ(off.walls + off.n_own + off.n_enemy, 0);
}

TEST(BackAttack, SnapbackShapeInTheCorner) {
  // Black plays the corner: its chain in atari next to one white stone in atari.
  GoEngine& e = position(R"(
      . O X .
      X X O .
      O O . .
  )", at(1, 1));
  EXPECT_TRUE(unchanged(e, [&] { return is_back_attack(e, 1, 1, 1); })) << board_text(e);
  // Three walls are never a snapback.
  GoEngine& open = position(R"(
      . . .
      X . O
      . X .
  )", at(9, 9));
  EXPECT_FALSE(unchanged(open, [&] { return is_back_attack(open, 1, 10, 10); }));
}

TEST(BackAttack, ThreeEnemyWallsAndTheOpenSide) {
  // The open side (11,10) lies between a white chain of two liberties and a
  // black stone, with black beyond it: black catches the white chain.
  const char* shape = R"(
      . . . . . .
      . . O X . .
      . O . . X .
      . X O O X .
      . . X X . .
      . . . . . .
  )";
  GoEngine& e = position(shape, at(8, 8));
  EXPECT_EQ(unchanged(e, [&] { return back_attack_at(e, 1, 10, 10); }), chain_at(e, 10, 11))
      << board_text(e);
  // With three liberties the white chain does not qualify.
  GoEngine& loose = position(R"(
      . . . . . .
      . . O X . .
      . O . . X .
      . . O O X .
      . . X X . .
      . . . . . .
  )", at(8, 8));
  EXPECT_EQ(unchanged(loose, [&] { return back_attack_at(loose, 1, 10, 10); }), 0) << board_text(loose);
}

TEST(BackAttack, HandPlacedStoneIsTakenBack) {
  GoEngine& e = position(R"(
      . O O .
      . X . O
      . O O .
  )", at(8, 9));
  EXPECT_EQ(unchanged(e, [&] { return back_attack_at(e, 1, 10, 10); }), 0);
  EXPECT_EQ(e.back_attack_trial, 0);
}

TEST(PointShape, TwoChainsSharingTheirSecondLiberty) {
  GoEngine& shared = position(R"(
      . . O .
      . . X O
      O X . O
      . O O .
  )", at(8, 8));
  EXPECT_TRUE(unchanged(shared, [&] { return point_shape_test(shared, 1, 10, 10); })) << board_text(shared);
  GoEngine& apart = position(R"(
      . . . .
      . O X O
      . X . O
      . O O .
  )", at(8, 8));
  EXPECT_FALSE(unchanged(apart, [&] { return point_shape_test(apart, 1, 10, 10); })) << board_text(apart);
}

TEST(SingleStoneEscape, RecordsTheExtensionPointAsKillingMove) {
  GoEngine& e = position(R"(
      . . . . . .
      . . X . . .
      . X O . O .
      O O X X O .
      . . O O . .
  )", at(7, 7));
  const int d = chain_at(e, 10, 10);
  e.dol_status[d] = 2;
  auto before = copy_engine(e);
  mark_single_stone_escape(e, d);
  DolRecord* r = e.dol_ptr(d);
  ASSERT_EQ(r->kill_count, 1) << board_text(e);
  EXPECT_EQ(r->kill_x[1], 10);
  EXPECT_EQ(r->kill_y[1], 8);
  // Apart from the killing move the engine is as it was.
  r->kill_count = r->kill_x[1] = r->kill_y[1] = 0;
  EXPECT_EQ(engine_diff(*before, e), "");
}

TEST(SingleStoneEscape, NothingWhenTheExtensionStaysInAtari) {
  GoEngine& e = position(R"(
      . . . X . .
      . . X . X .
      . X O . O .
      O O X X O .
      . . O O . .
  )", at(7, 7));
  const int d = chain_at(e, 10, 10);
  e.dol_status[d] = 2;
  unchanged(e, [&] {
    mark_single_stone_escape(e, d);
    return 0;
  });
  EXPECT_EQ(e.dol_ptr(d)->kill_count, 0);
}

TEST(FacingAliveEnemy, SafeEnemyStonesAtADistance) {
  // A knight's move along the edge: (11,1) empty, (11,2) black, (12,2) white.
  GoEngine& k = position(R"(
      . . . .
      . . X O
  )", at(9, 1));
  k.dol_status[chain_at(k, 12, 2)] = 4;
  EXPECT_TRUE(unchanged(k, [&] { return facing_alive_enemy(k, 10, 1, 1); }));
  k.dol_status[chain_at(k, 12, 2)] = 3;
  EXPECT_FALSE(facing_alive_enemy(k, 10, 1, 1));
  GoEngine& line = position("O . .", at(10, 10));
  line.dol_status[chain_at(line, 10, 10)] = 4;
  EXPECT_TRUE(facing_alive_enemy(line, 12, 10, 1));
}

}  // namespace
}  // namespace tavik::test
