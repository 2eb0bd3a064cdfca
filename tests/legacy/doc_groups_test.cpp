// Groups of the older evaluator: chains joined by firm links, zones,
// extension points, strong-stone maps and the links between groups.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "doc_support.h"
#include "legacy/legacy_groups.h"

namespace tavik::test {
namespace {

// Links two chains both ways.
void link(LegacyGoDoc& d, int a, int b, float v) {
  d.work->chain_link[a][b] = v;
  d.work->chain_link[b][a] = v;
}

// Builds the groups from the chain links, lowest chain first.
void make_doc_groups(LegacyGoDoc& d) {
  LegacyWorkArea& w = *d.work;
  w.group_count = 0;
  // Group ids are given out in scan order, so going up from chain 1 fixes the numbers the tests
  // expect. Ids whose chain has no stones are passed over.
  for (int c = 1; c <= w.chain_count; ++c)
    if (w.chain_size[c] > 0) legacy_add_chain_to_groups(d, c);
}

std::set<std::pair<int, int>> listed_points(const LegacyGoDoc& d) {
  std::set<std::pair<int, int>> s;
  // The list is filled from index 1, not 0. Turning it into a set drops order and duplicates, so
  // tests that care about those read the list itself.
  for (int k = 1; k <= d.work->point_list.count; ++k) s.insert({d.work->point_list.x[k], d.work->point_list.y[k]});
  return s;
}

TEST(DocGroups, FirmLinksJoinChainsIntoGroups) {
  // The stones stand at x = 2, 4, 6, 8 and 10 and become chains 1 to 5 from left to right.
  auto d = doc_position("X . X . X . X . X", 2, 2);
  LegacyWorkArea& w = *d->work;
  link(*d, 1, 2, 0.9f);
  link(*d, 2, 3, 0.9f);
  // A weak link inside a group does no harm: chain 3 joins through its 0.9 to chain 2 despite 0.1
  // to chain 1.
  link(*d, 1, 3, 0.1f);
  // 0.8 is exactly the limit and still counts as firm.
  link(*d, 4, 3, 0.8f);
  link(*d, 5, 4, 0.79f);
  make_doc_groups(*d);
  EXPECT_EQ(w.group_count, 2);
  for (const int c : {1, 2, 3, 4}) EXPECT_EQ(w.chain_group[c], 1) << c;
  EXPECT_EQ(w.chain_group[5], 2) << "0.79 is below a firm link";
  EXPECT_EQ(w.group_size[1], 4);
  EXPECT_EQ(w.group_chain_count[1], 4);
  EXPECT_EQ(w.group_chains[1][3], 3);
  // Stones and chains within a group are also counted from 1, so entry 4 is the stone of chain 4
  // at x = 8.
  EXPECT_EQ(w.group_stone_x[1][4], 8);
  EXPECT_EQ(w.group_map[legacy_cell(8, 2)], 1);
  EXPECT_EQ(w.group_colour[2], 1);
}

TEST(DocGroups, AChainFirmlyLinkedToTwoGroupsMergesThem) {
  auto d = doc_position("X . X . X", 2, 2);
  LegacyWorkArea& w = *d->work;
  // Chains 1 and 2 have no link to each other and start as groups 1 and 2. Chain 3 then ties them
  // together, and the lower group id survives although the link to chain 2 is the stronger one.
  link(*d, 3, 1, 0.85f);
  link(*d, 3, 2, 0.95f);
  make_doc_groups(*d);
  // Merging does not lower the count: group 2 stays as an empty entry of size 0, so a loop over
  // group ids has to expect such gaps.
  EXPECT_EQ(w.group_count, 2);
  EXPECT_EQ(w.group_size[1], 3);
  EXPECT_EQ(w.group_size[2], 0);
  EXPECT_EQ(w.group_chain_count[2], 0);
  EXPECT_EQ(w.group_chain_count[1], 3);
  for (const int c : {1, 2, 3}) EXPECT_EQ(w.chain_group[c], 1);
  for (const int x : {2, 4, 6}) EXPECT_EQ(w.group_map[legacy_cell(x, 2)], 1);
}

TEST(DocGroups, ZoneOfALoneStone) {
  auto d = doc_position("X", 10, 10);
  make_doc_groups(*d);
  legacy_make_group_zone(*d, 1);
  // In a zone map 1 marks the group's own stones, 2 the points around them, 0 what lies outside,
  // and -1 enemy chains nearby.
  const int* z = d->work->group_zone[1];
  EXPECT_EQ(z[legacy_cell(10, 10)], 1);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{9, 10}, {11, 10}, {10, 9}, {10, 11}, {9, 9}, {11, 11},
                                                             {10, 12}, {12, 10}, {12, 12}, {8, 8}, {9, 12}})
    EXPECT_EQ(z[legacy_cell(x, y)], 2) << x << "," << y;
  // Three lines away in either direction is already outside, even when the other coordinate is
  // within two, as at (12,13).
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{13, 10}, {10, 13}, {12, 13}})
    EXPECT_EQ(z[legacy_cell(x, y)], 0) << x << "," << y;
  // The first ring: the four neighbours and the four diagonals beside the side neighbours.
  EXPECT_EQ(d->work->point_list.count, 8);
}

TEST(DocGroups, ZoneMarksTheChainsNearItAndBesideTheFourFourPoint) {
  auto d = doc_position(R"(
      . . . . .
      O . . . .
      . . . . .
      . . . X O
      . . . X .
  )");
  make_doc_groups(*d);
  // The id is read from the map because groups are numbered by their chains, which follow the
  // order in which the stones were set.
  const int g = d->work->group_map[legacy_cell(4, 4)];
  legacy_make_group_zone(*d, g);
  const int* z = d->work->group_zone[g];
  EXPECT_EQ(z[legacy_cell(5, 4)], -1) << "an enemy chain that touches the group";
  EXPECT_EQ(z[legacy_cell(1, 2)], -1) << "the chain near the 2-2 point of an open corner";
  // A strong stone in the 3-3 area closes the corner.
  auto e = doc_position(R"(
      . . . . .
      O . X . .
      . . . . .
      . . . X .
  )");
  make_doc_groups(*e);
  const int h = e->work->group_map[legacy_cell(4, 4)];
  legacy_make_group_zone(*e, h);
  // Black (3,2) has four liberties and closes the corner, so the same white stone at (1,2) is no
  // longer marked.
  EXPECT_EQ(e->work->group_zone[h][legacy_cell(1, 2)], 0);
}

TEST(DocGroups, ExtensionPointsWidenWhereTheColourHoldsTheNeighbour) {
  auto d = doc_position("X", 10, 10);
  legacy_chain_extension_points(*d, 1);
  EXPECT_EQ(listed_points(*d), (std::set<std::pair<int, int>>{{10, 11}, {10, 9}, {11, 10}, {9, 10},
                                                               {9, 9}, {9, 11}, {11, 9}, {11, 11}}));
  // The neighbour with the higher y comes first in the list, which a set comparison would not
  // show.
  EXPECT_EQ(d->work->point_list.x[1], 10);
  EXPECT_EQ(d->work->point_list.y[1], 11);
  // Ownership of 0.4 for black opens the row behind this point: (9,12), (10,12) and (11,12) join
  // the first eight, which makes 11.
  d->work->ownership[legacy_cell(10, 11)] = 0.4f;
  legacy_chain_extension_points(*d, 1);
  const auto wide = listed_points(*d);
  EXPECT_TRUE(wide.count({10, 12}));
  EXPECT_TRUE(wide.count({11, 12}));
  EXPECT_TRUE(wide.count({9, 12}));
  EXPECT_EQ(wide.size(), 11u);
  // White needs the point held below -0.35.
  auto e = doc_position("O", 10, 10);
  // Positive ownership favours black, so the value that widened black's list adds nothing for
  // white and the eight points remain.
  e->work->ownership[legacy_cell(10, 11)] = 0.4f;
  legacy_chain_extension_points(*e, 1);
  EXPECT_EQ(listed_points(*e).size(), 8u);
}

TEST(DocGroups, StrongMapsCountStonesWithTwoLiberties) {
  auto d = doc_position(R"(
      O X .
      X . .
      . . O
  )");
  // The maps are computed from the stones as they stand now, so they have to be made after the
  // position is set up and before they are read.
  legacy_make_strong_maps(*d);
  const LegacyWorkArea& w = *d->work;
  const int at = legacy_cell(2, 2);
  // The 4 maps count side neighbours and the 8 maps add the diagonals. The "both" maps are the
  // sums of the two colours, here 2 + 0 = 2 and 2 + 1 = 3.
  EXPECT_EQ(w.strong4_black[at], 2);
  EXPECT_EQ(w.strong8_black[at], 2);
  EXPECT_EQ(w.strong4_white[at], 0);
  EXPECT_EQ(w.strong8_white[at], 1) << "(1,1) is in atari; (3,3) counts on the diagonal";
  EXPECT_EQ(w.strong4_both[at], 2);
  EXPECT_EQ(w.strong8_both[at], 3);
  EXPECT_EQ(w.strong4_white[legacy_cell(3, 2)], 1);
}

TEST(DocGroups, PairLinkOfTwoLoneChains) {
  auto d = doc_position(R"(
      X .
      . X
  )", 5, 5);
  LegacyWorkArea& w = *d->work;
  // 0.6 is below the firm 0.8, so the two stones stay separate groups and there is a pair to
  // measure.
  link(*d, 1, 2, 0.6f);
  make_doc_groups(*d);
  ASSERT_EQ(w.group_count, 2);
  EXPECT_FLOAT_EQ(legacy_group_pair_link(*d, 1, 2), 0.6f);
  EXPECT_EQ(legacy_group_pair_link(*d, 1, 1), 1.0f);
  // A safe chain with two liberties that touch the other group.
  w.chain_status[1] = 4;
  EXPECT_FLOAT_EQ(legacy_group_pair_link(*d, 1, 2), 0.81f);
  // The chain links are read at each call, so the change takes effect without rebuilding the
  // groups. Chain 1 still has status 4, yet 0.44 is too low to be raised.
  link(*d, 1, 2, 0.44f);
  EXPECT_FLOAT_EQ(legacy_group_pair_link(*d, 1, 2), 0.44f) << "only a middling link is raised";
}

TEST(DocGroups, PairLinkAddsASecondLinkThatTheBestDoesNotReach) {
  auto d = doc_position("X . X . X", 2, 2);
  LegacyWorkArea& w = *d->work;
  // Group a is chain 2; group b holds chains 1 and 3 (linked firmly to each other only through 0.8).
  link(*d, 1, 3, 0.8f);
  link(*d, 2, 1, 0.6f);
  link(*d, 2, 3, 0.5f);
  // The 0.8 between chains 1 and 3 is just firm enough to put them in one group, while 0.6 and 0.5
  // leave chain 2 on its own.
  make_doc_groups(*d);
  ASSERT_EQ(w.chain_group[1], w.chain_group[3]);
  // Group a is measured by its only chain, so the pair link comes from the two values 0.6 and 0.5.
  // The first is the best, and the limit for the second is 0.6 x 0.8 x 1.06 = 0.5088.
  const int a = w.chain_group[2];
  const int b = w.chain_group[1];
  // 0.5 is not above 0.6 x 0.8 x 1.06: chain 3 is reached through chain 1.
  EXPECT_FLOAT_EQ(legacy_group_pair_link(*d, a, b), 0.6f);
  // The groups were built before this change, so chain 3 stays in group b, but it can no longer be
  // reached through chain 1.
  link(*d, 1, 3, 0.0f);
  // Now 0.5 counts as a second way: 0.6 + 0.4 x 0.5.
  EXPECT_FLOAT_EQ(legacy_group_pair_link(*d, a, b), 0.8f);
}

TEST(DocGroups, GroupLinksAreStrengthenedThroughAThirdGroup) {
  auto d = doc_position("X . X . X", 2, 2);
  LegacyWorkArea& w = *d->work;
  link(*d, 1, 2, 0.5f);
  link(*d, 2, 3, 0.5f);
  link(*d, 1, 3, 0.2f);
  make_doc_groups(*d);
  ASSERT_EQ(w.group_count, 3);
  legacy_make_group_links(*d);
  // The way through group 2 gives 0.5 x 0.5 = 0.25, which beats the direct 0.2 and replaces it in
  // both directions.
  EXPECT_FLOAT_EQ(w.group_link[1][3], 0.25f);
  EXPECT_FLOAT_EQ(w.group_link[3][1], 0.25f);
  // The detour through group 3 is worth at most 0.25 x 0.5 = 0.125, so the direct link stands.
  EXPECT_FLOAT_EQ(w.group_link[1][2], 0.5f);
  EXPECT_EQ(w.group_link[2][2], 1.0f);
}

TEST(DocGroups, MapHolding400) {
  int32_t map[400] = {};
  EXPECT_FALSE(legacy_map_has_400(map));
  // This is the cell of (19,19), the last point of the board, so a scan that stopped one line
  // short would miss it.
  map[20 * 19 + 19] = 400;
  EXPECT_TRUE(legacy_map_has_400(map));
  // Lowering the only board cell to 399 leaves the off-board 500 as the one value that could
  // wrongly give true.
  map[20 * 19 + 19] = 399;
  map[20 * 0 + 5] = 500;  // not a board point
  EXPECT_FALSE(legacy_map_has_400(map));
}

}  // namespace
}  // namespace tavik::test
