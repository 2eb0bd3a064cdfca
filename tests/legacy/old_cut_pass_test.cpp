#include <gtest/gtest.h>

#include "legacy/old_engine.h"
#include "legacy/old_point_passes.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"
#include "legacy/old_fixture.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

// A crossing cut: black above and below (10,10), white left and right.
GoEngine& crossing() {
  GoEngine& e = position(R"(
      . X .
      O . O
      . X .
  )", at(9, 9));
  make_strength_maps(e);
  e.cur_side = 1;
  return e;
}

TEST(OldCrossingValue, WeakerGroupOfEachPairByItsSafetyGap) {
  struct Case {
    const char* name;
    bool black_apart, white_apart;
    float weak_saf, strong_saf, size, w;
    int expected;
  };
  // (0.75 + 0.05) x 10 / (0 + 0.1) = 80 per pair, x 20 x w; 2000 is written as 1400.
  const Case cases[] = {
      {"one group each side", false, false, 0.0f, 0.75f, 10, 1.0f, 0},
      {"white pair apart", false, true, 0.0f, 0.75f, 10, 0.5f, 800},
      {"both pairs apart", true, true, 0.0f, 0.75f, 10, 0.5f, 1000 + 600 * 4 / 10},
      {"2000 compressed", false, true, 0.0f, 0.75f, 10, 1.25f, 1400},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GoEngine& e = crossing();
    const int bt = e.dol_pan[10][9], bb = e.dol_pan[10][11], wl = e.dol_pan[9][10], wr = e.dol_pan[11][10];
    if (k.black_apart) {
      set_group(e, 1, {bt}, k.weak_saf);
      set_group(e, 2, {bb}, k.strong_saf);
    } else {
      set_group(e, 1, {bt, bb}, 0.5f);
    }
    if (k.white_apart) {
      set_group(e, 3, {wl}, k.strong_saf);
      set_group(e, 4, {wr}, k.weak_saf);
    } else {
      set_group(e, 3, {wl, wr}, 0.5f);
    }
    for (int m = 1; m <= 4; ++m) e.mal_ptr(m)->size = k.size;
    MoveMap t = {};
    old_crossing_value(e, t, 10, 10, 1, k.w);
    EXPECT_NEAR(t[10][10], k.expected, 1);
  }
}

// White's wedge at (5,4) between the black chains above, right and below it,
// beside its own chain on the left.
GoEngine& wedge() {
  GoEngine& e = position(R"(
      . . . . . . .
      . . . X . . .
      . . . X . . .
      . O O . X X .
      . . . X . . .
      . . . X . . .
      . . . . . . .
  )", at(2, 1));
  make_strength_maps(e);
  e.cur_side = -1;
  const int a = e.dol_pan[5][2], b = e.dol_pan[6][4], c = e.dol_pan[5][5], o = e.dol_pan[4][4];
  set_group(e, 1, {a, b, c}, 0.5f);
  set_group(e, 2, {o}, 0.5f);
  for (int d : {a, b, c, o}) e.dol_status[d] = 4;
  set_dol_link_at(e, b, a, 0.9f);
  set_dol_link_at(e, b, c, 0.9f);
  e.dol_value[a] = 4.0f;
  e.dol_value[c] = 6.0f;
  return e;
}

// The wedge cuts B's links to A and C; the smaller share is written, and the
// value unit at move 200 is twice that at move 0. The reading puts everything back.
TEST(OldWedgeReaders, WedgeValueGrowsWithTheMoveNumber) {
  GoEngine& e = wedge();
  const auto before = copy_engine(e);
  MoveMap t0 = {}, t200 = {};
  old_wedge_value(e, t0, 5, 4, -1, 1.0f);
  EXPECT_EQ(engine_diff(*before, e), "");
  EXPECT_GT(t0[5][4], 0);
  e.move_number = 200;
  old_wedge_value(e, t200, 5, 4, -1, 1.0f);
  EXPECT_NEAR(t200[5][4], 2 * t0[5][4], 1);
  // Black's own point (it has no friendly stone beside it) and an unsafe B give nothing.
  MoveMap t = {};
  old_wedge_value(e, t, 5, 4, 1, 1.0f);
  e.dol_status[e.dol_pan[6][4]] = 3;
  old_wedge_value(e, t, 5, 4, -1, 1.0f);
  EXPECT_EQ(t[5][4], 0);
}

// The pass adds only positive sums and marks exactly those points.
TEST(OldPointTrialValues, MarksThePointsItValues) {
  GoEngine& e = wedge();
  MoveMap map = {};
  map[1][1] = 7;
  old_point_trial_values(e, map, -1, 1.3f);
  EXPECT_GT(map[5][4], 0);
  EXPECT_EQ(e.point_mark[5][4], 4);
  EXPECT_EQ(map[1][1], 7);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (map[x][y] > 0 && !(x == 1 && y == 1)) EXPECT_EQ(e.point_mark[x][y], 4) << x << "," << y;
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// Black (10,10) and White (11,11) touch (11,10) and (10,11) at right angles;
// Black (14,14) and White (16,14) face each other across (15,14).
GoEngine& contact(int move) {
  GoEngine& e = position(R"(
      . . . . . . . . .
      . . X . . . . . .
      . . . O . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . X . O
      . . . . . . . . .
  )", at(8, 9));
  make_strength_maps(e);
  e.cur_side = 1;
  e.move_number = move;
  set_group(e, 1, {e.dol_pan[10][10]}, 0.5f);
  set_group(e, 2, {e.dol_pan[11][11]}, 0.4f);
  set_group(e, 3, {e.dol_pan[14][14]}, 0.5f);
  set_group(e, 4, {e.dol_pan[16][14]}, 0.5f);
  for (int m = 1; m <= 4; ++m) e.mal_ptr(m)->size = 5;
  return e;
}

// Only the two right-angle points are valued (a lone stone with no shape behind
// plays no trial), the facing pair is not examined, and at move 35 the pass
// works with half its weight.
TEST(OldContactPointPass, RightAngleContactsOnly) {
  GoEngine& e = contact(70);
  const auto before = copy_engine(e);
  MoveMap full = {};
  old_contact_point_pass(e, full, 2.6f);
  EXPECT_EQ(engine_diff(*before, e), "");
  EXPECT_GT(full[11][10], 0);
  EXPECT_GT(full[10][11], 0);
  int valued = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) valued += full[x][y] != 0;
  EXPECT_EQ(valued, 2);
  GoEngine& h = contact(35);
  MoveMap half = {};
  old_contact_point_pass(h, half, 2.6f);
  EXPECT_NEAR(half[11][10], full[11][10] / 2.0, 1);
  EXPECT_NEAR(half[10][11], full[10][11] / 2.0, 1);
}

// A chain of two stones plays the trial behind the contact point and values it by the link gained.
TEST(OldContactPointPass, TrialBehindATwoStoneChain) {
  GoEngine& e = contact(70);
  play_stone(e, 1, 9, 10);
  make_strength_maps(e);
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_status[d] = 4;
  set_group(e, 1, {e.dol_pan[10][10]}, 0.5f);
  e.mal_ptr(1)->size = 5;
  const auto before = copy_engine(e);
  MoveMap map = {};
  old_contact_point_value(e, 11, 10, map, 2.6f);
  EXPECT_EQ(engine_diff(*before, e), "");
  EXPECT_GT(map[11][10], 0);
  EXPECT_GT(map[12][10], 0);  // the point opposite the own stone
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// Entering the opponent's area in the centre fight: a larger map value is never
// lowered, and once no friendly chain is safe enough to back a stone no point gains.
TEST(OldTerritoryEntry, RaisesOnlyWithBackingAndNeverLowers) {
  GoEngine& e = fight();
  MoveMap map = {}, high = {};
  old_territory_entry_values(e, map, 1.0f);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) high[x][y] = 1000000;
  old_territory_entry_values(e, high, 1.0f);
  int raised = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      EXPECT_EQ(high[x][y], 1000000);
      EXPECT_GE(map[x][y], 0);
      raised += map[x][y] > 0;
    }
  EXPECT_GT(raised, 0);
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.color_of_dol[d] == 1) e.dol_ptr(d)->safety = 0.9f;
  MoveMap none = {};
  old_territory_entry_values(e, none, 1.0f);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) EXPECT_EQ(none[x][y], 0) << x << "," << y;
}

}  // namespace
}  // namespace tavik::test
