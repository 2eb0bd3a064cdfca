// The older evaluator's eye score and its point tests: eye regions and
// their values, eye shapes, held points and the enemy's hold on a point.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "doc_support.h"
#include "legacy/legacy_eyes.h"
#include "legacy/legacy_groups.h"

namespace tavik::test {
namespace {

// Every chain in a group of its own, chains a and b (if given) in one, and the zones built.
void make_groups(LegacyGoDoc& d, int a = 0, int b = 0) {
  LegacyWorkArea& w = *d.work;
  if (a != 0) w.chain_link[b][a] = w.chain_link[a][b] = 0.9f;
  w.group_count = 0;
  for (int c = 1; c <= w.chain_count; ++c)
    if (w.chain_size[c] > 0) legacy_add_chain_to_groups(d, c);
  for (int g = 1; g <= w.group_count; ++g) legacy_make_group_zone(d, g);
}

// An eye on the lower edge at (10,1) of two black chains in one group,
// walled in by a white chain whose stone (11,2) stands on a diagonal of the eye.
constexpr std::string_view kEdgeEye = R"(
    O X . X O
    O X X O O
    O O O O .
)";

TEST(DocEyes, AnEdgeEyeIsWorthItsShape) {
  struct Case {
    int white_status;
    int shape, value, score, large;
  };
  const Case cases[] = {
      {1, kLegacyEyeSound, 12, 2, 1},      // sound: closed on four sides with the edge
      {2, kLegacyEyeDoubtful, 8, 1, 0},    // the diagonal stone can still be saved
      {4, kLegacyEyeFalse, 0, 0, 0},       // a safe enemy diagonal on the first line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("white status " + std::to_string(c.white_status));
    auto d = doc_position(kEdgeEye, 8, 1);
    LegacyWorkArea& w = *d->work;
    const int white = doc_chain(*d, 8, 1);
    ASSERT_EQ(doc_chain(*d, 11, 2), white);
    w.chain_status[white] = c.white_status;
    make_groups(*d, doc_chain(*d, 9, 1), doc_chain(*d, 11, 1));
    const int g = w.chain_group[doc_chain(*d, 9, 1)];
    ASSERT_EQ(w.chain_group[doc_chain(*d, 11, 1)], g);
    EXPECT_EQ(legacy_eye_shape(*d, 10, 1, 1), c.shape);
    EXPECT_EQ(legacy_eye_point_value(*d, 10, 1, g), c.value);
    EXPECT_EQ(legacy_group_eye_score(*d, g), c.score);
    EXPECT_EQ(w.group_large_eye[g], c.large);
  }
}

TEST(DocEyes, TwoSafeEnemyDiagonalsMakeAFalseEye) {
  auto d = doc_position(R"(
      O X .
      X . X
      . X O
  )", 9, 9);
  LegacyWorkArea& w = *d->work;
  w.chain_status[doc_chain(*d, 9, 9)] = 4;
  EXPECT_EQ(legacy_strong_enemy_diagonals(*d, 10, 10, 1), 1);
  w.chain_status[doc_chain(*d, 11, 11)] = 4;
  EXPECT_EQ(legacy_strong_enemy_diagonals(*d, 10, 10, 1), 2);
  EXPECT_EQ(legacy_eye_shape(*d, 10, 10, 1), kLegacyEyeFalse);
  // On the first line one safe diagonal is enough.
  auto e = doc_position(R"(
      X . X
      O X .
  )", 9, 1);
  e->work->chain_status[doc_chain(*e, 9, 2)] = 4;
  EXPECT_EQ(legacy_strong_enemy_diagonals(*e, 10, 1, 1), 2);
  EXPECT_EQ(legacy_eye_shape(*e, 10, 1, 1), kLegacyEyeFalse);
}

// A zone point beside a firm enemy stone (status 3 or more) is no eye candidate.
TEST(DocEyes, CandidatesAvoidFirmEnemyStones) {
  for (const int status : {2, 3}) {
    auto d = doc_position("X . O", 10, 10);
    LegacyWorkArea& w = *d->work;
    w.chain_status[doc_chain(*d, 12, 10)] = status;
    make_groups(*d);
    const int g = w.chain_group[doc_chain(*d, 10, 10)];
    ASSERT_EQ(w.group_zone[g][legacy_cell(11, 10)], 2);
    legacy_group_eye_score(*d, g);
    EXPECT_EQ(w.visit_map[legacy_cell(11, 10)], status == 3 ? 100 : 101) << status;
    EXPECT_EQ(w.visit_map[legacy_cell(10, 11)], 101);
  }
}

TEST(DocEyes, HeldPoints) {
  struct Case {
    const char* name;
    std::string_view diagram;
    int x, y;
    bool held;
  };
  const Case cases[] = {
      {"the 1-1 point between two own stones", R"(
          . X .
          X . .
          . . .
      )", 1, 1, true},
      {"the 1-1 point beside an own stone in atari", R"(
          . X O
          X O .
          . . .
      )", 1, 1, false},
      {"one own stone on the side", R"(
          . . .
          . . .
          X . .
      )", 2, 3, false},
      {"an own stone and the edge, the enemy in atari", R"(
          . X . O X
          . . . X .
      )", 3, 1, true},
      {"two own stones, an enemy with two liberties", R"(
          . . . .
          . X . O
          . . X .
      )", 3, 2, false},
      {"three own stones, the open side safe", R"(
          . X .
          X . X
          . . .
      )", 2, 2, true},
      {"closed on four sides", R"(
          . X .
          X . X
          . X .
      )", 2, 2, true},
      {"a taken point", "X", 1, 1, false},
  };
  for (const Case& c : cases) {
    auto d = doc_position(c.diagram);
    EXPECT_EQ(legacy_point_held(*d, 1, c.x, c.y), c.held) << c.name << "\n" << doc_board(*d);
  }
}

// The first-line rules of a weak diagonal give the same answer on every
// edge and in both directions along it. In lower-edge terms: the diagonal
// point (10,1), the own stone (10,2) inward of it, an enemy stone (9,1)
// beside it and (11,2) on the inward diagonal; with two liberties the own
// stone cannot hold the point, with three it can.
TEST(DocEyes, FirstLineDiagonalRulesOnEveryEdge) {
  using Map = std::pair<int, int> (*)(int, int);
  const Map maps[8] = {
      [](int x, int y) { return std::pair{x, y}; },           [](int x, int y) { return std::pair{20 - x, y}; },
      [](int x, int y) { return std::pair{x, 20 - y}; },      [](int x, int y) { return std::pair{20 - x, 20 - y}; },
      [](int x, int y) { return std::pair{y, x}; },           [](int x, int y) { return std::pair{y, 20 - x}; },
      [](int x, int y) { return std::pair{20 - y, x}; },      [](int x, int y) { return std::pair{20 - y, 20 - x}; },
  };
  for (int m = 0; m < 8; ++m) {
    for (const int libs : {2, 3}) {
      SCOPED_TRACE("map " + std::to_string(m) + ", liberties " + std::to_string(libs));
      auto d = new_doc();
      auto set = [&](int x, int y, int c) {
        const auto [px, py] = maps[m](x, y);
        ASSERT_EQ(legacy_doc_set_stone(*d, px, py, c), kLegacyDone);
      };
      set(10, 2, 1);
      set(9, 1, -1);
      set(11, 2, -1);
      if (libs == 2) set(10, 3, -1);
      LegacyWorkArea& w = *d->work;
      for (int c = 1; c <= w.chain_count; ++c) w.chain_status[c] = 2;
      legacy_make_strong_maps(*d);
      const auto [ix, iy] = maps[m](10, 2);
      ASSERT_EQ(w.chain_libs[doc_chain(*d, ix, iy)], libs);
      const auto [px, py] = maps[m](10, 1);
      EXPECT_EQ(legacy_diagonal_is_weak(*d, px, py, 1), libs == 2) << doc_board(*d);
    }
  }
}

TEST(DocEyes, EnemyHoldOfStonesAndPoints) {
  auto d = doc_position(R"(
      X . O .
      . . . O
      . O . .
  )", 9, 9);
  LegacyWorkArea& w = *d->work;
  w.chain_strength[doc_chain(*d, 9, 9)] = 0.6f;
  w.chain_strength[doc_chain(*d, 11, 9)] = 0.7f;
  w.chain_strength[doc_chain(*d, 12, 10)] = 0.7f;
  w.chain_strength[doc_chain(*d, 10, 11)] = 0.9f;
  for (const auto& [x, y] : {std::pair{11, 9}, std::pair{12, 10}, std::pair{10, 11}})
    w.chain_status[doc_chain(*d, x, y)] = 4;
  EXPECT_EQ(legacy_enemy_hold(*d, 9, 9, 1), 1);
  EXPECT_EQ(legacy_enemy_hold(*d, 11, 9, 1), 2);
  EXPECT_EQ(legacy_enemy_hold(*d, 10, 11, 1), 3);
  // Empty points: one enemy side and no own chain, by the enemy's strength.
  EXPECT_EQ(legacy_enemy_hold(*d, 11, 11, 1), 3);
  // Two enemy sides and no own chain.
  EXPECT_EQ(legacy_enemy_hold(*d, 11, 10, 1), 4);
  // One own chain and no enemy side: the own stone's value.
  EXPECT_EQ(legacy_enemy_hold(*d, 9, 10, 1), 1);
  // One enemy side 0.1 stronger than the own chain.
  EXPECT_EQ(legacy_enemy_hold(*d, 10, 9, 1), 3);
  // A weak enemy chain (status below 2) counts two liberties fewer: 3 - 2 is below 3.
  w.chain_status[doc_chain(*d, 11, 9)] = 1;
  EXPECT_EQ(legacy_enemy_hold(*d, 10, 9, 1), 0);
}

}  // namespace
}  // namespace tavik::test
