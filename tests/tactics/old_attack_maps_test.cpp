#include "tactics/old_attack_maps.h"

#include <gtest/gtest.h>

#include "groups/search_scratch.h"
#include "support/groups.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// The cells of the map that hold something, as points.
Points marked(const MoveMap& map) {
  Points p;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (map[x][y] != 0) p.emplace_back(x, y);
  return p;
}

// Runs an older map and expects the engine as it was, apart from the found
// set, the face list, the capture search's scratch and the eye marks of the
// territory count.
template <class Map>
void map_only(GoEngine& e, Map run) {
  auto before = copy_engine(e);
  run();
  keep_search_scratch(*before, e);
  EXPECT_EQ(engine_diff(*before, e, DiffOptions{false, {"found_count", "found_list", "point_list", "eye_pan", "eye_points1"}}),
            "")
      << board_text(e);
}

// Every chain status 4, worth 5 and chain safety 0.6, in a group of its own of safety saf.
void own_groups(GoEngine& e, float saf) {
  for (int d = 1; d <= e.dolnumber; ++d) {
    e.dol_status[d] = 4;
    e.dol_value[d] = 5.0f;
    e.dol_ptr(d)->safety = 0.6f;
    set_group(e, d, {d}, saf);
  }
}

// A white pair of two liberties, (12,10) and (11,11), under three black chains.
constexpr const char* kTwoLiberties = R"(
    . X X .
    X O O .
    . X . .
)";

// The two-liberty position with the white pair's group safety, black groups of 0.8.
std::unique_ptr<GoEngine> two_liberties(float saf, int side_to_move) {
  auto e = strong_position(kTwoLiberties, at(9, 9));
  own_groups(*e, 0.8f);
  e->mal_ptr(e->mal_dol[chain_at(*e, 10, 10)])->saf = saf;
  e->cur_side = side_to_move;
  return e;
}

TEST(OldTwoFaceAttackMap, AddsAtBothLibertiesOfASafeLookingEnemyPair) {
  auto e = two_liberties(0.6f, X);
  MoveMap map = {};
  map[12][10] = 7;
  map_only(*e, [&] { old_two_face_attack_map(*e, map, 1.0f); });
  EXPECT_EQ(marked(map), (Points{{11, 11}, {12, 10}})) << map_text(map);
  EXPECT_GT(map[11][11], 0);
  EXPECT_GT(map[12][10], 7);
  // The value grows with the factor; a factor of 0 adds nothing.
  MoveMap twice = {}, none = {};
  old_two_face_attack_map(*e, twice, 2.0f);
  old_two_face_attack_map(*e, none, 0.0f);
  EXPECT_NEAR(twice[11][11], 2 * map[11][11], 1);
  EXPECT_EQ(marked(none), Points{});
}

TEST(OldTwoFaceAttackMap, WhatLeavesTheLibertiesUnvalued) {
  struct Case {
    const char* name;
    float saf;
    int side_to_move;
  };
  const Case cases[] = {
      // The group safety must be above 0.5.
      {"group safety 0.5", 0.5f, X},
      // Only the chains of the side not to move are attacked; black's have three liberties or more.
      {"own chains", 0.6f, O},
  };
  for (const Case& c : cases) {
    auto e = two_liberties(c.saf, c.side_to_move);
    MoveMap map = {};
    map_only(*e, [&] { old_two_face_attack_map(*e, map, 1.0f); });
    EXPECT_EQ(marked(map), Points{}) << c.name << map_text(map);
  }
  // A black stone in atari beside the pair that the status calls safe is a
  // counter-threat: the pair's safety counts as 0 (and so for the white stone on (9,9)).
  auto e = strong_position(R"(
      . O X X .
      O X O O .
      . . X . .
  )", at(8, 9));
  own_groups(*e, 0.8f);
  e->cur_side = X;
  const int w = chain_at(*e, 10, 10);
  ASSERT_EQ(e->dol_face[w], 2) << board_text(*e);
  ASSERT_EQ(atari_list(*e, w).size(), 1u);
  MoveMap map = {};
  map_only(*e, [&] { old_two_face_attack_map(*e, map, 1.0f); });
  EXPECT_EQ(marked(map), Points{}) << map_text(map);
}

// The position with every chain a group of its own, weak (0.1) alone, while
// two of them joined would be safer.
std::unique_ptr<GoEngine> weak_groups(std::string_view diagram, At origin) {
  auto e = strong_position(diagram, origin);
  own_groups(*e, 0.1f);
  for (int m = 1; m <= e->malnumber; ++m) e->mal_ptr(m)->p = 0.5f;
  e->cur_side = X;
  return e;
}

// A white stone of two liberties, (11,10) and (10,11); black (11,10) would join
// two black groups, above and to the right.
constexpr const char* kBetweenGroups = R"(
    . X X .
    X O . X
    . . . .
)";

TEST(OldTentativeAttackScores, ScoresTheAtariThatJoinsTwoGroups) {
  auto e = weak_groups(kBetweenGroups, at(9, 9));
  MoveMap map = {};
  map[11][10] = 5;
  map_only(*e, [&] { old_tentative_attack_scores(*e, map, 1.0f); });
  // The other liberty touches no black group.
  EXPECT_EQ(marked(map), (Points{{11, 10}})) << map_text(map);
  EXPECT_GT(map[11][10], 5);
  for (int slot = 26; slot <= 28; ++slot) EXPECT_EQ(e->slot_played[slot], 0);
  // The value is trunc(gain x factor x 200).
  MoveMap half = {};
  old_tentative_attack_scores(*e, half, 0.5f);
  EXPECT_NEAR(half[11][10], (map[11][10] - 5) / 2, 1);
}

TEST(OldTentativeAttackScores, OnlyFirmChainsWithNoOwnChainInAtariBesideThem) {
  // A white chain of status 2 is not tried.
  auto weak = weak_groups(kBetweenGroups, at(9, 9));
  weak->dol_status[chain_at(*weak, 10, 10)] = 2;
  MoveMap map = {};
  map_only(*weak, [&] { old_tentative_attack_scores(*weak, map, 1.0f); });
  EXPECT_EQ(marked(map), Points{}) << map_text(map);
  // Nor is one with a black stone in atari beside it.
  auto e = weak_groups(R"(
      . O X X .
      O X O . X
      . . . . .
  )", at(8, 9));
  const int w = chain_at(*e, 10, 10);
  ASSERT_EQ(e->dol_face[w], 2) << board_text(*e);
  ASSERT_FALSE(atari_list(*e, w).empty());
  MoveMap none = {};
  old_tentative_attack_scores(*e, none, 1.0f);
  EXPECT_EQ(marked(none), Points{}) << map_text(none);
}

}  // namespace
}  // namespace tavik::test
