// The neighbourhood queries of the older document: the found family, the
// enemies near a group or chain, strong-stone counts, liberty lists, the
// liberties of a trial stone and the reach of a chain to its friends.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "doc_support.h"
#include "legacy/legacy_groups.h"
#include "legacy/legacy_queries.h"

namespace tavik::test {
namespace {

std::vector<int> found(const LegacyGoDoc& d) {
  return std::vector<int>(d.work->found_list + 1, d.work->found_list + 1 + d.work->found_count);
}

// Every chain in a group of its own.
void chain_groups(LegacyGoDoc& d) {
  for (int c = 1; c <= d.work->chain_count; ++c)
    if (d.work->chain_size[c] > 0) legacy_add_chain_to_groups(d, c);
}

TEST(DocQueries, FoundChainsLookAtTheirPointsInOrder) {
  auto d = doc_position(R"(
      . X . .
      O . X .
      . X . X
      . . O .
  )", 4, 4);
  auto id = [&](int x, int y) { return doc_chain(*d, x, y); };
  LegacyWorkArea& w = *d->work;
  // At (5,5): (5,6), (5,4), (6,5), (4,5).
  w.found_count = 0;
  legacy_found_chains_at(*d, 1, 5, 5);
  EXPECT_EQ(found(*d), (std::vector<int>{id(5, 6), id(5, 4), id(6, 5)}));
  w.found_count = 0;
  legacy_found_chains_at(*d, 0, 5, 5);
  EXPECT_TRUE(found(*d).empty()) << "colour 0 matches nothing";
  w.found_count = 0;
  legacy_found_chains_with_libs(*d, 1, 5, 5, 4);
  EXPECT_EQ(found(*d), (std::vector<int>{id(5, 6), id(5, 4), id(6, 5)}));
  w.found_count = 0;
  legacy_found_chains_with_libs(*d, 1, 5, 5, 3);
  EXPECT_TRUE(found(*d).empty());
  // Around the empty (6,6): its neighbours (6,7), (6,5), (7,6), (5,6) in this order.
  w.found_count = 0;
  legacy_found_chains_around(*d, -1, 6, 6);
  EXPECT_EQ(found(*d), (std::vector<int>{id(6, 7)}));
  w.found_count = 0;
  legacy_found_chains_around(*d, 1, 6, 6);
  EXPECT_EQ(found(*d), (std::vector<int>{id(6, 5), id(7, 6), id(5, 6)}));
  // Around (6,4) the empty neighbours (6,3) and (7,4) see no stone beside them.
  w.found_count = 0;
  legacy_found_chains_around(*d, 1, 6, 4);
  EXPECT_EQ(found(*d), (std::vector<int>{id(6, 5), id(5, 4)}));
  // Reach: around each empty neighbour; near: at each empty neighbour.
  w.found_count = 0;
  legacy_found_chains_near(*d, -1, 5, 5);
  EXPECT_EQ(found(*d), (std::vector<int>{id(4, 5)}));
  w.found_count = 0;
  legacy_found_chains_reach(*d, -1, 6, 6);
  EXPECT_EQ(found(*d), (std::vector<int>{id(6, 7)}));
  w.found_count = 0;
  legacy_found_chains_reach(*d, 1, 5, 5);
  EXPECT_EQ(found(*d), (std::vector<int>{id(5, 6), id(5, 4), id(6, 5)}));
}

// An empty neighbour brings in the stones diagonally beside it, unless both
// ways to them are closed.
TEST(DocQueries, AroundReachesDiagonalsThroughAnEmptyNeighbour) {
  auto d = doc_position("X", 6, 6);
  d->work->found_count = 0;
  legacy_found_chains_around(*d, 1, 5, 5);
  EXPECT_EQ(found(*d), (std::vector<int>{doc_chain(*d, 6, 6)}));
  doc_place(*d, R"(
      . O
      O .
  )", 5, 5);
  d->work->found_count = 0;
  legacy_found_chains_around(*d, 1, 5, 5);
  EXPECT_TRUE(found(*d).empty());
}

TEST(DocQueries, EnemiesNearAGroupOrChain) {
  auto d = doc_position(R"(
      . O . .
      . X . O
      . . . .
      O . . .
  )", 4, 4);
  chain_groups(*d);
  LegacyWorkArea& w = *d->work;
  const int g = w.group_map[legacy_cell(5, 5)];
  legacy_enemy_groups_near(*d, g);
  // (4,7) stands beside (5,7), the empty point beyond the empty (5,6).
  auto group = [&](int x, int y) { return w.group_map[legacy_cell(x, y)]; };
  EXPECT_EQ(found(*d), (std::vector<int>{group(4, 7), group(5, 4), group(7, 5)}));
  legacy_enemy_chains_near_group(*d, g);
  EXPECT_EQ(found(*d), (std::vector<int>{doc_chain(*d, 4, 7), doc_chain(*d, 5, 4), doc_chain(*d, 7, 5)}));
  // The chain form adds to the set and looks only at the empty neighbours themselves.
  w.found_count = 0;
  legacy_add_found(*d, 99);
  legacy_enemy_chains_near_chain(*d, doc_chain(*d, 5, 5));
  EXPECT_EQ(found(*d), (std::vector<int>{99, doc_chain(*d, 5, 4), doc_chain(*d, 7, 5)}));
}

TEST(DocQueries, StrongStoneCounts) {
  auto d = doc_position(R"(
      O X .
      X X .
      . . X
  )");
  // (1,1) white is in atari: not strong; the black stones have liberties.
  EXPECT_EQ(legacy_count_strong_cross(*d, 2, 2, 1), 3) << "the centre counts";
  EXPECT_EQ(legacy_count_strong_3x3(*d, 2, 2, 1), 4);
  EXPECT_EQ(legacy_count_strong_3x3(*d, 2, 2, -1), 0);
  EXPECT_EQ(legacy_count_strong_cross(*d, 0, 2, 1), 0);
  EXPECT_EQ(legacy_count_strong_3x3(*d, 2, 20, 1), 0);
}

TEST(DocQueries, SomeLibertiesAndCountedPoints) {
  auto d = doc_position("X", 10, 10);
  LegacyWorkArea& w = *d->work;
  EXPECT_EQ(legacy_collect_some_liberties(*d, 1, 1), 1);
  EXPECT_EQ(w.point_list.count, 4);
  EXPECT_EQ(w.point_list.x[1], 10);
  EXPECT_EQ(w.point_list.y[1], 11);
  EXPECT_EQ(legacy_collect_some_liberties(*d, 1, 10), 4);
  int n = 2;
  legacy_add_point_counted(*d, 10, 9, &n);
  EXPECT_EQ(n, 2) << "(10,9) is entry 2 already";
  legacy_add_point_counted(*d, 3, 3, &n);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(w.point_list.x[3], 3);
}

TEST(DocQueries, TrialLibertiesCountTheCapturedPoint) {
  auto d = doc_position(kDocKo, 5, 5);
  LegacyWorkArea& w = *d->work;
  std::vector<int32_t> board(w.board, w.board + kLegacyCells);
  // Black at (7,6) takes (6,6): its liberty is the captured point.
  EXPECT_EQ(legacy_trial_liberties(*d, 1, 7, 6), 1);
  // With a black neighbour chain, its liberties count too.
  EXPECT_EQ(legacy_trial_liberties(*d, 1, 5, 7), 5);
  EXPECT_EQ(legacy_trial_liberties(*d, 1, 20, 6), 2);
  EXPECT_EQ(legacy_trial_liberties(*d, 1, 6, 5), 3);
  EXPECT_EQ(std::vector<int32_t>(w.board, w.board + kLegacyCells), board) << "the board is as it was";
}

// A white chain inside a black wall with one opening; a white friend lies outside.
TEST(DocQueries, ReachFriendStopsAtPointsTheGroupHolds) {
  auto d = doc_position(R"(
      X X X X X
      X . O . X
      X . . . X
      X X . X X
      . . . . .
      . . . . .
      . . . . .
      . . O . .
  )");
  chain_groups(*d);
  LegacyWorkArea& w = *d->work;
  const int g = w.group_map[legacy_cell(1, 1)];
  const int c = doc_chain(*d, 3, 2);
  auto reach = [&] {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) w.visit_map[legacy_cell(x, y)] = 100;
    w.visit_map[0] = 0;
    legacy_reach_friend(*d, 3, 3, c, g);
    return w.visit_map[0];
  };
  EXPECT_EQ(reach(), 7);
  w.ownership[legacy_cell(3, 4)] = 0.5f;
  EXPECT_EQ(reach(), 0) << "the opening is black's";
  w.ownership[legacy_cell(3, 4)] = 0.45f;
  EXPECT_EQ(reach(), 7) << "0.45 is not above 0.45";
}

}  // namespace
}  // namespace tavik::test
