// The edge generators of the end map: the shared terms, and every generator
// on one position with shapes along an edge, under the eight symmetries of the
// board, leaving the engine as it was and never lowering a cell.
#include "endgame/edge_shapes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <utility>
#include <algorithm>
#include <string>

#include "support/groups.h"
#include "tactics/status.h"
#include "territory/force.h"
#include "endgame/edge_fixture.h"
#include "groups/weight_curves.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

TEST(EdgeTerms, CappedAddition) {
  struct Case {
    double s, v, lo, hi, expected;
  };
  for (const Case& c : {Case{5, 3, 4, 7, 8}, Case{5, 12, 4, 7, 12}, Case{8, 12, 4, 7, 16}, Case{2, 3, 4, 7, 6},
                        Case{6, 20, 5, 8, 14}})
    EXPECT_EQ(capped_add(c.s, c.v, c.lo, c.hi), c.expected) << c.s << " + " << c.v;
}

TEST(EdgeTerms, WritingByMaximumTruncatesAndStaysOnTheBoard) {
  MoveMap map = {};
  map[5][5] = 120;
  map[6][6] = 120;
  write_max(map, 5, 5, 120.9);
  write_max(map, 6, 6, 119.5);
  write_max(map, 7, 7, 0.99);
  write_max(map, 8, 8, -3.0);
  write_max(map, 9, 9, 300.7);
  EXPECT_EQ(map[5][5], 120);
  EXPECT_EQ(map[6][6], 120);
  EXPECT_EQ(map[7][7], 0);
  EXPECT_EQ(map[8][8], 0);
  EXPECT_EQ(map[9][9], 300);
  // A point one step beyond the board is neither read nor written.
  MoveMap before;
  std::memcpy(before, map, sizeof map);
  write_max(map, 0, 1, 500);
  write_max(map, 20, 19, 500);
  write_max(map, 19, 20, 500);
  EXPECT_EQ(std::memcmp(before, map, sizeof map), 0);
}

TEST(EdgeTerms, MirroredFramesReadTheEdgeBackwards) {
  const EdgeFrame up{Edge::kX19, false};
  const EdgeFrame down{Edge::kX19, true};
  EXPECT_EQ(up.x(3, 2), 18);
  EXPECT_EQ(up.y(3, 2), 3);
  EXPECT_EQ(down.x(3, 2), 18);
  EXPECT_EQ(down.y(3, 2), 17);
  const EdgeFrame bottom{Edge::kY19, true};
  EXPECT_EQ(bottom.x(1, 1), 19);
  EXPECT_EQ(bottom.y(1, 1), 19);
}

// The point (x, y) under symmetry k of the board.
void transform(int k, int x, int y, int* tx, int* ty) {
  int a = (k & 1) ? 20 - x : x;
  int b = (k & 2) ? 20 - y : y;
  if (k & 4) std::swap(a, b);
  *tx = a, *ty = b;
}

// The shapes under symmetry k, black to move: every chain a group of its own,
// safe and of a size worth a bonus, with the status its reading gives, with the force, strong-stone and
// trial-stone planes of a think.
std::unique_ptr<GoEngine> edge_position(int k) {
  auto base = new_position(kEdgeShapes);
  auto e = new_engine();
  for (int y = 1; y <= 19; ++y)
    for (int x = 1; x <= 19; ++x) {
      if (base->pan[x][y] == 0) continue;
      int tx = 0, ty = 0;
      transform(k, x, y, &tx, &ty);
      play_stone(*e, base->pan[x][y], tx, ty);
    }
  e->cur_side = 1;
  e->level = 3;
  e->move_number = 100;
  int m = 0;
  for (int d = 1; d <= e->dolnumber; ++d) {
    if (e->dol_stones[d] <= 0) continue;
    set_group(*e, ++m, {d}, 0.8f);
    read_dol_status(*e, d, 2, 1);
    e->dol_ptr(d)->safety = 0.9f;
    e->dol_value[d] = e->dol_value2[d] = 12.0f;
    e->mal_ptr(m)->gung = 10.0f;
    e->mal_ptr(m)->size = 20.0f;
  }
  e->real_malnumber = e->malnumber;
  e->real_dolnumber = e->dolnumber;
  e->think_initialised = 1;
  init_force(*e);
  make_strength_maps(*e);
  full_re_force(*e);
  rebuild_force_sums(*e);
  make_trial_stone_maps(*e);
  return e;
}

// The positions of the eight symmetries, built once for the tests that only read them.
GoEngine& cached_edge_position(int k) {
  static std::unique_ptr<GoEngine> positions[8];
  if (!positions[k]) positions[k] = edge_position(k);
  return *positions[k];
}

using Generator = void (*)(GoEngine&, MoveMap, float);
struct Named {
  const char* name;
  Generator run;
};
const Named kGenerators[] = {
    {"1", end_edge_gen_1},   {"2", end_edge_gen_2},   {"3", end_edge_gen_3},   {"4", end_edge_gen_4},
    {"5", end_edge_gen_5},   {"6", end_edge_gen_6},   {"7", end_edge_gen_7},   {"8", end_edge_gen_8},
    {"9", end_edge_gen_9},   {"10", end_edge_gen_10}, {"11", end_edge_gen_11}, {"12", end_edge_gen_12},
    {"13", end_edge_gen_13}, {"14", end_edge_gen_14},
};

// The analysis sums floats in board order, so a value may differ by a rounding unit or half a percent.
TEST(EdgeGenerators, EightSymmetriesMoveTheValuesWithTheBoard) {
  GoEngine* positions[8];
  for (int k = 0; k < 8; ++k) positions[k] = &cached_edge_position(k);
  int fired = 0;
  for (const Named& g : kGenerators) {
    MoveMap m0 = {};
    g.run(*positions[0], m0, 1.0f);
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) fired += m0[x][y] != 0;
    if (getenv("SHOW_MAPS")) printf("gen %s\n%s", g.name, map_text(m0).c_str());
    for (int k = 1; k < 8; ++k) {
      MoveMap mk = {};
      g.run(*positions[k], mk, 1.0f);
      std::string differences;
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
          int tx = 0, ty = 0;
          transform(k, x, y, &tx, &ty);
          const int a = m0[x][y], b = mk[tx][ty];
          const int slack = a / 200 > 1 ? a / 200 : 1;
          if ((a == 0) != (b == 0) || a - b > slack || b - a > slack)
            differences += " (" + std::to_string(x) + "," + std::to_string(y) + ") " + std::to_string(a) + "/" +
                           std::to_string(b);
        }
      EXPECT_EQ(differences, "") << "generator " << g.name << ", symmetry " << k << "\n" << map_text(m0);
    }
  }
  EXPECT_GT(fired, 0);
}

TEST(EdgeGenerators, LeaveTheEngineAsTheyFoundItAndNeverLowerACell) {
  auto e = copy_engine(cached_edge_position(0));
  std::mt19937 random(7);
  for (const Named& g : kGenerators) {
    const auto before = copy_engine(*e);
    MoveMap map;
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y) map[x][y] = static_cast<int>(random() % 4000);
    MoveMap start;
    std::memcpy(start, map, sizeof map);
    g.run(*e, map, 1.0f);
    EXPECT_EQ(engine_diff(*before, *e), "") << "generator " << g.name;
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y) ASSERT_GE(map[x][y], start[x][y]) << "generator " << g.name;
  }
}

// Stones side by side on line 3 at (8, 3) and (9, 3): the hane under them is read only when a side value reaches 0.5.
TEST(EdgeGenerators, HaneUnderTwoStonesNeedsASideValue) {
  auto e = copy_engine(cached_edge_position(0));
  const EdgeFrame f{Edge::kY1, false};
  const int dA = e->dol_pan[8][3], dB = e->dol_pan[9][3];
  MoveMap map = {};
  end_edge_val_3(*e, f, 9, dA, dB, map, 0.49f, 0.4f, 75.0f);
  EXPECT_EQ(map_text(map), map_text(MoveMap{}));
  end_edge_val_3(*e, f, 9, dA, dB, map, 10.0f, 10.0f, 75.0f);
  EXPECT_GT(map[8][2] + map[9][2], 0) << map_text(map);
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// A trial stone the board refuses (white already holds the point of black's
// answer under (8, 3)): the hane sequence was not played, so nothing is written.
TEST(EdgeGenerators, AHaneWhoseAnswerIsRefusedWritesNothing) {
  auto e = copy_engine(cached_edge_position(0));
  const EdgeFrame f{Edge::kY1, false};
  const int dA = e->dol_pan[8][3], dB = e->dol_pan[9][3];
  play_stone(*e, -1, 7, 2);
  const auto before = copy_engine(*e);
  MoveMap map = {};
  end_edge_val_3(*e, f, 9, dA, dB, map, 10.0f, 10.0f, 75.0f);
  EXPECT_EQ(map_text(map), map_text(MoveMap{}));
  EXPECT_EQ(engine_diff(*before, *e), "");
}

// The block beside the enemy's low stone: v' = 0.5 v up to 5 (5 gives 3.25 after x 1.3), v - 2.5 above (6 gives 4.55).
TEST(SecondLineShapes, BlockValueCompressesTheSideValue) {
  auto e = copy_engine(cached_edge_position(0));
  // Left edge: black's line-3 chain at (3, 14), white's line-2 chain at (2, 13).
  const int dO = e->dol_pan[3][14], dE = e->dol_pan[2][13];
  ASSERT_TRUE(dO > 0 && dE > 0);
  const double b = (group_bonus(*e, weight_curve_21, dE) + group_bonus(*e, weight_curve_16, dO)) * 1.2;
  for (const auto& [v, v2] : {std::pair{5.0f, 3.25f}, std::pair{6.0f, 4.55f}}) {
    const double t = v2;
    EXPECT_NEAR(end_edge_val_1a(*e, 2, 14, dO, dE, v), (std::min(b, 1.5 * t) + t) * 5, 1e-4) << v;
  }
  EXPECT_EQ(end_edge_val_1a(*e, 2, 14, dO, dE, 0.49f), 0.0);
  // A nearly dead enemy group counts nothing: T = 0 and B is capped at 1.5 T.
  e->mal_ptr(e->mal_dol[dE])->saf = 0.04f;
  EXPECT_EQ(end_edge_val_1a(*e, 2, 14, dO, dE, 6.0f), 0.0);
}

// Series 2 of the block at the end of a scan: the third point lies beyond the board.
TEST(SecondLineShapes, ThePointBeyondTheBoardIsSkipped) {
  auto e = copy_engine(cached_edge_position(0));
  const int D3 = e->dol_pan[3][14], D2 = e->dol_pan[2][13];
  MoveMap map = {};
  float p1 = 1.0f, p2 = 0.0f, p3 = 0.0f;
  end_edge_val_1b(*e, D3, D2, 56.0f, 12.0f, 2, 14, 2, 15, 0, 16, &p1, &p2, &p3, map);
  for (int y = 0; y < 20; ++y) EXPECT_EQ(map[0][y], 0);
}

// The fourth-line stone's block needs a side value of 1.0.
TEST(FourthLineShapes, BlockNeedsASideValueOfOne) {
  auto e = copy_engine(cached_edge_position(0));
  const EdgeFrame f{Edge::kY19, false};
  const int dH = e->dol_pan[4][16], dL = e->dol_pan[3][18];
  MoveMap map = {};
  end_edge_val_8a(*e, f, 5, dL, dH, map, 0.9f, 75.0f);
  EXPECT_EQ(map[4][18], 0);
  end_edge_val_8a(*e, f, 5, dL, dH, map, 1.0f, 75.0f);
  EXPECT_GT(map[4][18], 0) << map_text(map);
}

}  // namespace
}  // namespace tavik::test
