// The territory-gain map: the diagonal grip of both colours on a point, the
// open-point test, the fill penalty and the grip a trial stone wins.
#include <gtest/gtest.h>

#include "board/core.h"
#include "support/diagram.h"
#include "territory/move_maps_fixture.h"
#include "territory/territory_maps.h"

namespace tavik {
namespace {

using test::at;
using test::position;

TEST(YosePointLevels, EdgesAndSafeDiagonalStonesGrip) {
  // Two safe black stones diagonal to (10,10) and a dead white one on the third diagonal.
  GoEngine& e = position(R"(
      X . .
      . . .
      O . X
  )", at(9, 9));
  test::set_group(e, 1, {e.dol_pan[9][9]}, 0.5f);
  test::set_group(e, 2, {e.dol_pan[11][11]}, 0.5f);
  test::set_group(e, 3, {e.dol_pan[9][11]}, 0.01f);
  MoveMap values = {};
  int white = -1, black = -1;
  yose_point_levels(e, 10, 10, &white, &black, values);
  EXPECT_EQ(black, 2);  // 2 + 2 + 2 for the dead white stone
  EXPECT_EQ(white, 0);
  // A corner point starts with counts of 4 for both colours.
  yose_point_levels(e, 1, 1, &white, &black, values);
  EXPECT_EQ(white, 2);
  EXPECT_EQ(black, 2);
  // Three empty diagonals next to safe black stones count 1 each.
  yose_point_levels(e, 9, 10, &white, &black, values);
  EXPECT_EQ(black, 1);
}

TEST(YoseFillPenalty, NeedsThreeStrongOwnStonesAroundTheNeighbour) {
  GoEngine& e = position(". . .", at(9, 10));
  e.cur_side = 1;
  MoveMap values = {};
  values[10][11] = 40;
  const struct {
    int nx, ny, strong, white_grip, want;
  } cases[] = {
      {10, 11, 2, 2, 500},      // two strong stones are not enough in the middle
      {10, 11, 3, 2, 500 - 160},  // 200 - 40
      {10, 11, 3, 1, 500 - 80},
      {10, 11, 3, 0, 500},
      {10, 1, 2, 2, 500 - 200},  // on the first line two suffice
  };
  for (const auto& c : cases) {
    MoveMap map = {};
    map[10][10] = 500;
    e.strong4_black[c.nx][c.ny] = c.strong;
    yose_fill_penalty(e, 10, 10, c.nx, c.ny, c.white_grip, 0, values, map);
    EXPECT_EQ(map[10][10], c.want) << c.nx << "," << c.ny << " strong " << c.strong;
    e.strong4_black[c.nx][c.ny] = 0;
  }
  // White to move pays only where the neighbour is white's already.
  e.cur_side = -1;
  MoveMap map = {};
  map[10][10] = 500;
  e.strong4_white[10][11] = 3;
  yose_fill_penalty(e, 10, 10, 10, 11, 0, 2, values, map);
  EXPECT_EQ(map[10][10], 500);
}

TEST(YoseDiagGain, WhatTheTrialStoneWinsAtADiagonal) {
  // The fresh black grip at (10,10) is 2: two safe black stones diagonal to it.
  GoEngine& e = position(R"(
      X . .
      . . .
      . . X
  )", at(9, 9));
  test::set_group(e, 1, {e.dol_pan[9][9]}, 0.5f);
  test::set_group(e, 2, {e.dol_pan[11][11]}, 0.5f);
  const struct {
    int side, value, old_white, old_black;
    float want;
  } cases[] = {
      {1, -100, 0, 1, 50.0f},  {1, -100, 0, 0, 100.0f}, {1, -100, 0, 2, 0.0f},
      {1, 50, 2, 2, 150.0f},   // white's grip falls from 2 to 0: (50 + 100) x 2 x 0.5
      {-1, -100, 0, 0, 0.0f},  // a point white holds already gains white nothing
  };
  for (const auto& c : cases) {
    e.cur_side = c.side;
    MoveMap values = {};
    values[10][10] = c.value;
    EXPECT_FLOAT_EQ(yose_diag_gain(e, 10, 10, c.old_white, c.old_black, values), c.want) << c.value;
  }
}

TEST(YoseGainMap, AtariDoublesTheGainAndSkipsTheFillPenalties) {
  GoEngine& e = test::middle_game(1);
  e.mal_ptr(0)->saf = 0.5f;  // a trial stone (no group) counts as a safe black stone
  MoveMap map = {};
  auto before = test::copy_engine(e);
  yose_gain_map(e, map);
  EXPECT_EQ(test::diff_beside_force_scratch(*before, e, {"eye_pan"}), "");
  // At every point where black puts a white chain in atari there is no fill
  // penalty, and the gain of the diagonals is doubled before it enters twice.
  MoveMap black = {}, white = {}, values = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int p = e.pan[x][y];
      if (p == 0) continue;
      const float s = test::group_at(e, x, y).saf;
      spread_jip_mark(e, x, y, s < 0.1f ? -1 : s < 0.4f ? 1 : 3, p > 0 ? black : white);
    }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0) values[x][y] = static_cast<int>(200 * jip_point_value(e, x, y, black, white));
  const int dx[4] = {-1, 1, -1, 1}, dy[4] = {-1, -1, 1, 1};
  int checked = 0;
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y) {
      if (e.pan[x][y] != 0) continue;
      int wg[4], bg[4];
      for (int i = 0; i < 4; ++i) yose_point_levels(e, x + dx[i], y + dy[i], &wg[i], &bg[i], values);
      if (!fmake_do(e, x, y, 1, 1, kSlotTrial)) continue;
      const bool atari = e.dol_dansu[e.dol_pan[x][y]][0] > 0;
      float gain = 0.0f;
      for (int i = 0; i < 4; ++i)
        if (e.pan[x + dx[i]][y + dy[i]] == 0) gain += yose_diag_gain(e, x + dx[i], y + dy[i], wg[i], bg[i], values);
      recover(e, x, y, kSlotTrial);
      if (!atari || gain == 0) continue;
      ++checked;
      const float doubled = gain <= 200 ? gain * 2 : gain + 200;
      EXPECT_EQ(map[x][y], static_cast<int>(2 * doubled)) << x << "," << y;
    }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace tavik
