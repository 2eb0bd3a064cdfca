// The spread of one stone: kernel and edge values, the shadows of the stones in
// its way, and the ring walk that picks out the visible stones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "territory/force.h"

namespace tavik {
namespace {

struct SpreadTest : ::testing::Test {
  std::unique_ptr<GoEngine> owner = std::make_unique<GoEngine>();
  GoEngine& e = *owner;

  // Fills oriented_force with 1, so that a shadow leaves its factors there.
  void fill_ones() {
    for (int i = 0; i <= 20; ++i)
      for (int j = 0; j <= 20; ++j) e.oriented_force[i][j] = 1.0f;
  }
};

struct SpreadCase {
  int sx, sy, colour;  // the spreading stone
  int x, y;            // the point looked at
  double value;        // kernel or edge value before the scale 0.16 x colour
};

TEST_F(SpreadTest, KernelAndEdgeValues) {
  const SpreadCase cases[] = {
      {10, 10, 1, 10, 10, 1.0},              // the stone's own point
      {10, 10, 1, 11, 10, 0.76 * 15 / 16},   // along a line the value loses 1/16 per step
      {10, 10, 1, 11, 11, 0.58},             // the diagonal keeps the full value
      {10, 10, -1, 13, 12, 0.28 * 15 / 16},  // white spreads negative
      {10, 10, 1, 10, 19, 0.06 / 2},         // far along a line: halved
      {1, 1, 1, 19, 19, 0.25 / 32},          // beyond distance 13: 0.25 / (d - 4)
      {1, 1, 1, 1, 19, 0.25 / 14 / 2},
      // The 4-4 point: fixed values between the stone and both edges; (3,3) is
      // written by both stages, (2,2) keeps its kernel value.
      {4, 4, 1, 3, 4, 1.1},
      {4, 4, 1, 4, 3, 1.1},
      {4, 4, 1, 3, 3, 0.8},
      {4, 4, 1, 2, 4, 1.0},
      {4, 4, 1, 4, 2, 1.0},
      {4, 4, 1, 1, 4, 0.9},
      {4, 4, 1, 4, 1, 0.9},
      {4, 4, 1, 2, 2, 0.36},
      {4, 4, 1, 2, 3, 0.65},
      // A stone on line 15 has the values of line 5, mirrored toward line 19.
      {15, 10, -1, 16, 10, 0.9},
      {15, 10, -1, 16, 11, 0.7},
      {15, 10, -1, 19, 9, 0.25},
      // Lines 3 and 2: the edge side exceeds the stone's own point.
      {3, 10, 1, 1, 10, 1.25},
      {10, 18, 1, 11, 19, 1.0},
      // A stone on the first line gets no values of its own line.
      {1, 10, 1, 2, 10, 0.76 * 15 / 16},
      // Where the stages of two edges meet, the later stage (lower line) wins.
      {4, 5, 1, 3, 4, 0.8},
      {5, 4, 1, 4, 3, 0.8},
  };
  for (const SpreadCase& c : cases) {
    e.cur_side = c.colour;
    spread_force(e, c.sx, c.sy);
    EXPECT_FLOAT_EQ(e.oriented_force[c.x][c.y], c.value * 0.16 * c.colour)
        << "stone (" << c.sx << "," << c.sy << ") point (" << c.x << "," << c.y << ")";
  }
}

struct ShadowCase {
  int x, y;
  double factor;
};

// A blocker two points right and one up of its source spreads its shadow along
// the drifting line: the far side is darkest on the line, the lateral side
// toward the drift starts before the blocker, the other one beyond it.
TEST_F(SpreadTest, ShadowFollowsTheDriftingLine) {
  // Source (5,5), blocker (9,7): the +x kernel, drift 1 on rings 1 and 2.
  e.pan[5][5] = 1;
  e.pan[9][7] = 1;
  fill_ones();
  shadow_from(e, 5, 5, 9, 7, kShadowLimit);
  const float s1 = 0.891f / 3;
  const float s2 = 0.891f / 5;
  const ShadowCase cases[] = {
      // ring 1: far side x = 10, the line at y = 8
      {10, 6, 2 * s1},
      {10, 7, 1 * s1},
      {10, 8, 0.891f - 3 * s1},  // the +y corner belongs to the lateral side
      // ring 1, lateral side y = 8 starts one cell before the blocker
      {8, 8, 0.891f - 1 * s1},
      {9, 8, 0.891f - 2 * s1},
      // ring 1, lateral side y = 6 starts beyond the blocker: nothing there
      {8, 6, 1.0},
      {9, 6, 1.0},
      // ring 2
      {11, 5, 3 * s2},
      {11, 7, 1 * s2},
      {11, 8, 0.0},
      {8, 9, 0.891f - s2},
      {11, 9, 0.891f - 4 * s2},
      {10, 5, 0.891f - s2},
      {9, 5, 1.0},
      // the side of the ring toward the source is untouched
      {7, 7, 1.0},
  };
  for (const ShadowCase& c : cases)
    EXPECT_FLOAT_EQ(e.oriented_force[c.x][c.y], c.factor) << "(" << c.x << "," << c.y << ")";
}

TEST_F(SpreadTest, EnemyBlockerShadowsMore) {
  e.pan[5][5] = 1;
  e.pan[9][7] = -1;
  fill_ones();
  shadow_from(e, 5, 5, 9, 7, kShadowLimit);
  EXPECT_FLOAT_EQ(e.oriented_force[10][6], 2 * 0.851f / 3);
}

TEST_F(SpreadTest, AdjacentBlockers) {
  // An orthogonal neighbour: nothing is left straight behind it, and every
  // cell beyond the source takes the extra factor 0.601.
  e.pan[10][10] = 1;
  e.pan[11][10] = 1;
  fill_ones();
  shadow_from(e, 10, 10, 11, 10, kShadowLimit);
  const float s1 = 0.891f / 3;
  for (int x = 12; x <= 19; ++x) EXPECT_EQ(e.oriented_force[x][10], 0.0f) << x;
  EXPECT_FLOAT_EQ(e.oriented_force[12][9], s1 * 0.601);
  EXPECT_FLOAT_EQ(e.oriented_force[11][11], (0.891f - s1) * 0.601);
  EXPECT_FLOAT_EQ(e.oriented_force[10][11], 1.0f);
  EXPECT_FLOAT_EQ(e.oriented_force[10][12], 1.0f);  // ring 2 toward the source: untouched
  EXPECT_FLOAT_EQ(e.oriented_force[11][12], (0.891f - 0.891f / 5) * 0.601);

  // A diagonal neighbour goes to a y kernel and every shadowed cell takes 0.701.
  e.pan[11][10] = 0;
  e.pan[11][11] = 1;
  fill_ones();
  shadow_from(e, 10, 10, 11, 11, kShadowLimit);
  EXPECT_FLOAT_EQ(e.oriented_force[12][12], 0.0f);
  EXPECT_FLOAT_EQ(e.oriented_force[11][12], 1 * s1 * 0.701);  // far side, one off the line
  EXPECT_FLOAT_EQ(e.oriented_force[10][12], (0.891f - s1) * 0.701);  // the -x corner
  EXPECT_FLOAT_EQ(e.oriented_force[10][11], 1.0f);  // the shadow drifts toward +x
  EXPECT_FLOAT_EQ(e.oriented_force[12][10], (0.891f - s1) * 0.701);
  EXPECT_FLOAT_EQ(e.oriented_force[12][11], (0.891f - 2 * s1) * 0.701);
  EXPECT_FLOAT_EQ(e.oriented_force[10][10], 1.0f);
}

TEST_F(SpreadTest, ShadowsStayOnTheBoard) {
  e.pan[2][2] = 1;
  e.pan[1][1] = -1;
  fill_ones();
  shadow_from(e, 2, 2, 1, 1, kShadowLimit);
  EXPECT_EQ(e.oriented_force[0][0], 1.0f);
  EXPECT_EQ(e.oriented_force[0][1], 1.0f);
  EXPECT_EQ(e.oriented_force[20][20], 1.0f);
}

// The shadow of cast_shadow worked out the plain way: every ring out to
// limit - 1 in full, each cell tested for the board, in the order of the rings.
void plain_shadow(GoEngine& e, int sx, int sy, int bx, int by, int limit, bool along_x, int sign) {
  const int b_fwd = along_x ? bx : by, s_fwd = along_x ? sx : sy;
  const int b_lat = along_x ? by : bx, s_lat = along_x ? sy : sx;
  const int fwd_diff = std::abs(b_fwd - s_fwd), lat_diff = std::abs(b_lat - s_lat);
  if (fwd_diff == 0) return;
  const float base = e.pan[sx][sy] == e.pan[bx][by] ? 0.891f : 0.851f;
  const int adx = std::abs(bx - sx), ady = std::abs(by - sy);
  const int corner_side = along_x ? 1 : -1;
  auto shade = [&](int fwd, int lat, float f) {
    const int p = b_fwd + sign * fwd;
    const int i = along_x ? p : lat, j = along_x ? lat : p;
    if (i < 1 || i > 19 || j < 1 || j > 19) return;
    e.oriented_force[i][j] *= f;
    if (adx == 1 && ady == 1) {
      e.oriented_force[i][j] *= 0.701;
    } else if (adx + ady == 1 &&
               (sign * (b_fwd - s_fwd) > 0 || (i - sx) * (bx - sx) + (j - sy) * (by - sy) > 0)) {
      e.oriented_force[i][j] *= 0.601;
    }
  };
  for (int r = 1; r < limit; ++r) {
    const float step = base / (2 * r + 1);
    const int k = (2 * r * lat_diff + fwd_diff) / (2 * fwd_diff);
    const int d = b_lat > s_lat ? k : -k;
    const int lo = corner_side > 0 ? b_lat - r : b_lat - r + 1;
    for (int lat = lo; lat <= lo + 2 * r - 1; ++lat) shade(r, lat, std::abs(lat - (b_lat + d)) * step);
    for (int side = 1; side >= -1; side -= 2) {
      const int last = side == corner_side ? r : r - 1;
      for (int fwd = std::max(-side * d, -r); fwd <= last; ++fwd)
        shade(fwd, b_lat + side * r, base - (fwd + side * d + 1) * step);
    }
  }
}

// Every shadow of every kernel, from sources all over the board onto blockers
// near and far (next to the source, on the edges, in the corners), of both
// colours: bit for bit the plain shadow, and nothing outside the board changes.
TEST_F(SpreadTest, ShadowsMatchThePlainRingWalk) {
  using Kernel = void (*)(GoEngine&, int, int, int, int, int);
  const struct {
    Kernel kernel;
    bool along_x;
    int sign;
  } kernels[] = {{shadow_toward_plus_x, true, 1},
                 {shadow_toward_minus_x, true, -1},
                 {shadow_toward_plus_y, false, 1},
                 {shadow_toward_minus_y, false, -1}};
  const int sources[] = {1, 2, 5, 10, 15, 18, 19};
  auto fill_plane = [](float plane[21][21]) {
    for (int i = 0; i <= 20; ++i)
      for (int j = 0; j <= 20; ++j) plane[i][j] = 0.3f + 0.01f * i - 0.007f * j;
  };
  auto fresh = std::make_unique<GoEngine>();
  int checked = 0;
  for (int sx : sources)
    for (int sy : sources)
      for (int bx = 1; bx <= 19; ++bx)
        for (int by = 1; by <= 19; ++by) {
          if (bx == sx && by == sy) continue;
          // Near blockers all around, far ones on a coarser grid.
          const bool near = std::abs(bx - sx) <= 3 && std::abs(by - sy) <= 3;
          if (!near && (bx % 3 != 1 || by % 4 != 1)) continue;
          for (int colour : {1, -1})
            for (const auto& k : kernels)
              for (int limit : {kShadowLimit, 5}) {
                e.pan[sx][sy] = 1;
                e.pan[bx][by] = colour;
                fill_plane(e.oriented_force);
                k.kernel(e, sx, sy, bx, by, limit);
                fill_plane(fresh->oriented_force);
                fresh->pan[sx][sy] = 1;
                fresh->pan[bx][by] = colour;
                plain_shadow(*fresh, sx, sy, bx, by, limit, k.along_x, k.sign);
                ASSERT_EQ(std::memcmp(e.oriented_force, fresh->oriented_force, sizeof(FloatMap)), 0)
                    << "source (" << sx << "," << sy << ") blocker (" << bx << "," << by
                    << ") colour " << colour << " along_x " << k.along_x << " sign " << k.sign
                    << " limit " << limit;
                e.pan[bx][by] = fresh->pan[bx][by] = 0;
                ++checked;
              }
        }
  EXPECT_GT(checked, 10000);
}

// Lists the stones of the re-spread list as "x,y " pairs.
std::string listed(const GoEngine& e) {
  std::string s;
  for (int k = 1; k <= e.respread_count; ++k)
    s += std::to_string(e.respread_x[k]) + "," + std::to_string(e.respread_y[k]) + " ";
  return s;
}

TEST_F(SpreadTest, CollectorWalksEachRingInOrder) {
  for (int x = 9; x <= 11; ++x)
    for (int y = 9; y <= 11; ++y)
      if (x != 10 || y != 10) e.pan[x][y] = (x + y) % 2 ? 1 : -1;
  collect_respread_stones(e, 10, 10, kRespreadStones, kRespreadRings);
  EXPECT_EQ(listed(e), "10,9 11,9 11,10 11,11 10,11 9,11 9,10 9,9 ");

  // In a corner the sides off the board are skipped.
  GoEngine& c = e;
  for (int x = 9; x <= 11; ++x)
    for (int y = 9; y <= 11; ++y) c.pan[x][y] = 0;
  c.pan[2][1] = 1;
  c.pan[1][2] = -1;
  c.pan[2][2] = 1;
  collect_respread_stones(c, 1, 1, kRespreadStones, kRespreadRings);
  EXPECT_EQ(listed(c), "2,1 2,2 1,2 ");
}

TEST_F(SpreadTest, CollectorKeepsEveryNearStoneAndStopsAfterTheRing) {
  // 16 stones on rings 1 and 2 and one on ring 3.
  int n = 0;
  for (int x = 8; x <= 12 && n < 16; ++x)
    for (int y = 8; y <= 12 && n < 16; ++y)
      if (x != 10 || y != 10) {
        e.pan[x][y] = 1;
        ++n;
      }
  e.pan[13][13] = -1;
  e.move_number = 50;
  collect_respread_stones(e, 10, 10, kRespreadStones, kRespreadRings);
  EXPECT_EQ(e.respread_count, 16);
  for (int k = 1; k <= e.respread_count; ++k) EXPECT_NE(e.respread_x[k], 13);
}

TEST_F(SpreadTest, HiddenFarStoneIsDroppedAfterTheOpening) {
  // (16,10) stands exactly behind (13,10) as seen from (10,10).
  e.pan[13][10] = 1;
  e.pan[16][10] = 1;
  e.pan[10][16] = -1;  // in the open: always visible
  const struct {
    int move;
    const char* want;
  } cases[] = {{10, "13,10 16,10 10,16 "}, {11, "13,10 10,16 "}};
  for (const auto& c : cases) {
    e.move_number = c.move;
    collect_respread_stones(e, 10, 10, kRespreadStones, kRespreadRings);
    EXPECT_EQ(listed(e), c.want) << "move " << c.move;
  }
}

TEST_F(SpreadTest, ListNeverOverflows) {
  // A full board around the point: every stone of rings 1 and 2, then no more.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) e.pan[x][y] = 1;
  e.pan[10][10] = 0;
  collect_respread_stones(e, 10, 10, kRespreadCap + 10, kRespreadRings);
  EXPECT_EQ(e.respread_count, kRespreadCap - 1);
}

// The visible-stone collector worked out the plain way: every listed stone's
// factor in turn, the share tested against the limit only after each factor
// and at the end, less the stones of its colour seen so far.
namespace plain_collect {

int judge(GoEngine& e, int x, int y, int cx, int cy, int ring, int max_count, int black_seen, int white_seen) {
  const int c = e.pan[cx][cy];
  auto append = [&] {
    if (e.respread_count + 1 >= kRespreadCap) return false;
    ++e.respread_count;
    e.respread_x[e.respread_count] = cx;
    e.respread_y[e.respread_count] = cy;
    return true;
  };
  if (ring <= 2) return append() ? c : 0;
  if (e.respread_count == 0) {
    append();
    return 0;
  }
  if (e.respread_count >= max_count) return 0;
  float p = 1.0f / (std::abs(x - cx) + std::abs(y - cy));
  const bool late = e.move_number > 10;
  for (int k = 1; k <= e.respread_count; ++k) {
    const int ex = e.respread_x[k], ey = e.respread_y[k];
    const int sx = x - ex, sy = y - ey;
    if (cx * sx + cy * sy > ex * sx + ey * sy) continue;
    const int to_c2 = (cx - ex) * (cx - ex) + (cy - ey) * (cy - ey);
    const float d1 = std::sqrt(static_cast<float>(to_c2));
    const float d2 = std::sqrt(static_cast<float>(sx * sx + sy * sy));
    const float qx = static_cast<float>(ex) + static_cast<float>(sx) * d1 / d2;
    const float qy = static_cast<float>(ey) + static_cast<float>(sy) * d1 / d2;
    const float dx = static_cast<float>(cx) - qx, dy = static_cast<float>(cy) - qy;
    const int scaled = static_cast<int>(10000 * (dx * dx + dy * dy));
    const float h = std::sqrt(static_cast<float>(scaled)) / (200 * d1);
    float f;
    if (h < 0.707) continue;
    if (h < 0.924) {
      f = 1 - (h - 0.707) * 0.5 / 0.217;
    } else {
      f = (1 - h) * 6.6;
    }
    if (to_c2 < 2.5 && f < 0.99) f *= 0.66;
    p *= f;
    if (late && std::fabs(p) <= 0.015) return 0;
  }
  p -= 0.003 * (c > 0 ? black_seen : white_seen);
  if (late && p <= 0.015) return 0;
  return append() ? c : 0;
}

void collect(GoEngine& e, int x, int y, int max_count, int max_ring) {
  e.respread_count = 0;
  int black_seen = 0, white_seen = 0;
  auto visit = [&](int cx, int cy, int r) {
    if (e.pan[cx][cy] == 0) return;
    const int got = judge(e, x, y, cx, cy, r, max_count, black_seen, white_seen);
    if (got == 1) ++black_seen;
    if (got == -1) ++white_seen;
  };
  for (int r = 1; r <= max_ring; ++r) {
    if (y - r >= 1)
      for (int i = std::max(1, x - r + 1); i <= std::min(19, x + r); ++i) visit(i, y - r, r);
    if (x + r <= 19)
      for (int j = std::max(1, y - r + 1); j <= std::min(19, y + r); ++j) visit(x + r, j, r);
    if (y + r <= 19)
      for (int i = std::min(19, x + r - 1); i >= std::max(1, x - r); --i) visit(i, y + r, r);
    if (x - r >= 1)
      for (int j = std::min(19, y + r - 1); j >= std::max(1, y - r); --j) visit(x - r, j, r);
    if (e.respread_count >= max_count) break;
  }
}

}  // namespace plain_collect

TEST_F(SpreadTest, CollectorMatchesThePlainWalkOnRandomBoards) {
  // Boards from sparse to crowded, from every point: the same stones in the
  // same order, in the opening and after it, where hidden stones are dropped.
  std::mt19937 rng(17);
  int far_seen = 0;
  for (int board = 0; board < 24; ++board) {
    const unsigned crowd = 3 + board % 6;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        const unsigned r = rng() % (2 * crowd);
        e.pan[x][y] = r == 0 ? 1 : r == 1 ? -1 : 0;
      }
    e.move_number = board % 4 == 0 ? 8 : 120;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        // A longer list sees more stones of each colour, which lowers the shares of the later ones.
        for (const int max_count : {kRespreadStones, 40}) {
          collect_respread_stones(e, x, y, max_count, kRespreadRings);
          const std::string fast = listed(e);
          plain_collect::collect(e, x, y, max_count, kRespreadRings);
          ASSERT_EQ(fast, listed(e)) << "board " << board << " from " << x << "," << y << " up to " << max_count;
          if (e.respread_count > 8) ++far_seen;
        }
  }
  EXPECT_GT(far_seen, 1000);
}

TEST_F(SpreadTest, OldProfileUsesTheEdgeValues) {
  float profile[20] = {};
  spread_force_old(e, 4, profile);
  EXPECT_FLOAT_EQ(profile[4], 1.0f);
  EXPECT_FLOAT_EQ(profile[3], 1.1f);
  EXPECT_FLOAT_EQ(profile[1], 0.9f);
  EXPECT_FLOAT_EQ(profile[6], 0.58f);
  spread_force_old(e, 17, profile);
  EXPECT_FLOAT_EQ(profile[19], 1.25f);
}

}  // namespace
}  // namespace tavik
