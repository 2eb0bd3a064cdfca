#include "tactics/race_values.h"

#include <gtest/gtest.h>

#include "groups/search_scratch.h"
#include "support/groups.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// Makes every chain status 4 in a group of its own with safety saf, and the
// black chain on (wx,wy) weak: status 1 in a group of safety 0.1.
void race_records(GoEngine& e, float saf, At weak) {
  for (int d = 1; d <= e.dolnumber; ++d) {
    e.dol_status[d] = 4;
    set_group(e, d, {d}, saf);
  }
  const int w = chain_at(e, weak.x, weak.y);
  e.dol_status[w] = 1;
  e.mal_ptr(e.mal_dol[w])->saf = 0.1f;
  e.search_result = 99;
  e.cur_side = X;
}

// The sum of the map's cells.
int map_sum(const MoveMap& map) {
  int s = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) s += map[x][y];
  return s;
}

TEST(WeakDolValues, ThreeEnemiesRaceAndTheEscapeIsRead) {
  // Black (10,9) in atari against three white stones of three liberties: a
  // race sum of 6; black extends to (10,10) and reads the weakest white stone.
  auto e = strong_position(". . O . .\n. O X O .\n. . . . .", at(8, 8));
  race_records(*e, 0.5f, at(10, 9));
  MoveMap map = {};
  auto before = copy_engine(*e);
  weak_dol_values(*e, X, map);
  EXPECT_NE(e->search_result, 99);
  // The white stone survives: the value of a pair not yet compared is 0, so nothing is written.
  EXPECT_EQ(map_sum(map), 0) << map_text(map);
  keep_search_scratch(*before, *e);
  EXPECT_EQ(engine_diff(*before, *e, DiffOptions{false, {"found_count", "found_list", "point_list"}}), "");
}

TEST(WeakDolValues, WhatKeepsAChainOutOfTheRace) {
  struct Case {
    const char* name;
    const char* diagram;
    At origin, weak;
    float saf;
  };
  const Case cases[] = {
      // One enemy gives a sum of 3 at most.
      {"one adjacent enemy", "X O .", at(1, 1), at(1, 1), 0.5f},
      // Two enemies of three liberties give 4, but neither liberty of the
      // black chain reaches four liberties after extending.
      {"no escape point", ". O .\n. . .\nO X O\n. . .\n. O .", at(9, 7), at(10, 9), 0.5f},
      // The enemy groups are weaker than 0.35.
      {"weak enemy groups", ". . O . .\n. O X O .\n. . . . .", at(8, 8), at(10, 9), 0.34f},
  };
  for (const Case& c : cases) {
    auto e = strong_position(c.diagram, c.origin);
    race_records(*e, c.saf, c.weak);
    MoveMap map = {};
    unchanged_but(*e, {"found_count", "found_list", "point_list"}, [&] {
      weak_dol_values(*e, X, map);
      return 0;
    });
    EXPECT_EQ(e->search_result, 99) << c.name << board_text(*e);
    EXPECT_EQ(map_sum(map), 0) << c.name;
  }
  // At 0.35 the enemy groups count as firm and the race is read.
  auto e = strong_position(". . O . .\n. O X O .\n. . . . .", at(8, 8));
  race_records(*e, 0.35f, at(10, 9));
  MoveMap map = {};
  weak_dol_values(*e, X, map);
  EXPECT_NE(e->search_result, 99);
}

TEST(WeakDolValues, BlacksEscapeTakesTheFirstEnemyAndReadsTheSecond) {
  // Black (10,10) in atari between two white pairs of two liberties and a
  // white stone of three: a race sum of 8. Black escapes to (10,11), which
  // puts both pairs in atari; the first is taken, extends to (9,9) or (11,9)
  // and joins the white stone (worth 6 + 3 or 8 + 3), and the other is read.
  struct Case {
    const char* name;
    const char* diagram;
    int want;
  };
  const Case cases[] = {
      // The other pair is taken too: the smaller worth of the two, x 150.
      {"second enemy taken", ". . . . .\n. . O . .\nX O X O X\nX O . O X\n. X . X .", 6 * 150},
      // The right pair has three liberties and lives: min(8, 6 + 3) x 100.
      {"second enemy lives", ". . . . .\n. . O . .\nX O X O X\nX O . O X\n. X . . .", 8 * 100},
  };
  for (const Case& c : cases) {
    auto e = strong_position(c.diagram, at(8, 8));
    race_records(*e, 0.5f, at(10, 10));
    e->dol_value2[chain_at(*e, 9, 10)] = 6.0f;
    e->dol_value2[chain_at(*e, 11, 10)] = 8.0f;
    e->dol_value2[chain_at(*e, 10, 9)] = 3.0f;
    MoveMap map = {};
    auto before = copy_engine(*e);
    weak_dol_values(*e, X, map);
    keep_search_scratch(*before, *e);
    EXPECT_EQ(engine_diff(*before, *e, DiffOptions{false, {"found_count", "found_list", "point_list"}}), "")
        << c.name;
    EXPECT_EQ(map[10][11], c.want) << c.name << map_text(map);
    EXPECT_EQ(map_sum(map), c.want) << c.name;
  }
  // A black group of safety 0.15 is not weak: the race is not read.
  auto e = strong_position(cases[0].diagram, at(8, 8));
  race_records(*e, 0.5f, at(10, 10));
  e->mal_ptr(e->mal_dol[chain_at(*e, 10, 10)])->saf = 0.15f;
  MoveMap map = {};
  weak_dol_values(*e, X, map);
  EXPECT_EQ(e->search_result, 99);
  EXPECT_EQ(map_sum(map), 0);
}

}  // namespace
}  // namespace tavik::test
