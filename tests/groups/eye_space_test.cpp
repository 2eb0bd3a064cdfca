#include <gtest/gtest.h>

#include "board/points.h"
#include "groups/eye_space.h"
#include "groups/eyes_fixture.h"
#include "groups/life_by_eyes.h"
#include "groups/mal_attack.h"
#include "groups/small_dol_eyes.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

// Black's group around a white stone: the callers of the eye gain, the eye
// point value and the eye test read the real routines.
TEST(EyeSpace, CallersReachTheRealEyeReaders) {
  auto e = eye_position(R"(
      X X X X X
      X . O . X
      X . . . X
      X X X X X
  )", at(8, 8));
  const int m = eye_group(*e, 1, at(8, 8), at(12, 11));
  const int w = chain_at(*e, 10, 9);
  e->dol_status[w] = 0;
  // A dead stone in black's eye space: its capture gives a real eye (base 2).
  int a = 0, b = 0;
  EXPECT_EQ(dol_eye_gain(*e, w, &a, &b, 0), 4);
  EXPECT_EQ(mal_space_grade(*e, m), 2);  // no plane values, one weak chain with g1, g2 >= 2
  EXPECT_FLOAT_EQ(mal_space_value(*e, m), 12.0f);
  // The real eye test records a false eye point; the real point value is 0 beside the enemy stone.
  EXPECT_DOUBLE_EQ(eye_point_value(*e, 9, 9, 1), 0.0);
  EXPECT_FLOAT_EQ(small_dol_eye_shape(*e, w), 2.0f);
}

TEST(EyeSpace, VitalPointTrialWithoutAntiPoints) {
  auto e = eye_position("X", at(10, 10));
  const int m = eye_group(*e, 1, at(9, 9), at(11, 11));
  EXPECT_DOUBLE_EQ(mal_vital_point_trial(*e, m, 20.0f), 20.0 - 6.0);
}

TEST(EyeSpace, EyeSpaceAfterAnEnemyStoneLeavesThePositionAsItWas) {
  auto e = eye_position(R"(
      . . . . . O
      . X X X . .
      . X . . X .
      . X . . X .
      . . X X . .
  )", at(8, 8));
  init_force(*e);
  make_strength_maps(*e);
  const int m = eye_group(*e, 1, at(8, 8), at(13, 12));
  const double plain = mal_eye_space_value(*e, m);
  auto before = copy_engine(*e);
  const float after = eye_space_after_enemy_move(*e, 10, 10, m);
  keep_eye_scratch(*before, *e);
  EXPECT_EQ(engine_diff(*before, *e), "");
  EXPECT_LT(after, plain);
  EXPECT_GE(mal_capture_potential(*e, m), 0.0f);
  EXPECT_LE(mal_capture_potential(*e, m), 0.15f);
}

TEST(GroupAttack, LibertyScoreAndQuietCases) {
  // A lone black stone with two liberties, no shared liberties, no ataris: r = 3, odd = -1.
  auto e = eye_position("O X\n. O", at(10, 10));
  set_group(*e, 1, {chain_at(*e, 11, 10)}, 0.5f);
  EXPECT_EQ(mal_neighbour_dol_check(*e, 1), 3);
  e->dol_status[chain_at(*e, 11, 10)] = 2;
  EXPECT_FALSE(mal_lives_by_connection(*e, 1, 0));
  // A group that meets none of the reading conditions leaves the map alone.
  MoveMap map = {};
  map[3][3] = 7;
  e->cur_side = 1;
  e->mal_ptr(1)->ext_value = 0.5f;
  EXPECT_EQ(unchanged(*e, [&] { return read_mal_attack(*e, 1, map, 1.0f); }), 1);
  EXPECT_EQ(map[3][3], 7);
}

TEST(GroupAttack, TigersMouthReadStopsAtSixEnemyStones) {
  auto e = eye_position("O O O O O O", at(5, 10));
  set_group(*e, 1, {}, 0.5f);
  e->color_of_mal[1] = 1;
  e->dol_status[chain_at(*e, 5, 10)] = 2;
  e->eye_dol_list[0] = 1;
  e->eye_dol_list[1] = chain_at(*e, 5, 10);
  EXPECT_FALSE(aghr(*e, 1));
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// Black's and white's weak blocks of four face each other; black to play
// reads the race against white: every liberty of either block gets a value,
// white's killing move (11,11) the most.
TEST(GroupAttack, ARaceBetweenTwoWeakBlocksValuesTheirLiberties) {
  auto e = eye_position(R"(
      . . . . . .
      . X X O O .
      . X X O O .
      . . . . . .
  )", at(8, 8));
  const int b = chain_at(*e, 9, 9), w = chain_at(*e, 11, 9);
  set_group(*e, 1, {w}, 0.2f);
  set_group(*e, 2, {b}, 0.2f);
  for (int m : {1, 2}) {
    MalRecord* r = e->mal_ptr(m);
    r->gung = 5.0f;
    r->attack_size = 10.0f;
    const int d = m == 1 ? w : b;
    for (int i = 1; i <= e->dol_stones[d]; ++i) {
      const int sx = e->dol_ptr(d)->stone_x[i], sy = e->dol_ptr(d)->stone_y[i];
      each_neighbour(sx, sy, [&](int nx, int ny) {
        if (on_board(nx, ny) && e->pan[nx][ny] == 0) r->zone[nx][ny] = 2;
      });
    }
  }
  e->dol_status[w] = e->dol_status[b] = 2;
  DolRecord* rw = e->dol_ptr(w);
  rw->kill_count = 1, rw->kill_x[1] = 11, rw->kill_y[1] = 11;
  e->cur_side = 1;
  MoveMap map = {};
  EXPECT_EQ(unchanged(*e, [&] { return read_mal_attack(*e, 1, map, 1.0f); }), 1);  // nothing above 1000
  for (auto [x, y] : {std::pair{12, 11}, {13, 9}, {9, 11}, {8, 9}}) {
    EXPECT_GT(map[x][y], 0) << x << "," << y;
    EXPECT_GT(map[11][11], map[x][y]) << x << "," << y;
  }
}

}  // namespace
}  // namespace tavik::test
