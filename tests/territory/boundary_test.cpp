#include "territory/boundary.h"

#include <gtest/gtest.h>

#include "groups/mal_build.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

struct RunCase {
  const char* name;
  int stone_y;   // black stone on column 10
  int from, to;  // influence 0.9 on (10, from..to)
  int near4_y;   // a point of column 10 with two strong neighbours (0: none)
  int closer_y;  // a second black stone on column 10 (0: none)
  std::vector<float> marks;  // expected marks on (10, from..to)
};

class RunTest : public ::testing::TestWithParam<RunCase> {};

// Runs closed by a stone or the edge get full marks, runs that end in weak
// influence or run past five points get half marks.
TEST_P(RunTest, ColumnRuns) {
  const RunCase& c = GetParam();
  for (int k : {1, -1}) {
    auto e = new_engine();
    place(*e, k == 1 ? "X" : "O", at(10, c.stone_y));
    if (c.closer_y) place(*e, k == 1 ? "X" : "O", at(10, c.closer_y));
    for (int y = c.from; y <= c.to; ++y) e->force_map[10][y] = 0.9f * k;
    if (c.near4_y) e->near4_map[10][c.near4_y] = 2;
    FloatMap map{};
    make_boundary_map(*e, map);
    for (int y = c.from; y <= c.to; ++y) EXPECT_EQ(map[10][y], k * c.marks[y - c.from]) << "y " << y << " colour " << k;
    EXPECT_EQ(map[11][c.from], 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boundary, RunTest,
    ::testing::Values(RunCase{"ClosedByAStone", 5, 6, 9, 0, 10, {1, 1, 1, 1}},
                      RunCase{"EndsInWeakInfluence", 5, 6, 8, 0, 0, {0.5f, 0.5f, 0.5f}},
                      RunCase{"SixPointsWithoutClosure", 5, 6, 12, 0, 0, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0}},
                      RunCase{"ReachesTheEdge", 15, 16, 19, 0, 0, {1, 1, 1, 1}},
                      RunCase{"CrowdedStartOpensNoRun", 5, 6, 9, 7, 0, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Support 0.65 erases nothing; above it the 3x3 square and the line points two
// away are cleared and the points three and four away and the diagonal blocks halved.
TEST(Boundary, EraseAroundASupportedStone) {
  auto e = new_engine();
  FloatMap map;
  auto reset = [&] {
    for (auto& col : map)
      for (float& m : col) m = -1.0f;
  };
  reset();
  erase_boundary_marks(*e, map, 10, 10, 1, 0.65f);
  EXPECT_EQ(map[10][10], -1.0f);
  erase_boundary_marks(*e, map, 10, 10, 1, 0.66f);
  EXPECT_EQ(map[11][11], 0.0f);
  EXPECT_EQ(map[9][8], 0.0f);
  EXPECT_EQ(map[12][10], 0.0f);
  EXPECT_EQ(map[7][10], -0.5f);
  EXPECT_EQ(map[10][14], -0.5f);
  EXPECT_EQ(map[13][12], -0.5f);
  EXPECT_EQ(map[13][13], -0.5f);
  EXPECT_EQ(map[10][15], -1.0f);
  EXPECT_EQ(map[14][14], -1.0f);
  FloatMap black{};
  black[11][10] = 1.0f;
  erase_boundary_marks(*e, black, 10, 10, 1, 1.0f);
  EXPECT_EQ(black[11][10], 1.0f);  // own marks stay
  // A first-line stone clears its square, border cells included, and skips the line toward the edge.
  reset();
  erase_boundary_marks(*e, map, 1, 10, 1, 1.0f);
  EXPECT_EQ(map[0][10], 0.0f);
  EXPECT_EQ(map[3][10], 0.0f);
  soften_boundary_marks(*e, map, 15, 15, 1, 1.0f);
  EXPECT_FLOAT_EQ(map[15][15], -0.48f);
  EXPECT_FLOAT_EQ(map[15][18], -0.485f);
}

TEST(Boundary, SupportByGroupSafety) {
  auto e = new_position("X . . O", at(10, 10));
  rebuild_mals(*e);
  const int b = chain_at(*e, 10, 10);
  MalRecord* r = e->mal_ptr(e->mal_dol[b]);
  const std::pair<float, float> cases[] = {{0.25f, 0.5f}, {0.15f, 0.0f}, {0.4f, 1.0f}};
  for (auto [saf, want] : cases) {
    r->saf = saf;
    EXPECT_NEAR(support_max(*e, b, 1.0f, 0.0f), want, 1e-6) << saf;
  }
  EXPECT_EQ(support_max(*e, b, 1.0f, 0.7f), 1.0f);
  r->saf = 0.8f;
  e->real_dolnumber = e->dolnumber;
  auto before = copy_engine(*e);
  EXPECT_EQ(trial_stone_support(*e, 11, 10, 1), 1.0f);  // joins the safe chain
  EXPECT_EQ(trial_stone_support(*e, 10, 15, 1), 0.0f);  // links to nothing
  EXPECT_EQ(trial_stone_support(*e, 13, 10, 1), 0.0f);  // occupied
  // The trial re-force leaves -0 where the negated force was 0: the same value.
  EXPECT_EQ(engine_diff(*before, *e, DiffOptions{false, {"found_list", "found_count", "point_list", "force_map_neg"}}),
            "");
  EXPECT_EQ(stone_support(*e, 10, 10, 1), 1.0f);
}

}  // namespace
}  // namespace tavik::test
