// The strong-neighbour planes and their local save, patch and restore around
// a trial stone.
#include <gtest/gtest.h>

#include "board/core.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "territory/force.h"

namespace tavik {
namespace {

using test::at;
using test::map_text;
using test::position;

// The nine window buffers of one local save, filled with a sentinel.
struct LocalSave {
  LocalIntBuffer s4b, s8b, s4w, s8w, s4, s8;
  LocalFloatBuffer force, black_sum, white_sum;
  LocalSave() {
    for (int k = 0; k < 36; ++k) {
      s4b[k] = s8b[k] = s4w[k] = s8w[k] = s4[k] = s8[k] = -77;
      force[k] = black_sum[k] = white_sum[k] = -77.0f;
    }
  }
  void save(GoEngine& e, int x, int y) {
    save_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  }
  void restore(GoEngine& e, int x, int y) {
    restore_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  }
};

TEST(StrengthMaps, CountsStrongStonesAround) {
  // The white stone at (2,2) is in atari and counts for nobody.
  GoEngine& e = position(R"(
      . X . . .
      X O X . .
      . . . . O
  )", at(1, 1));
  make_strength_maps(e);
  const struct {
    int x, y, b4, b8, w4, w8, near4, near8;
  } cases[] = {
      {1, 1, 2, 2, 0, 0, 2, 2},  // corner: at most two neighbours, (2,2) in atari
      {2, 3, 0, 2, 0, 0, 0, 2},
      {2, 2, 3, 3, 0, 0, 4, 4},  // occupied points add 1 to the near maps
      {3, 1, 2, 2, 0, 0, 2, 2},
      {4, 2, 1, 1, 0, 1, 1, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(e.strong4_black[c.x][c.y], c.b4) << c.x << "," << c.y << "\n" << map_text(e.strong4_black);
    EXPECT_EQ(e.strong8_black[c.x][c.y], c.b8) << c.x << "," << c.y << "\n" << map_text(e.strong8_black);
    EXPECT_EQ(e.strong4_white[c.x][c.y], c.w4) << c.x << "," << c.y << "\n" << map_text(e.strong4_white);
    EXPECT_EQ(e.strong8_white[c.x][c.y], c.w8) << c.x << "," << c.y << "\n" << map_text(e.strong8_white);
    EXPECT_EQ(e.strong4_both[c.x][c.y], c.b4 + c.w4);
    EXPECT_EQ(e.strong8_both[c.x][c.y], c.b8 + c.w8);
    EXPECT_EQ(e.near4_map[c.x][c.y], c.near4) << c.x << "," << c.y << "\n" << map_text(e.near4_map);
    EXPECT_EQ(e.near8_map[c.x][c.y], c.near8) << c.x << "," << c.y << "\n" << map_text(e.near8_map);
  }
}

TEST(StrengthMaps, PatchAroundATrialStone) {
  GoEngine& e = position(R"(
      . . . . . . .
      . . . . . . .
      . . . . . . .
      . . . . . . .
      . . . . . . .
      . . . . . O .
      . . . . . . .
  )", at(7, 7));
  make_strength_maps(e);
  const struct {
    int x, y;  // an empty point near the black trial stone at (10,10)
    float before, after;
  } cases[] = {
      {11, 10, -0.5f, 0.05f},  // next to it, no strong white stone around
      {9, 10, 0.69f, 0.99f},
      {10, 11, 0.7f, 1.0f},
      {10, 9, 0.9f, 1.0f},
      {11, 11, -0.5f, -0.05f},  // next to the strong white stone: the weaker step
      {8, 8, -0.5f, -0.05f},    // outer ring: the weaker step
      {12, 8, 0.5f, 0.65f},
      {8, 12, 0.85f, 1.0f},
  };
  for (const auto& c : cases) e.force_map[c.x][c.y] = c.before;
  ASSERT_TRUE(fmake_do(e, 10, 10, 1, 1, kSlotTrial));
  LocalSave buffers;
  buffers.save(e, 10, 10);
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(e.force_map[c.x][c.y], c.after) << c.x << "," << c.y;
  // The stone itself gets its stone force; the sums rise by 0.15 and 0.07.
  EXPECT_FLOAT_EQ(e.force_map[10][10], 0.92f);
  EXPECT_FLOAT_EQ(e.black_force_sum[9][9], 0.15f);
  EXPECT_FLOAT_EQ(e.black_force_sum[8][12], 0.07f);
  EXPECT_EQ(e.black_force_sum[7][10], 0.0f);  // outside the window
  EXPECT_FLOAT_EQ(e.force_map_neg[11][10], -0.05f);
  EXPECT_EQ(e.strong4_black[11][10], 1);
  buffers.restore(e, 10, 10);
  recover(e, 10, 10, kSlotTrial);
}

TEST(StrengthMaps, StoneInAtariRaisesForceButNotTheSums) {
  GoEngine& e = position(R"(
      . O .
      O . O
      . . .
  )", at(9, 9));
  make_strength_maps(e);
  ASSERT_TRUE(fmake_do(e, 10, 10, 1, 1, kSlotTrial));
  ASSERT_EQ(e.dol_face[e.dol_pan[10][10]], 1);
  LocalSave buffers;
  buffers.save(e, 10, 10);
  EXPECT_FLOAT_EQ(e.force_map[10][11], 0.2f);  // strong white stones around: (0 + 0.4) / 2
  EXPECT_EQ(e.black_force_sum[10][11], 0.0f);
  buffers.restore(e, 10, 10);
  recover(e, 10, 10, kSlotTrial);
}

// The recount of the window around a trial stone gives every point what the
// point-by-point recount gives it: stones of both colours, one in atari, a
// capture, trial stones in a corner, on an edge and in the open.
TEST(StrengthMaps, WindowRecountMatchesThePointRecount) {
  GoEngine& e = position(R"(
      . . O . . . .
      X O . O . . .
      . X O . X X .
      O . . X O O X
      . O X . X O .
      . . O X O . .
      . . . . . . .
  )", at(1, 1));
  make_strength_maps(e);
  const struct {
    int x, y, colour;
  } trials[] = {{1, 1, 1},  {1, 3, 1},  {4, 3, -1}, {3, 4, 1}, {7, 5, 1},
                {6, 6, -1}, {4, 1, -1}, {2, 7, 1},  {19, 19, -1}, {10, 1, 1}};
  for (const auto& t : trials) {
    if (!fmake_do(e, t.x, t.y, 1, t.colour, kSlotTrial)) continue;
    LocalSave buffers;
    buffers.save(e, t.x, t.y);
    auto plain = test::copy_engine(e);
    for (int x = t.x - 2; x <= t.x + 2; ++x)
      for (int y = t.y - 2; y <= t.y + 2; ++y)
        if (x >= 1 && x <= 19 && y >= 1 && y <= 19) count_strong_neighbours(*plain, x, y);
    EXPECT_EQ(test::engine_diff(*plain, e), "") << "trial (" << t.x << "," << t.y << ")";
    buffers.restore(e, t.x, t.y);
    recover(e, t.x, t.y, kSlotTrial);
  }
}

TEST(StrengthMaps, SaveThenRestoreGivesBackTheWindow) {
  GoEngine& e = position(R"(
      X . . . .
      . O . . .
      . . . X .
      . X O . .
      . . . . .
  )", at(1, 1));
  make_strength_maps(e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      e.force_map[x][y] = 0.01f * (x - y);
      e.black_force_sum[x][y] = 0.002f * x;
      e.white_force_sum[x][y] = -0.003f * y;
      e.force_map_neg[x][y] = 5.0f;  // stale
    }
  auto before = test::copy_engine(e);
  // A stone at the edge: the window points off the board are neither saved nor patched.
  ASSERT_TRUE(fmake_do(e, 2, 1, 1, -1, kSlotTrial));
  LocalSave buffers;
  buffers.save(e, 2, 1);
  EXPECT_EQ(buffers.force[21 + 6 * 0 - 1], -77.0f);  // (2,0) is off the board
  EXPECT_EQ(buffers.s4b[21 + 6 * -2 + 0], -77);      // (0,1) is off the board
  recover(e, 2, 1, kSlotTrial);
  buffers.restore(e, 2, 1);
  // force_map_neg becomes minus force_map in the window, even where it was stale.
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 3; ++y) {
      EXPECT_EQ(e.force_map_neg[x][y], -e.force_map[x][y]) << x << "," << y;
      e.force_map_neg[x][y] = 5.0f;
    }
  EXPECT_EQ(test::engine_diff(*before, e), "");
}

// The save keeps every plane's value of each window point on the board in
// that point's cell, and nothing else, wherever the window lies: inside the
// board (saved a row at a time), touching its border lines, or past them;
// taking the stone back and restoring gives back the whole engine.
TEST(StrengthMaps, SaveKeepsEachWindowPointInItsCell) {
  GoEngine& e = position(R"(
      X . . . . . .
      . O . X . . .
      . . X O O . .
      . X O X . . .
      . . . . . O .
  )", at(4, 4));
  make_strength_maps(e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      e.force_map[x][y] = 0.01f * (x - 2 * y);
      e.force_map_neg[x][y] = 0.0f - e.force_map[x][y];
      e.black_force_sum[x][y] = 0.002f * (x + 20 * y);
      e.white_force_sum[x][y] = -0.003f * (20 * x + y);
      e.strong4_both[x][y] += 100 * x + y;  // marks no recount can give
    }
  const struct {
    int x, y, colour;
  } trials[] = {{10, 10, 1}, {3, 3, -1}, {17, 17, 1}, {3, 17, 1}, {17, 4, -1},
                {2, 5, 1},   {18, 10, -1}, {9, 2, 1}, {12, 18, -1}, {1, 1, 1}, {19, 19, -1}};
  for (const auto& t : trials) {
    auto before = test::copy_engine(e);
    ASSERT_TRUE(fmake_do(e, t.x, t.y, 1, t.colour, kSlotTrial)) << t.x << "," << t.y;
    LocalSave buffers;
    buffers.save(e, t.x, t.y);
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy) {
        const int px = t.x + dx, py = t.y + dy, k = 21 + 6 * dx + dy;
        const bool on = px >= 1 && px <= 19 && py >= 1 && py <= 19;
        const GoEngine& b = *before;
        SCOPED_TRACE(testing::Message() << "trial (" << t.x << "," << t.y << ") point (" << px << "," << py << ")");
        EXPECT_EQ(buffers.s4b[k], on ? b.strong4_black[px][py] : -77);
        EXPECT_EQ(buffers.s8b[k], on ? b.strong8_black[px][py] : -77);
        EXPECT_EQ(buffers.s4w[k], on ? b.strong4_white[px][py] : -77);
        EXPECT_EQ(buffers.s8w[k], on ? b.strong8_white[px][py] : -77);
        EXPECT_EQ(buffers.s4[k], on ? b.strong4_both[px][py] : -77);
        EXPECT_EQ(buffers.s8[k], on ? b.strong8_both[px][py] : -77);
        EXPECT_EQ(buffers.force[k], on ? b.force_map[px][py] : -77.0f);
        EXPECT_EQ(buffers.black_sum[k], on ? b.black_force_sum[px][py] : -77.0f);
        EXPECT_EQ(buffers.white_sum[k], on ? b.white_force_sum[px][py] : -77.0f);
      }
    recover(e, t.x, t.y, kSlotTrial);
    buffers.restore(e, t.x, t.y);
    EXPECT_EQ(test::engine_diff(*before, e), "") << "trial (" << t.x << "," << t.y << ")";
  }
}

TEST(StrengthMaps, NestedTrialsRestoreInReverse) {
  GoEngine& e = position(R"(
      . . . . . . .
      . X . O . . .
      . . X O O . .
      . X O X . . .
      . . . . . . .
  )", at(4, 4));
  make_strength_maps(e);
  init_force(e);
  auto before = test::copy_engine(e);
  const struct {
    int x, y, colour;
  } stones[] = {{6, 5, -1}, {5, 8, 1}, {4, 6, -1}, {8, 8, 1}, {8, 7, 1}};
  LocalSave saves[5];
  int played = 0;
  for (const auto& s : stones) {
    ASSERT_TRUE(fmake_do(e, s.x, s.y, 1, s.colour, kSlotTrial + played)) << s.x << "," << s.y;
    saves[played].save(e, s.x, s.y);
    ++played;
  }
  for (int k = played - 1; k >= 0; --k) {
    recover(e, stones[k].x, stones[k].y, kSlotTrial + k);
    saves[k].restore(e, stones[k].x, stones[k].y);
  }
  EXPECT_EQ(test::engine_diff(*before, e), "");
}

}  // namespace
}  // namespace tavik
