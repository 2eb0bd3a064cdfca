/*
 * Checks the candidate list helpers: sorting, picking the best empty points of a map, removing
 * repeated ids, and filling, copying and adding maps. Values and coordinates lie in parallel
 * arrays that must move together. List entries start at slot 1, with slot 0 kept apart, and row 0
 * and column 0 of a map are a border outside the playing cells.
 */
#include "choice/candidates.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tavik {
namespace {

// GoogleTest builds a new fixture for each test, so changes to the engine do not carry over.
struct CandidatesTest : ::testing::Test {
  std::unique_ptr<GoEngine> e = std::make_unique<GoEngine>();
};

TEST_F(CandidatesTest, SortsDescendingAndKeepsTiesInOrder) {
  // Slot 0 holds -5, which would sort ahead of -100 if the sort wrongly took it in.
  int v[] = {-5, 3, 9, 3, 40000, 9, -100};
  int x[] = {0, 1, 2, 3, 4, 5, 6};
  int y[] = {0, 11, 12, 13, 14, 15, 16};
  sort_candidates(*e, 6, v, x, y);
  const int want_v[] = {-5, 40000, 9, 9, 3, 3, -100};
  const int want_x[] = {0, 4, 2, 5, 1, 3, 6};
  for (int i = 0; i <= 6; ++i) {
    EXPECT_EQ(v[i], want_v[i]) << i;
    EXPECT_EQ(x[i], want_x[i]) << i;
    // Each y began as its x + 10, except in slot 0, where both are 0; slot 1 must now hold 4 and
    // 14.
    EXPECT_EQ(y[i], want_x[i] + 10 + (i == 0 ? -10 : 0)) << i;
  }
}

TEST_F(CandidatesTest, ShortListsDoNotMove) {
  int v[] = {7, 1, 5};
  int x[] = {0, 1, 2};
  int y[] = {0, 1, 2};
  // A count of 1 covers slot 1 alone, so the larger 5 in slot 2 must stay behind it.
  sort_candidates(*e, 1, v, x, y);
  EXPECT_EQ(v[1], 1);
  EXPECT_EQ(v[2], 5);
  sort_candidates(*e, 0, v, x, y);
  EXPECT_EQ(v[0], 7);
}

TEST_F(CandidatesTest, FillValueMapLeavesTheBorder) {
  MoveMap m;
  for (auto& row : m)
    for (int& c : row) c = -3;
  fill_value_map(*e, m, 0);
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) {
      const bool inside = x >= 1 && y >= 1;
      EXPECT_EQ(m[x][y], inside ? 0 : -3) << x << "," << y;
    }
}

}  // namespace
}  // namespace tavik

namespace tavik {
namespace {

// The fill puts the playing cells at -1000, too low to be taken, but leaves the border at 0. A
// scan that strayed onto the border would therefore pick those cells up.
struct TopTest : ::testing::Test {
  std::unique_ptr<GoEngine> e = std::make_unique<GoEngine>();
  MoveMap map{};
  int v[kCandidateListSlots]{}, x[kCandidateListSlots]{}, y[kCandidateListSlots]{};
  TopTest() {
    clear_engine(*e);
    fill_value_map(*e, map, -1000);
    for (int k = 0; k < kCandidateListSlots; ++k) x[k] = y[k] = 7;  // stale coordinates
  }
};

// Ties go to the point met first (lower x, then lower y); -300 is taken,
// -301 and occupied points are not; unfilled slots keep -10000 and their coordinates.
TEST_F(TopTest, BestEmptyPointsInScanOrder) {
  // Exactly four points qualify: the three of 50 and the -300. The 900 is the highest value but
  // lies under a stone.
  e->candidate_count = 4;
  map[9][2] = 50;
  map[3][8] = 50;
  map[3][4] = 50;
  map[1][1] = -300;
  map[2][2] = -301;
  map[10][10] = 900;
  e->pan[10][10] = 1;
  EXPECT_EQ(take_top_candidates(*e, map, v, x, y), 4);
  const int want[][3] = {{100000, 7, 7}, {50, 3, 4}, {50, 3, 8}, {50, 9, 2}, {-300, 1, 1}};
  for (int k = 0; k <= 4; ++k) {
    EXPECT_EQ(v[k], want[k][0]) << k;
    if (k == 0) continue;
    EXPECT_EQ(x[k], want[k][1]) << k;
    EXPECT_EQ(y[k], want[k][2]) << k;
  }
  // Two more slots than qualifying points: the result stays 4, and slots 5 and 6 show the filler
  // value.
  e->candidate_count = 6;
  float fv[kCandidateListSlots];
  EXPECT_EQ(take_top_candidates_float(*e, map, fv, x, y), 4);
  EXPECT_EQ(fv[4], -300.0f);
  EXPECT_EQ(fv[5], -10000.0f);
  EXPECT_EQ(fv[6], -10000.0f);
}

TEST_F(TopTest, NothingQualifies) {
  e->candidate_count = 18;
  EXPECT_EQ(take_top_candidates(*e, map, v, x, y), 0);
  for (int k = 1; k <= 18; ++k) {
    EXPECT_EQ(v[k], -10000);
    EXPECT_EQ(x[k], 7);
    EXPECT_EQ(y[k], 7);
  }
}

// A count beyond the list's slots fills what the list holds; a value above the
// sentinel stops at slot 1.
TEST_F(TopTest, CountAndValuesBeyondTheList) {
  // Twenty points qualify here, more than the list can take, so the limit has to come from the
  // list and not from the count.
  e->candidate_count = 40;
  for (int px = 1; px <= 19; ++px) map[px][1] = px;
  map[19][19] = 200000;
  EXPECT_EQ(take_top_candidates(*e, map, v, x, y), kCandidateListSlots - 2);
  EXPECT_EQ(v[0], 100000);
  EXPECT_EQ(v[1], 200000);
  EXPECT_EQ(v[2], 19);
  // From slot 2 on, slot k holds 21 - k, so the 3 stands in slot 18 of an array of 20.
  EXPECT_EQ(v[kCandidateListSlots - 2], 3);
}

TEST(CandidateLists, FloatSortsAreStable) {
  auto e = std::make_unique<GoEngine>();
  float v[] = {0, 5, 7, 5, 30001};
  int x[] = {0, 1, 2, 3, 4};
  int y[] = {0, 1, 2, 3, 4};
  sort_candidates_float(*e, 4, v, x, y);
  EXPECT_EQ((std::vector<int>(x + 1, x + 5)), (std::vector<int>{4, 2, 1, 3}));
  // This sorts the result of the descending sort, in which 1 already stands before 3, so the tie
  // must keep that order again.
  sort_candidates_float_asc(*e, 4, v, x, y);
  EXPECT_EQ((std::vector<int>(x + 1, x + 5)), (std::vector<int>{1, 3, 2, 4}));
  EXPECT_EQ((std::vector<float>(v + 1, v + 5)), (std::vector<float>{5, 5, 7, 30001}));
}

TEST(CandidateLists, DedupeKeepsFirstOccurrences) {
  auto e = std::make_unique<GoEngine>();
  // Slot 0 is the number of ids that follow; it drops from 5 to 3 as the repeated 3s go.
  int list[] = {5, 3, 4, 3, 3, 5};
  dedupe_id_list(*e, list);
  EXPECT_EQ((std::vector<int>(list, list + 4)), (std::vector<int>{3, 3, 4, 5}));
  // A negative count comes back as 0.
  int empty[] = {-1, 9};
  dedupe_id_list(*e, empty);
  EXPECT_EQ(empty[0], 0);
}

TEST(CandidateLists, CopyAndAddTouchOnlyThePlayingCells) {
  auto e = std::make_unique<GoEngine>();
  MoveMap a, b;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) {
      // The border of a is marked with -1 and each cell of b differs, so a stray write or swapped
      // indexes would show: (1,2) holds 22 and (2,1) holds 41, doubled by the copy and the add.
      a[i][j] = -1;
      b[i][j] = i * 20 + j;
    }
  copy_value_map(*e, a, b);
  add_value_map(*e, a, b);
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) EXPECT_EQ(a[i][j], i && j ? 2 * b[i][j] : -1) << i << "," << j;
}

}  // namespace
}  // namespace tavik
