// The end map driver: its ramps, its stages and filters through fake
// producers, and the think reading the real end map.
#include "endgame/end_map.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "choice/think.h"
#include "endgame/edge_fixture.h"
#include "support/diagram.h"
#include "tactics/status.h"

namespace tavik::test {
namespace {

// What the fake producers write: one list of (x, y, value) per stage.
struct Plant {
  int x, y, v;
};
struct FakeStages {
  std::vector<Plant> end;       // first stage, into the end map
  std::vector<Plant> side;      // first stage, into the side map
  std::vector<Plant> boundary;  // the boundary map
  std::vector<Plant> second;    // second stage
  std::vector<Plant> third;     // third stage
  float weights[14] = {};       // the weight each edge producer received
};
FakeStages* g_fake = nullptr;

void plant(MoveMap map, const std::vector<Plant>& list) {
  for (const Plant& p : list) map[p.x][p.y] = p.v;
}

template <int I>
void fake_edge(GoEngine&, MoveMap map, float w) {
  g_fake->weights[I] = w;
  if (I == 0) plant(map, g_fake->side);
  if (I == 2) plant(map, g_fake->end);
}
void fake_border(GoEngine&, MoveMap map, float) { plant(map, g_fake->boundary); }
void fake_second(GoEngine&, MoveMap map, float) { plant(map, g_fake->second); }
void fake_nothing(GoEngine&, MoveMap, float) {}
void fake_cut(GoEngine&, MoveMap) {}
void fake_third(GoEngine&, MoveMap map, float) { plant(map, g_fake->third); }
void fake_shapes(GoEngine&, int, MoveMap) {}

// The driver's table with fake producers: producer 1 writes the side plants, producer 3 the end plants.
EndProducers fake_table() {
  EndProducers t = kEndProducers;
  void (*edges[14])(GoEngine&, MoveMap, float) = {
      fake_edge<0>, fake_edge<1>, fake_edge<2>,  fake_edge<3>,  fake_edge<4>,  fake_edge<5>,  fake_edge<6>,
      fake_edge<7>, fake_edge<8>, fake_edge<9>, fake_edge<10>, fake_edge<11>, fake_edge<12>, fake_edge<13>};
  for (int i = 0; i < 14; ++i) t.edge[i].run = edges[i];
  t.border = fake_border;
  t.second[0] = fake_second;
  t.second[1] = t.second[2] = fake_nothing;
  t.cut = fake_cut;
  t.third[0] = fake_third;
  t.third[1] = t.third[2] = fake_nothing;
  t.shapes = fake_shapes;
  return t;
}

// Runs the driver on e with the fake stages; returns the end map.
std::unique_ptr<CandidateMaps> run_fake(GoEngine& e, FakeStages& stages) {
  g_fake = &stages;
  auto maps = std::make_unique<CandidateMaps>();
  std::memset(maps.get(), 0, sizeof *maps);
  fill_end_map_with(e, maps->end, fake_table());
  g_fake = nullptr;
  return maps;
}

TEST(EndMapDriver, RampsRiseWithTheMoveNumberAndStayAfter) {
  auto e = new_engine();
  struct Case {
    int n;
    float r70, r120;
  };
  const float r120_at_70 = static_cast<float>((0.2 + 70 / 150.0) * 1.1);
  for (const Case& c : {Case{0, 0.33f, 0.22f}, Case{70, 1.1f, r120_at_70}, Case{120, 1.1f, 1.1f},
                        Case{200, 1.1f, 1.1f}}) {
    e->move_number = c.n;
    EXPECT_FLOAT_EQ(end_ramp_70(*e), c.r70) << c.n;
    EXPECT_FLOAT_EQ(end_ramp_120(*e), c.r120) << c.n;
  }
  // The producers receive their ramp, its product with the factor rounded to a float.
  e->move_number = 0;
  FakeStages stages;
  run_fake(*e, stages);
  EXPECT_FLOAT_EQ(stages.weights[0], 0.22f);
  EXPECT_FLOAT_EQ(stages.weights[2], static_cast<float>(0.22f * 1.1));
  EXPECT_FLOAT_EQ(stages.weights[6], 0.33f);
  EXPECT_FLOAT_EQ(stages.weights[8], static_cast<float>(0.33f * 0.85));
  EXPECT_FLOAT_EQ(stages.weights[11], static_cast<float>(0.33f * 1.1));
  EXPECT_FLOAT_EQ(stages.weights[13], 0.22f);
}

// Edge points, where end-point scaling leaves values as they are.
TEST(EndMapDriver, SmallEndValuesAreClearedAndBoundaryValuesReplace) {
  auto e = new_engine();
  FakeStages stages;
  stages.end = {{1, 5, 30}, {1, 6, 31}, {1, 7, 400}, {1, 8, 400}, {1, 9, 25}, {1, 10, -40}, {1, 11, -40}};
  stages.boundary = {{1, 7, 50}, {1, 8, 49}, {1, 9, 49}, {1, 11, 60}};
  // A side-map value of the first stage wins unscaled, but still passes the filter.
  stages.side = {{19, 3, 700}, {19, 4, 20}};
  auto maps = run_fake(*e, stages);
  const MoveMap& end = maps->end;
  EXPECT_EQ(end[1][5], 0);
  EXPECT_EQ(end[1][6], 31);
  EXPECT_EQ(end[1][7], 50) << "a boundary value of 50 replaces a larger end value";
  EXPECT_EQ(end[1][8], 400);
  EXPECT_EQ(end[1][9], 0);
  EXPECT_EQ(end[1][10], 0);
  EXPECT_EQ(end[1][11], 60);
  EXPECT_EQ(end[19][3], 700);
  EXPECT_EQ(end[19][4], 0);
}

TEST(EndMapDriver, EndLimitIsTheFourthLargestSecondStageValueOnEmptyPoints) {
  GoEngine& e = position("X", at(10, 10));
  FakeStages stages;
  stages.second = {{3, 3, 120}, {4, 4, 90}, {5, 5, 90}, {6, 6, 60}, {7, 7, 30}, {10, 10, 500}};
  auto maps = run_fake(e, stages);
  EXPECT_EQ(e.combine_mode, 60);
  EXPECT_EQ(e.max_write_flag, 0);
  EXPECT_EQ(maps->end[10][10], 500) << "the occupied point still takes part in the merge";
  EXPECT_EQ(maps->end[7][7], 30) << "second-stage values pass no filter";
  // Fewer than four positive values on empty points, and negative ones never enter.
  stages.second = {{3, 3, 120}, {4, 4, 90}, {5, 5, -10}, {6, 6, 0}, {10, 10, 500}};
  stages.third = {{3, 3, 200}, {4, 4, -5}};
  maps = run_fake(e, stages);
  EXPECT_EQ(e.combine_mode, 0);
  EXPECT_EQ(maps->end[3][3], 200);
  EXPECT_EQ(maps->end[4][4], 90);
  EXPECT_EQ(maps->end[5][5], 0) << "a negative value never lowers the end map";
}

// The think fills its end map from the real producers (the stand-in left it empty).
TEST(EndMapDriver, TheThinkReadsTheRealEndMap) {
  GoEngine& e = board(kEdgeShapes);
  // The statuses the game keeps from move to move.
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) read_dol_status(e, d, 2, 1);
  e.move_number = 150;
  e.cur_side = 1;
  e.level = 1;
  e.think_initialised = 1;
  auto maps = std::make_unique<CandidateMaps>();
  std::memset(maps.get(), 0, sizeof *maps);
  think_with(e, *maps);
  int nonzero = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) nonzero += maps->end[x][y] != 0;
  EXPECT_GT(nonzero, 0) << map_text(maps->end);
  // The line-2 hane under black's line-3 stone beside white's line-2 stone.
  EXPECT_GT(maps->end[14][2], 0) << map_text(maps->end);
}

}  // namespace
}  // namespace tavik::test
