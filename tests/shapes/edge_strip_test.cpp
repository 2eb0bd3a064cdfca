// The edge-strip evaluator: the written rows of its rating, the stage factor
// and compression, the value functions, one board fixture per block of stone
// distances, and the think reaching the evaluator.
#include "shapes/edge_strip.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "choice/think.h"
#include "shapes/edge_strip_rows.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik {
namespace {

// ---- the written rows ----

TEST(EdgeStripRows, EveryBlockHoldsItsRowsInTheWrittenOrder) {
  const std::vector<std::pair<std::pair<int, int>, int>> blocks = {
      {{6, 6}, 3}, {{6, 5}, 5}, {{5, 5}, 13}, {{5, 4}, 4}, {{4, 4}, 5},
      {{4, 3}, 4}, {{3, 3}, 3}, {{3, 2}, 4},  {{2, 2}, 4}};
  int k = 0;
  for (const auto& [pair, count] : blocks)
    for (int row = 1; row <= count; ++row, ++k) {
      ASSERT_LT(k, kEdgeStripRowCount);
      const EdgeStripRow& r = kEdgeStripRows[k];
      EXPECT_EQ(r.d_up, pair.first);
      EXPECT_EQ(r.d_down, pair.second);
      EXPECT_EQ(r.row, row);
    }
  EXPECT_EQ(k, kEdgeStripRowCount) << "45 rows in nine blocks";
}

TEST(EdgeStripRows, TheRowsMeetTheFiguresOfTheRating) {
  int short_of_up_stone = 0;
  int rating_rows = 0;
  for (const EdgeStripRow& r : kEdgeStripRows) {
    SCOPED_TRACE(testing::Message() << "block (" << r.d_up << ", " << r.d_down << ") row " << r.row);
    // The up distance equals the down distance or is one more.
    EXPECT_TRUE(r.d_up == r.d_down || r.d_up == r.d_down + 1);
    if (r.p == 0) {
      EXPECT_EQ(r.cell_count, 0) << "a row that rates nothing writes nothing";
      continue;
    }
    ++rating_rows;
    EXPECT_EQ(r.p + r.q, r.d_up + r.d_down);
    if (r.p2 != 0) EXPECT_EQ(r.p2 + r.q2, r.d_up + r.d_down);
    EXPECT_GE(r.base, 1400);
    EXPECT_LE(r.base, 1600);
    EXPECT_EQ(r.balance_base, (r.d_up == 5 && (r.d_down == 5 || r.d_down == 4)) ? 1 : 0);
    EXPECT_EQ(r.cell_count == 0, r.target_table == 1);
    for (int j = 0; j < r.cell_count; ++j) {
      EXPECT_GE(r.cells[j].row, 6);
      EXPECT_LE(r.cells[j].row, 14);
      if (r.cells[j].line != 0) {
        EXPECT_GE(r.cells[j].line, 2);
        EXPECT_LE(r.cells[j].line, 5);
      }
    }
    if (r.cell_count > 0 && r.cells[0].row == 10 + r.d_up - r.p) ++short_of_up_stone;
  }
  EXPECT_EQ(rating_rows, 42) << "three rows rate nothing";
  EXPECT_GT(short_of_up_stone, rating_rows / 2) << "most rows rate the point p rows short of the up stone";
  // The target table: four cases tried in order, on rows 6 to 10.
  const char ids[] = {'a', 'b', 'c', 'd'};
  for (int k = 0; k < kEdgeStripTargetCount; ++k) {
    const EdgeStripTarget& t = kEdgeStripTargets[k];
    EXPECT_EQ(t.id, ids[k]);
    EXPECT_EQ(t.n_up_32 + t.n_down_32 >= 4, true);
    EXPECT_EQ(t.n_up_22, 2);
    EXPECT_EQ(t.n_down_22, 2);
    for (int j = 0; j < t.cell_count; ++j) {
      EXPECT_GE(t.cells[j].row, 6);
      EXPECT_LE(t.cells[j].row, 10);
      EXPECT_GE(t.cells[j].line, 2);
      EXPECT_LE(t.cells[j].line, 5);
    }
  }
  EXPECT_EQ(kEdgeStripTargets[2].cell_count, 3) << "case c writes each of three cells that applies";
}

// ---- stage factor and compression ----

TEST(EdgeStripFinish, TheStageFactorRisesInPiecesThatMeet) {
  EXPECT_FLOAT_EQ(edge_strip_stage_factor(0), 0.65f);
  EXPECT_FLOAT_EQ(edge_strip_stage_factor(10), 0.7f);
  for (int n : {20, 40, 140}) {
    const float below = edge_strip_stage_factor(n - 1);
    const float at = edge_strip_stage_factor(n);
    EXPECT_GT(at, below);
    EXPECT_LT(at - below, 0.0076f) << "no jump at move " << n;
  }
  EXPECT_FLOAT_EQ(edge_strip_stage_factor(20), 0.75f);
  EXPECT_FLOAT_EQ(edge_strip_stage_factor(40), 0.9f);
  EXPECT_FLOAT_EQ(edge_strip_stage_factor(200), 1.0f);
}

TEST(EdgeStripFinish, LargeValuesAreCompressed) {
  struct Case {
    int v;
    int after;
  };
  const Case cases[] = {{2999, 2999}, {3000, 3000}, {3500, 3300}, {5000, 4200}, {5001, 4200}, {6000, 4550}};
  for (const Case& c : cases) EXPECT_EQ(compress_edge_strip_value(c.v), c.after) << c.v;
  // A window value of 1000 at move 10 reaches the map as 700 (0.7 in floats
  // is just below, the product rounds back to 700).
  EXPECT_EQ(static_cast<int>(1000 * edge_strip_stage_factor(10)), 700);
  EXPECT_EQ(static_cast<int>(1000 * edge_strip_stage_factor(200)), 1000);
}

// ---- the value functions ----

class EdgeStripValues : public testing::Test {
 protected:
  static void SetUpTestSuite() { e_ = test::new_engine().release(); }
  static void TearDownTestSuite() { delete e_; }
  // Group m with the given stones, safety, sizes and attack value.
  static void group(int m, int stones, float saf, float size = 10, float attack = 1) {
    e_->mal_stones[m] = stones;
    MalRecord* r = e_->mal_ptr(m);
    r->saf = saf;
    r->size = r->size_weight = size;
    r->attack = attack;
    r->edge_single = 0;
  }
  static GoEngine* e_;
};
GoEngine* EdgeStripValues::e_ = nullptr;

TEST_F(EdgeStripValues, RelativeSafetyAgainstAWeakGroupIsRaised) {
  group(1, 3, 0.6f);
  group(2, 3, 0.3f);
  EXPECT_FLOAT_EQ(relative_group_safety(*e_, 1, 0), 0.6f);
  EXPECT_FLOAT_EQ(relative_group_safety(*e_, 0, 2), 0.0f);
  EXPECT_NEAR(relative_group_safety(*e_, 1, 2), 0.652f, 1e-6f) << "0.42 raised by 2 x 0.2 x 0.58";
  group(2, 3, 0.7f);
  EXPECT_NEAR(relative_group_safety(*e_, 1, 2), 0.3f, 1e-6f) << "0.42 / 1.4, not raised";
}

TEST_F(EdgeStripValues, TheSafetyFloorGrowsWithTheDistance) {
  const std::pair<int, float> floors[] = {{2, 0.1f}, {3, 0.15f}, {4, 0.25f}, {5, 0.35f},
                                          {6, 0.4f}, {7, 0.5f},  {9, 0.5f}};
  for (const auto& [d, v] : floors) EXPECT_FLOAT_EQ(distance_safety_floor(*e_, d, 0.1f), v) << d;
  EXPECT_FLOAT_EQ(distance_safety_floor(*e_, 9, 0.8f), 0.8f);
}

TEST_F(EdgeStripValues, AStrongEnemyGroupCostsTheSideValueCloseBy) {
  group(3, 2, 0.9f);
  EXPECT_NEAR(edge_side_value(*e_, 2, 4, 0, 3, 0, 0), -100.0f, 0.01f);
  EXPECT_NEAR(edge_side_value(*e_, 3, 4, 0, 3, 0, 0), -50.0f, 0.01f);
  EXPECT_FLOAT_EQ(edge_side_value(*e_, 4, 4, 0, 3, 0, 0), 0.0f);
  group(4, 3, 0.3f);
  EXPECT_FLOAT_EQ(edge_side_value(*e_, 1, 4, 4, 3, 0, 0), 0.0f) << "next to the stone nothing counts";
  // Far from the stone only the own part stays: 0.5 x curve 33 (0.3) x size 10 x 100 at p = 6.
  EXPECT_NEAR(edge_side_value(*e_, 6, 4, 4, 3, 0, 0), 500.0f, 0.01f);
  EXPECT_NEAR(edge_side_value(*e_, 7, 4, 4, 3, 0, 0), 300.0f, 0.01f);
}

// An enemy group of safety 0.5 at p = 2, q = 4 (curve 34 gives 0.55), size 10:
// a single stone is worth more with no enemy group beyond the gap, less with
// one; a group of three stones counts 0.6 of its value.
TEST_F(EdgeStripValues, TheEnemyPartWeighsALoneStoneByTheOtherSide) {
  struct Case {
    int stones;
    int d;  // the enemy group on the other side
    float value;
  };
  const Case cases[] = {{1, 0, 595.0f}, {1, 5, 302.5f}, {3, 0, 330.0f}, {5, 0, 275.0f}};
  for (const Case& c : cases) {
    group(5, c.stones, 0.5f);
    EXPECT_NEAR(edge_side_value(*e_, 2, 4, 0, 5, 0, c.d), c.value, 0.01f) << c.stones << " stones, d " << c.d;
  }
  group(5, 1, 0.5f);
  e_->mal_ptr(5)->edge_single = 1;
  EXPECT_NEAR(edge_side_value(*e_, 2, 4, 0, 5, 0, 0), 700.0f, 0.05f)
      << "a lone side stone is weighed at 0.9 of its safety (curve 34 at 0.45 gives 0.7), without a sign";
}

TEST_F(EdgeStripValues, TheFrameworkBonusIsHalvedOnceThePairValueExceedsIt) {
  // Framework 750 x 0.75 beyond the up stone two rows away.
  EXPECT_FLOAT_EQ(edge_framework_bonus(*e_, 500, 1.0f, 0, 0, 2, 2, 0, 0, 1, 1000), 1000.0f);
  EXPECT_FLOAT_EQ(edge_framework_bonus(*e_, 2000, 1.0f, 2, 0, 2, 2, 0, 0, 1, 1000), 1281.25f);
  EXPECT_FLOAT_EQ(edge_framework_bonus(*e_, 100, 1.0f, 2, 0, 2, 2, 0, 0, 1, 1000), 1512.5f);
  EXPECT_FLOAT_EQ(edge_framework_bonus(*e_, 100, 1.0f, 2, 0, 2, 2, 0.5f, 0, 1, 1000), 1315.625f)
      << "an own-leaning side counts 0.65";
  // Mode 2 counts a side only when both lean the own way, less where the other side is framed too.
  EXPECT_FLOAT_EQ(edge_framework_bonus(*e_, 0, 1.0f, 2, 1, 2, 3, 0.5f, 0.5f, 2, 0), 333.75f);
  EXPECT_FLOAT_EQ(edge_framework_bonus(*e_, 0, 1.0f, 2, 1, 2, 3, 0.5f, -0.5f, 2, 0), 0.0f);
}

// ---- the rating on the board ----

struct Stone {
  int x;
  int y;
  int colour;
  float saf;  // the group's safety; below 0: the stone has no group
};
struct Force {
  int x;
  int y;
  float v;
};

// A position along the edge y = 1, black to move at move 100; the balance of
// a side is set through the force sums at line 3 of row q (1.3 x the sum).
class EdgeStripBoard : public testing::Test {
 protected:
  static void SetUpTestSuite() { e_ = test::new_engine().release(); }
  static void TearDownTestSuite() { delete e_; }

  static GoEngine& setup(const std::vector<Stone>& stones, float bal_up, int q_up, float bal_down, int q_down,
                         const std::vector<Force>& force = {}) {
    GoEngine& e = *e_;
    clear_engine(e);
    e.level = 1;
    e.cur_side = -1;
    int m = 0;
    for (const Stone& s : stones) test::play_stone(e, s.colour, s.x, s.y);
    for (const Stone& s : stones)
      if (s.saf >= 0) test::set_group(e, ++m, {test::chain_at(e, s.x, s.y)}, s.saf);
    e.cur_side = 1;
    e.move_number = 100;
    make_strength_maps(e);
    balance(e, q_up, bal_up);
    balance(e, q_down, bal_down);
    for (const Force& f : force) e.force_map[f.x][f.y] = f.v;
    return e;
  }
  static void balance(GoEngine& e, int q, float bal) {
    if (bal > 0) e.black_force_sum[q][3] = bal / 1.3f;
    if (bal < 0) e.white_force_sum[q][3] = bal / 1.3f;
  }
  // Rates the placement and lists the cells written, with their values.
  static std::vector<std::pair<std::pair<int, int>, int>> rate(GoEngine& e, int pass = 1, int s = 0) {
    StrengthPlanes sp;
    build_strength_planes(e, 1, kStrengthW1, sp);
    EdgeStripWindow w = {};
    fill_edge_strip(e, sp, pass, 0, s, w);
    rate_local_shape(e, w, 1.0f);
    std::vector<std::pair<std::pair<int, int>, int>> out;
    for (int row = 0; row <= 20; ++row)
      for (int line = 1; line <= 7; ++line)
        if (w.pan[strip_cell(row, line)] != -100 && w.value[strip_cell(row, line)] != 0)
          out.push_back({{row, line}, w.value[strip_cell(row, line)]});
    return out;
  }
  static GoEngine* e_;
};
GoEngine* EdgeStripBoard::e_ = nullptr;

constexpr int B = 1;
constexpr int W = -1;
constexpr float kNone = -1.0f;

TEST_F(EdgeStripBoard, EachBlockRatesTheCellOfItsRow) {
  struct Case {
    const char* what;
    std::vector<Stone> stones;
    float bal_up;
    int q_up;
    float bal_down;
    int q_down;
    std::vector<Force> force;
    int row;    // the one cell written (0: none)
    int line;
    int value;  // its value, -1 unchecked
  };
  const Case cases[] = {
      {"(6, 6) leaning up: p, q = 7, 5", {{16, 3, W, kNone}, {4, 3, W, kNone}}, 0.9f, 15, 0, 5, {}, 9, 3, 4387},
      {"(6, 6) even: the middle", {{16, 3, W, kNone}, {4, 3, W, kNone}}, 0, 15, 0, 5, {}, 10, 3, -1},
      {"(6, 6) leaning down: p, q = 5, 7", {{16, 3, W, kNone}, {4, 3, W, kNone}}, 0, 15, 0.9f, 5, {}, 11, 3, -1},
      {"7 up and 6 down: no block", {{17, 3, W, kNone}, {4, 3, W, kNone}}, 0, 16, 0, 5, {}, 0, 0, -1},
      {"5 up and 6 down: nothing this way", {{15, 3, B, 0.8f}, {4, 3, B, 0.8f}}, 0, 14, 0, 5, {}, 0, 0, -1},
      {"a strong stone beside the centre point", {{16, 3, W, kNone}, {4, 3, W, kNone}, {11, 4, B, kNone}},
       0, 15, 0, 5, {}, 0, 0, -1},
      {"(6, 5) weak lone enemy stone down: (7, 3)", {{16, 3, B, 0.8f}, {5, 3, W, 0.3f}}, 0, 15, 0, 6, {}, 7, 3, -1},
      {"(6, 5) weak own lone stone down: (8, 3)", {{16, 3, W, 0.8f}, {5, 3, B, 0.4f}}, 0, 15, 0, 6, {}, 8, 3, -1},
      {"(6, 5) the same leaning up: (9, 4)", {{16, 3, W, 0.8f}, {5, 3, B, 0.4f}}, 0.95f, 15, 0, 6, {}, 9, 4, -1},
      {"(6, 5) weak lone enemy stone up: (14, 3)", {{16, 3, W, 0.5f}, {5, 3, B, 0.9f}}, 0, 15, 0, 6, {}, 14, 3, -1},
      {"(6, 5) settled lone enemy stone up: (13, 3)", {{16, 3, W, 0.62f}, {5, 3, B, 0.9f}}, 0, 15, 0, 6, {}, 13, 3,
       -1},
      {"(5, 5) weak lone enemy stone down: (7, 3)", {{15, 3, B, 0.8f}, {5, 3, W, 0.3f}}, 0, 14, 0, 6, {}, 7, 3, -1},
      {"(5, 5) weak own group down: (9, 3)", {{15, 3, W, kNone}, {5, 3, B, 0.3f}}, 0, 14, 0, 6, {}, 9, 3, -1},
      {"(5, 5) middle: the framework value twice", {{15, 4, W, kNone}, {5, 4, W, kNone}}, 0, 14, 0, 6,
       {{17, 2, 0.7f}, {15, 3, 0.2f}}, 10, 3, 2640},
      {"(5, 4) both leaning own way: row 11, line 4", {{15, 3, W, kNone}, {6, 3, W, kNone}}, 0.5f, 14, 0.5f, 7,
       {}, 11, 4, -1},
      {"(4, 4) weak lone enemy stone down: (8, 3)", {{14, 3, W, kNone}, {6, 3, W, 0.3f}}, 0, 13, 0, 7, {}, 8, 3, -1},
      {"(5, 4) weak lone enemy stone down: (8, 3)", {{15, 3, W, kNone}, {6, 3, W, 0.3f}}, 0, 14, 0, 7, {}, 8, 3, -1},
      {"(5, 4) nearly dead enemy stone down: row 9", {{15, 3, W, kNone}, {6, 3, W, 0.1f}}, 0, 14, 0, 7, {}, 9, 3, -1},
      {"(4, 4) weak lone enemy stone up: (12, 3)", {{14, 3, W, 0.3f}, {6, 3, W, kNone}}, 0, 13, 0, 7, {}, 12, 3, -1},
      {"(4, 3) both leaning own way: the middle", {{14, 3, W, kNone}, {7, 3, W, kNone}}, 0.3f, 13, 0.2f, 8, {}, 10, 3,
       -1},
      {"(4, 3) both leaning against: row 9", {{14, 3, W, kNone}, {7, 3, W, kNone}}, -0.5f, 13, -0.3f, 8, {}, 9, 3, -1},
      {"(3, 3) leaning up: row 9", {{13, 3, W, kNone}, {7, 3, W, kNone}}, 0.7f, 12, 0, 8, {}, 9, 3, -1},
      {"(2, 2) even: the middle", {{12, 3, W, kNone}, {8, 3, W, kNone}}, 0, 11, 0, 9, {}, 10, 3, -1},
      {"(4, 3) up against, down for: nothing", {{14, 3, W, kNone}, {7, 3, W, kNone}}, -0.5f, 13, 0.5f, 8, {}, 0, 0,
       -1},
      {"(4, 3) leaning up: p, q = 5, 2", {{14, 3, W, kNone}, {7, 3, W, kNone}}, 0.9f, 13, -0.1f, 8, {}, 9, 3, -1},
      {"(3, 3) even: the middle", {{13, 3, W, kNone}, {7, 3, W, kNone}}, 0, 12, 0, 8, {}, 10, 3, -1},
      {"(3, 2) up for, down against", {{13, 3, W, kNone}, {8, 3, W, kNone}}, 0.2f, 12, -0.2f, 9, {}, 10, 3, -1},
      {"(3, 2) both for: target case d", {{13, 3, W, kNone}, {8, 3, W, kNone}}, 0.5f, 12, 0.3f, 9, {}, 10, 4, -1},
      {"(3, 2) both for, own lone stone down: case a",
       {{13, 3, W, kNone}, {8, 3, B, 0.5f}}, 0.5f, 12, 0.3f, 9, {{6, 2, -0.2f}}, 6, 2, -1},
      {"(2, 2) both against, strong enemy on line 5: only the framework",
       {{12, 4, W, kNone}, {8, 3, W, kNone}, {9, 5, W, kNone}, {11, 5, W, kNone}}, -0.5f, 11, -0.3f, 9,
       {{14, 2, 0.7f}, {12, 3, 0.2f}}, 10, 3, 562},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GoEngine& e = setup(c.stones, c.bal_up, c.q_up, c.bal_down, c.q_down, c.force);
    const auto written = rate(e);
    if (c.row == 0) {
      EXPECT_TRUE(written.empty()) << test::board_text(e);
      continue;
    }
    ASSERT_EQ(written.size(), 1u) << test::board_text(e);
    EXPECT_EQ(written[0].first, std::make_pair(c.row, c.line));
    EXPECT_GT(written[0].second, 0);
    if (c.value >= 0) EXPECT_EQ(written[0].second, c.value);
  }
}

// The scans find the stone four rows away, the enemy group beside it, the
// framework beyond it (one code lower where that framework point lies on the
// edge line x = 1 or 19) and the balance before it.
TEST_F(EdgeStripBoard, TheScansMeasureTheStoneAndTheFrameworkBeyond) {
  struct Case {
    int stone_x;
    int s;      // placement offset: row r shows x = r + s
    int dir;    // +1 up, -1 down
    int code;
  };
  const Case cases[] = {{16, 2, 1, 2}, {17, 3, 1, 1}, {4, -2, -1, 2}, {3, -3, -1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stone at x " << c.stone_x);
    const int q = c.stone_x - c.dir;  // the point before the stone
    GoEngine& e = setup({{c.stone_x, 4, W, 0.4f}}, 0.65f, q, 0, 1,
                        {{c.stone_x + 2 * c.dir, 2, 0.7f}, {c.stone_x, 3, 0.2f}});
    StrengthPlanes sp;
    build_strength_planes(e, 1, kStrengthW1, sp);
    EdgeStripWindow w = {};
    fill_edge_strip(e, sp, 1, 0, c.s, w);
    int d = -1, own = 0, enemy = 0, code = 0;
    float bal = 0;
    if (c.dir == 1)
      scan_edge_up(e, 10, w, &d, &own, &enemy, &code, &bal);
    else
      scan_edge_down(e, 10, w, &d, &own, &enemy, &code, &bal);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(own, 0);
    EXPECT_EQ(enemy, 1);
    EXPECT_EQ(code, c.code);
    EXPECT_NEAR(bal, 0.65f, 1e-5f);
  }
}

// Five rows up and six down: the reversed placement along the same edge sees
// six up and five down and rates the middle of block (6, 5).
TEST_F(EdgeStripBoard, TheReversedPlacementRatesTheMirroredPair) {
  GoEngine& e = setup({{15, 3, B, 0.8f}, {4, 3, B, 0.8f}}, 0, 14, 0, 5);
  EXPECT_TRUE(rate(e, 1, 0).empty());
  const auto written = rate(e, 2, 19);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].first, std::make_pair(10, 3)) << "row 10 shows the point (10, 3)";
  // The evaluator keeps that rating for the point, scaled at move 100 by 0.96.
  MoveMap map = {};
  map[10][10] = 77;
  add_local_shape_values(e, map, 1.0f);
  EXPECT_EQ(map[10][3], compress_edge_strip_value(static_cast<int>(written[0].second * 0.96f)))
      << test::map_text(map);
  EXPECT_EQ(map[10][10], 77);
  // The weight changes nothing; a larger value stays; the engine is left as it was.
  const auto before = test::copy_engine(e);
  MoveMap plain = {}, weighted = {};
  add_local_shape_values(e, plain, 1.0f);
  weighted[10][3] = 9999;
  add_local_shape_values(e, weighted, 0.1f);
  EXPECT_EQ(test::engine_diff(*before, e), "");
  EXPECT_EQ(weighted[10][3], 9999);
  weighted[10][3] = plain[10][3];
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) ASSERT_EQ(weighted[x][y], plain[x][y]) << x << "," << y;
}

// A point no window rated keeps its value, a negative one too.
TEST_F(EdgeStripBoard, AnEmptyEdgeLeavesTheMapAsItIs) {
  GoEngine& e = setup({{10, 10, B, kNone}}, 0, 1, 0, 1);
  MoveMap map = {};
  map[4][3] = -20;
  add_local_shape_values(e, map, 1.0f);
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) ASSERT_EQ(map[x][y], x == 4 && y == 3 ? -20 : 0) << test::map_text(map);
}

// The think raises its merged map and its end map to the edge-strip values.
TEST(EdgeStripThink, TheThinkRaisesItsMapsToTheEdgeStripValues) {
  auto e = test::new_position(R"(
    . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . .
    . . . O . . . . . . . . . . . O . . .
  )", test::at(1, 1));
  e->cur_side = 1;
  e->level = 1;
  e->move_number = 60;
  for (int d = 1; d <= e->dolnumber; ++d) e->dol_status[d] = 4;
  auto c = std::make_unique<CandidateMaps>();
  *c = {};
  think_with(*e, *c);
  MoveMap strip = {};
  add_local_shape_values(*e, strip, 1.0f);
  int best = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      EXPECT_GE(c->end[x][y], strip[x][y]) << x << "," << y;
      best = std::max(best, strip[x][y]);
    }
  EXPECT_GT(best, 0) << "the two stones on the third line frame a rated gap";
}

}  // namespace
}  // namespace tavik
