#include "tactics/search_limits.h"

#include <gtest/gtest.h>

#include "reading.h"

namespace tavik::test {
namespace {

// The width a node gets at a depth, as the search asks it for its mode.
int width_at(GoEngine& e, int mode, int depth) {
  int widths[kSlotCount] = {};
  e.deep = depth;
  if (mode == 1) set_width_mode1(e, widths);
  else if (mode == 2) set_width_mode2(e, widths);
  else set_width_mode3(e, widths);
  return widths[depth];
}

struct ScheduleCase {
  const char* name;
  int mode;
  int level;
  int max_depth;
  int widths[17];  // depths 1..16 (0 past the maximum depth)
};

void PrintTo(const ScheduleCase& k, std::ostream* os) { *os << k.name; }

const ScheduleCase kSchedules[] = {
    {"mode1_level1", 1, 1, 5, {0, 4, 3, 3, 2, 2}},
    {"mode1_level2", 1, 2, 7, {0, 4, 3, 3, 2, 2, 2, 1}},
    {"mode1_level5", 1, 5, 8, {0, 4, 3, 3, 2, 2, 2, 1, 1}},
    {"mode2_level1", 2, 1, 7, {0, 4, 4, 3, 3, 2, 2, 2}},
    {"mode2_level2", 2, 2, 10, {0, 5, 4, 3, 3, 3, 2, 2, 2, 2, 1}},
    {"mode2_level3", 2, 3, 12, {0, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 2, 1}},
    {"mode2_level4", 2, 4, 12, {0, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 2, 1}},
    {"mode2_level5", 2, 5, 12, {0, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 2, 2}},
    {"mode3_level1", 3, 1, 8, {0, 5, 4, 4, 4, 3, 3, 3, 3}},
    {"mode3_level2", 3, 2, 14, {0, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1}},
    {"mode3_level3", 3, 3, 16, {0, 6, 5, 5, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1}},
    {"mode4_level5", 4, 5, 16, {0, 6, 5, 5, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1}},
};

class SearchSchedule : public ::testing::TestWithParam<ScheduleCase> {};

// The maximum depth and the width of every depth up to it, per mode and level.
TEST_P(SearchSchedule, DepthAndWidths) {
  const ScheduleCase& k = GetParam();
  auto e = new_engine();
  e->level = k.level;
  EXPECT_EQ(search_max_depth(*e, k.mode), k.max_depth);
  for (int d = 1; d <= k.max_depth; ++d) EXPECT_EQ(width_at(*e, k.mode, d), k.widths[d]) << "depth " << d;
}

INSTANTIATE_TEST_SUITE_P(Levels, SearchSchedule, ::testing::ValuesIn(kSchedules), case_name);

struct WorthCase {
  const char* name;
  int mode;
  int level;
  int depth;
  int values[11];  // candidates 1..10 (-100 marks no candidate)
  bool ko;         // the best candidate retakes a ko
  int expected;
};

void PrintTo(const WorthCase& k, std::ostream* os) { *os << k.name; }

constexpr int N = -100;

const WorthCase kWorth[] = {
    // t = 120 / 6 = 20: the third candidate is let through on the floor of 8,
    // the fourth (3) ends the count.
    {"root_let_through", 1, 5, 1, {0, 120, 60, 9, 3, N, N, N, N, N, N}, false, 3},
    {"root_best_below_4", 1, 5, 1, {0, 3, 2, 1, N, N, N, N, N, N, N}, false, 0},
    // The same values at level 1: the floor of 20 ends the count at the third
    // candidate, and the minimum rule V3 >= 8 raises it back to 3.
    {"root_level1_minimum", 1, 1, 1, {0, 120, 60, 9, 3, N, N, N, N, N, N}, false, 3},
    {"root_minimum_four", 1, 1, 1, {0, 30, 12, 11, 10, N, N, N, N, N, N}, false, 4},
    // Mode 3 scales t = 300 / 6 = 50 by 0.6 to 30.
    {"mode3_factor", 3, 5, 5, {0, 300, 40, 31, 29, 8, N, N, N, N, N}, false, 3},
    {"mode1_no_factor", 1, 5, 5, {0, 300, 40, 31, 29, 8, N, N, N, N, N}, false, 1},
    // A ko retake as the best move: t = min(60 / 6, 400 x 0.05) = 10.
    {"ko_uses_second", 1, 5, 3, {0, 400, 60, 12, 9, N, N, N, N, N, N}, true, 3},
    {"no_ko_uses_best", 1, 5, 3, {0, 400, 60, 12, 9, N, N, N, N, N, N}, false, 2},
    // Depth 5: a candidate of 200 below t is let through at k < 3 only.
    {"depth5_big_let_through", 1, 5, 5, {0, 2000, 210, 200, N, N, N, N, N, N, N}, false, 2},
    // t = 45 x 2 / 9 x 0.8 = 8, but the floor of depth 6 is 11.
    {"depth6_floor", 2, 5, 6, {0, 45, 11, 10, N, N, N, N, N, N, N}, false, 2},
    {"depth7_let_through", 2, 5, 7, {0, 2000, 260, 12, N, N, N, N, N, N, N}, false, 2},
    {"depth9_no_let_through", 2, 5, 9, {0, 2000, 260, 12, N, N, N, N, N, N, N}, false, 1},
    {"depth11_close_pair", 3, 5, 11, {0, 250, 200, 50, N, N, N, N, N, N, N}, false, 0},
    {"depth11_clear_best", 3, 5, 11, {0, 700, 200, 50, N, N, N, N, N, N, N}, false, 1},
    {"depth11_strong_pair", 3, 5, 11, {0, 1200, 1000, 50, N, N, N, N, N, N, N}, false, 2},
    {"depth11_500_pair", 3, 5, 11, {0, 1100, 500, 50, N, N, N, N, N, N, N}, false, 1},
    {"depth11_300_third_far", 3, 5, 11, {0, 600, 300, 99, N, N, N, N, N, N, N}, false, 2},
    {"depth11_ko", 3, 5, 11, {0, 60, 51, 50, N, N, N, N, N, N, N}, true, 2},
    {"depth12_lone_best", 3, 5, 12, {0, 250, 60, N, N, N, N, N, N, N, N}, false, 1},
};

class WorthTrying : public ::testing::TestWithParam<WorthCase> {};

// How many leading candidates are worth trying, by depth, mode, level and ko.
TEST_P(WorthTrying, Count) {
  const WorthCase& k = GetParam();
  auto e = new_engine();
  e->level = k.level;
  e->deep = k.depth;
  for (int i = 1; i <= 10; ++i) {
    e->search_cand.value[i] = k.values[i];
    e->search_cand.x[i] = i;
    e->search_cand.y[i] = 5;
  }
  e->search_cand.count = 10;
  if (k.ko) {
    e->ko_point_count = 1;
    e->ko_point_x[1] = 1;
    e->ko_point_y[1] = 5;
  }
  EXPECT_EQ(count_worth_trying(*e, k.mode, 10), k.expected);
}

INSTANTIATE_TEST_SUITE_P(Nodes, WorthTrying, ::testing::ValuesIn(kWorth), case_name);

}  // namespace
}  // namespace tavik::test
