// The force of a stone by its liberties and the force value of a point from
// the two force sums.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "territory/force.h"
#include "territory/force_internal.h"

namespace tavik {
namespace {

struct ForceValueTest : ::testing::Test {
  std::unique_ptr<GoEngine> owner = std::make_unique<GoEngine>();
  GoEngine& e = *owner;
};

TEST_F(ForceValueTest, StoneForceByLiberties) {
  const struct {
    int libs;
    float black;
  } cases[] = {{1, -0.4f}, {2, -0.1f}, {3, 0.62f}, {4, 0.92f}, {5, 1.0f}, {9, 1.0f}};
  for (const auto& c : cases) {
    for (int colour : {1, -1}) {
      e.pan[7][7] = colour;
      e.dol_pan[7][7] = 3;
      e.dol_face[3] = c.libs;
      stone_force(e, 7, 7);
      EXPECT_FLOAT_EQ(e.force_map[7][7], colour * c.black) << c.libs << " liberties";
    }
  }
  // An empty point keeps its value.
  e.force_map[8][8] = 0.3f;
  stone_force(e, 8, 8);
  EXPECT_EQ(e.force_map[8][8], 0.3f);
}

TEST_F(ForceValueTest, InitForceWritesStonesAndTheNegatedCopy) {
  e.pan[3][3] = -1;
  e.dol_pan[3][3] = 1;
  e.dol_face[1] = 2;
  e.force_map[4][4] = 0.25f;
  init_force(e);
  EXPECT_FLOAT_EQ(e.force_map[3][3], 0.1f);
  EXPECT_EQ(e.force_map[4][4], 0.25f);
  EXPECT_FLOAT_EQ(e.force_map_neg[3][3], -0.1f);
  EXPECT_EQ(e.force_map_neg[4][4], -0.25f);
}

TEST_F(ForceValueTest, ForceAtTheWorkedValues) {
  const struct {
    int move, x, y;
    float black, white;
    double want;
  } cases[] = {
      // centre, damped by the weaker side's force: 0.02 / 0.11 x 0.9
      {100, 10, 10, 0.2f, -0.1f, 0.02 / 0.11 * 0.9},
      // v = 2.0, compressed to 1.175 and clamped
      {100, 10, 10, 0.1f, 0.0f, 1.0},
      // corner, white stronger and black below the threshold: -0.75 compressed to -0.55
      {100, 2, 17, 0.05f, -0.2f, -0.55},
      // the same sums in the three regions
      {100, 10, 10, 0.05f, -0.02f, 0.2},
      {100, 10, 2, 0.05f, -0.02f, 0.0105 / 0.045},
      {100, 2, 2, 0.05f, -0.02f, 0.24},
      // before move 70 the centre compresses everything above move x 0.005
      {0, 10, 10, 0.05f, -0.02f, 0.1},
      {20, 10, 10, 0.05f, -0.02f, 0.15},
      {0, 2, 2, 0.05f, -0.02f, 0.24},
      // and a side point everything above (move x 0.01 + 0.3) x 0.35
      {20, 10, 2, 0.05f, -0.02f, 0.175 + (0.0105 / 0.045 - 0.175) / 2},
      // saturated sums: above 0.3 counts as 0.25
      {100, 10, 10, 0.5f, -0.5f, 0.0},
  };
  for (const auto& c : cases) {
    e.move_number = c.move;
    e.opening_bias = 0.0f;
    e.black_force_sum[c.x][c.y] = c.black;
    e.white_force_sum[c.x][c.y] = c.white;
    EXPECT_NEAR(force_at(e, c.x, c.y), c.want, 1e-6)
        << "move " << c.move << " (" << c.x << "," << c.y << ") sums " << c.black << " "
        << c.white;
  }
}

TEST_F(ForceValueTest, OpeningBiasCancelsOnAnEmptyBoard) {
  for (int move : {0, 30, 99}) {
    e.move_number = move;
    e.opening_bias = (1 - move * 0.01) * 0.025;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) ASSERT_EQ(force_at(e, x, y), 0.0) << x << "," << y;
  }
}

// The floats next to v, which is not 0: a few steps below and above it, v
// itself included.
std::vector<float> floats_around(float v) {
  std::vector<float> out;
  if (v == 0.0f) return out;
  for (int step = -3; step <= 3; ++step)
    out.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(std::bit_cast<std::uint32_t>(v) + step)));
  return out;
}

TEST_F(ForceValueTest, RowOfValuesMatchesForceAtBitForBit) {
  // Sums that meet every bound of force_at to the last bit (the saturation at
  // 0.2 and 0.3, the thresholds 0.08 and 0.1 with their caps, the halving
  // bound), random sums of either sign and both zeros, in the opening and after.
  std::vector<float> special = {0.0f, -0.0f, 1.0f, -1.0f, 0.25f, -0.25f};
  for (const double bound : {0.3, 0.2, 0.08, 0.1, 0.08 + 0.17, 0.1 + 0.15, 0.35, 0.1 * 0.35})
    for (const float sign : {1.0f, -1.0f})
      for (const float f : floats_around(static_cast<float>(bound) * sign)) special.push_back(f);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> wide(-0.6f, 0.6f), near(-0.05f, 0.05f);
  int rows = 0;
  for (const int move : {0, 6, 40, 69, 70, 140}) {
    e.move_number = move;
    const ForceLimits limits = force_limits(e);
    for (const float f : floats_around(limits.by_middles[1])) special.push_back(f);
    for (const float f : floats_around(limits.by_middles[2])) special.push_back(f);
    const ForceRowLimits row_limits = force_row_limits(limits);
    for (int board = 0; board < 40; ++board) {
      e.opening_bias = board % 3 == 0 ? 0.0f : (1 - move * 0.01f) * 0.025f;
      for (int x = 0; x <= 20; ++x)
        for (int y = 0; y <= 20; ++y) {
          auto pick = [&] {
            const unsigned r = rng() % 4;
            return r == 0 ? special[rng() % special.size()] : r == 1 ? near(rng) : wide(rng);
          };
          e.black_force_sum[x][y] = std::fabs(pick());
          e.white_force_sum[x][y] = -std::fabs(pick());
          if (rng() % 8 == 0) e.black_force_sum[x][y] = pick();  // a sum of the wrong sign
          if (rng() % 8 == 0) e.white_force_sum[x][y] = pick();
        }
      for (int x = 1; x <= 19; ++x) {
        float row[21];
        force_row(e, x, row_limits, row);
        for (int y = 1; y <= 19; ++y) {
          const float want = static_cast<float>(force_at(e, x, y, limits));
          ASSERT_EQ(std::bit_cast<std::uint32_t>(row[y]), std::bit_cast<std::uint32_t>(want))
              << "move " << move << " (" << x << "," << y << ") sums " << e.black_force_sum[x][y] << " "
              << e.white_force_sum[x][y] << ": " << row[y] << " against " << want;
        }
        ++rows;
      }
    }
  }
  EXPECT_EQ(rows, 6 * 40 * 19);
}

TEST_F(ForceValueTest, CopiesAPlaneIntoAMoveMap) {
  IntMap plane = {};
  MoveMap map = {};
  plane[1][19] = 7;
  plane[19][1] = -3;
  plane[0][5] = 99;
  copy_plane_to_move_map(plane, map);
  EXPECT_EQ(map[1][19], 7);
  EXPECT_EQ(map[19][1], -3);
  EXPECT_EQ(map[0][5], 0);
}

TEST_F(ForceValueTest, MapSumOfAnEmptyMapIsZero) {
  float map[20][20] = {};
  EXPECT_EQ(debug_map_sum(e, 5, 5, map), 0);
  map[1][1] = 2.0f;
  map[5][5] = -0.75f;  // the point's own value is subtracted
  EXPECT_EQ(debug_map_sum(e, 5, 5, map), 4);
}

}  // namespace
}  // namespace tavik
