// Neighbourhood queries: which chains and groups are found, in which order.
#include <gtest/gtest.h>

#include <vector>

#include "board/core.h"
#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// Small hand-made positions show which chains or groups a neighbourhood query finds around a
// point, a chain or a group, and what the area counters and evaluation figures return. A diagram
// becomes an engine, the query leaves ids in that engine's found list, and found_ids reads them
// back to compare with ids looked up by stone coordinates. Where lists are compared their order
// counts too, so a changed visit order fails even with the same set. The list outlasts a query,
// which is why several tests zero found_count first. Some tests write liberty counts, group
// strengths or read marks by hand to isolate one condition.
constexpr int kBlack = 1, kWhite = -1;

// Black stones around (4,4), which holds one itself.
constexpr const char* kAround = R"(
    . . . . . . .
    . . . X . . .
    . . X . . . .
    . . . X . . X
    . . . . . . .
    . . . . . X .
    . . . . . . .
)";

using Primitive = void (*)(GoEngine&, int, int, int);

struct PrimitiveCase {
  const char* name;
  Primitive query;
  Points found;  // the points of the chains found, in order
};

TEST(PointPrimitives, FindChainsInTheirVisitOrder) {
  GoEngine& e = position(kAround, at(1, 1));
  const PrimitiveCase cases[] = {
      {"cross", side_dol_cross, {{4, 4}}},
      {"diag", side_dol_diag, {{4, 4}, {3, 3}}},
      {"jump", side_dol_jump, {{4, 4}, {4, 2}, {3, 3}}},
      {"jump_diag", side_dol_jump_diag, {{4, 4}, {4, 2}, {3, 3}}},
  };
  for (const PrimitiveCase& c : cases) {
    e.found_count = 0;
    c.query(e, kBlack, 4, 4);
    std::vector<int> want;
    // Cases name chains by a stone's coordinates because the ids exist only once the diagram has
    // been placed.
    for (auto [x, y] : c.found) want.push_back(chain_at(e, x, y));
    EXPECT_EQ(found_ids(e), want) << c.name << "\n" << points_text(e, c.found);
  }
  // Three steps out: the two far stones too.
  e.found_count = 0;
  side_dol_jump2_diag(e, kBlack, 4, 4);
  // All five stones of the diagram are separate chains, so 5 means that (7,4), three steps in
  // line, and (6,6), two diagonal steps away, were both reached.
  EXPECT_EQ(e.found_count, 5);
  // Colour 0 matches nothing, not even empty points.
  e.found_count = 0;
  // (4,5) is empty and has empty neighbours, so a plain comparison of board value with colour
  // would match here.
  side_dol_cross(e, 0, 4, 5);
  side_dol_jump(e, 0, 4, 5);
  EXPECT_EQ(e.found_count, 0);
}

TEST(ChainWrappers, EnemyInAtariNextToALibertyOnly) {
  GoEngine& e = position("X O . X\n. X . .", at(1, 1));
  const int d = chain_at(e, 4, 1), white = chain_at(e, 2, 1);
  // White at (2,1) does not touch d; they meet at (3,1), which is white's one liberty.
  dol_side_enemy_libs(e, d, 1);
  EXPECT_EQ(found_ids(e), std::vector<int>{white});
  // A chain with one liberty is not found for 2, so the argument is no upper bound. The list is
  // not zeroed in between, so the query itself must drop the earlier result.
  dol_side_enemy_libs(e, d, 2);
  EXPECT_TRUE(found_ids(e).empty());
}

TEST(ChainWrappers, SharedLibertiesDropTheChainItself) {
  GoEngine& e = position(R"(
      X . X
      . X .
  )", at(1, 1));
  const int a = chain_at(e, 1, 1), b = chain_at(e, 3, 1), d = chain_at(e, 2, 2);
  dol_side_shared_face(e, d);
  EXPECT_EQ(found_ids(e), (std::vector<int>{a, b}));  // the last entry took d's place
  e.found_count = 0;
  dol_side_shared_face_self(e, d);
  // This is the order before removal: d, b, a. Moving the last entry a into d's slot gives the a,
  // b expected above.
  EXPECT_EQ(found_ids(e), (std::vector<int>{d, b, a}));
}

TEST(ChainWrappers, EnemyFarReachesBeyondEmptyNeighbours) {
  GoEngine& e = position(R"(
      . . . . . .
      . . . . . .
      . . X . O .
      . . . . . .
      . . . . . .
      . . O . . O
  )", at(1, 1));
  dol_side_enemy_far(e, chain_at(e, 3, 3));
  // (5,3) two steps away in line; (3,6) next to the point two steps away; (6,6) too far.
  EXPECT_EQ(found_ids(e), (std::vector<int>{chain_at(e, 3, 6), chain_at(e, 5, 3)}));
}

TEST(NeighbourChains, WeakAndWeakestAdjacentChainsNeedASafeGroup) {
  GoEngine& e = position(R"(
      . X .
      X . X
      . X .
  )", at(1, 1));
  const int c = chain_at(e, 2, 1), a = chain_at(e, 1, 2), b = chain_at(e, 3, 2), d = chain_at(e, 2, 3);
  // The counts are overwritten to force the choice: on the board a has 3 liberties and b has 4.
  e.dol_face[a] = 2;
  e.dol_face[b] = 2;
  set_group(e, 1, {a}, 0.12f);  // exactly 0.12 is not enough
  set_group(e, 2, {b, c}, 0.13f);
  EXPECT_EQ(weak_adjacent_dol(e, 2, 2, d), b);
  EXPECT_EQ(weakest_adjacent_dol(e, 2, 2, d), b);
  e.dol_face[c] = 2;  // a tie keeps the first in the order (x-1,y), (x+1,y), (x,y-1), (x,y+1)
  EXPECT_EQ(weakest_adjacent_dol(e, 2, 2, d), b);
  e.dol_face[b] = 3;
  // With b at 3 liberties, c at 2 is strictly lower, so its later place in the order no longer
  // matters.
  EXPECT_EQ(weakest_adjacent_dol(e, 2, 2, d), c);
  EXPECT_EQ(weak_adjacent_dol(e, 2, 2, d), c);
}

TEST(GroupWrappers, EnemyChainsReadForTheGroupAreKept) {
  GoEngine& e = position(R"(
      . O . .
      O X X O
      . O . .
  )", at(1, 1));
  const int black = chain_at(e, 2, 2);
  const int up = chain_at(e, 2, 1), left = chain_at(e, 1, 2), right = chain_at(e, 4, 2), down = chain_at(e, 2, 3);
  set_group(e, 1, {black}, 0.5f);
  // A chain is kept when its mark is the group's own number, here 1, or 0; the chains marked 5 are
  // left out.
  e.dol_read_mal[up] = 1;
  e.dol_read_mal[left] = 5;
  e.dol_read_mal[right] = 0;
  e.dol_read_mal[down] = 5;
  mal_side_enemy_dols_for_mal(e, 1);
  EXPECT_EQ(found_ids(e), (std::vector<int>{up, right}));
  // With life code 3 the marks no longer filter, so left and down come back and all four
  // neighbours are found.
  e.mal_ptr(1)->life_code = 3;
  mal_side_enemy_dols_for_mal(e, 1);
  EXPECT_EQ(e.found_count, 4);
}

TEST(GroupWrappers, TwoPointReachIsClosedOnlyByOwnStonesOnBothFlanks) {
  GoEngine& e = position(R"(
      . . . . .
      . . . . .
      . . X . .
      . . . . .
      . . . . .
      . . O . .
  )", at(1, 1));
  set_group(e, 1, {chain_at(e, 3, 3)}, 0.5f);
  set_group(e, 2, {chain_at(e, 3, 6)}, 0.5f);
  e.found_count = 0;
  mal_side_enemy_mals_jump2(e, 1);
  // The list holds group numbers here, not chain ids: 2 is the white group.
  EXPECT_EQ(found_ids(e), std::vector<int>{2});
  // The stones land on (2,4) and (4,5), one on each side but at different heights, and that is
  // enough to close the way to (3,6).
  place(e, "X . .\n. . X", at(2, 4));  // own stones on both flanks of the pair (3,4), (3,5)
  e.found_count = 0;
  mal_side_enemy_mals_jump2(e, 1);
  EXPECT_TRUE(found_ids(e).empty());
}

struct CounterCase {
  const char* name;
  int (*count)(GoEngine&, int, int, int);
  int x, y, colour, want;
};

TEST(Counters, CountSafeStonesInTheirAreas) {
  GoEngine& e = position(R"(
      X X . . X
      X O . . .
      . . . . .
      . . . . .
      X . . . X
  )", at(1, 1));
  // The areas differ by few points, so each case turns on particular stones. Around (3,3) the 5x5
  // square has black on (2,1) and (1,2), while the other four black stones stand on its corners
  // or, at (1,1), on one too, giving 2. Around (3,2) the 3x3 square holds (2,1), and (1,2) two
  // steps to the left makes 2.
  const CounterCase cases[] = {
      {"square3 empty of black", count_safe_square3, 3, 3, kBlack, 0},
      {"square3 white", count_safe_square3, 3, 3, kWhite, 1},
      {"square5 without corners", count_safe_square5, 3, 3, kBlack, 2},
      {"square3 plus lines", count_safe_square3_plus, 3, 3, kBlack, 0},
      {"square3 plus the point two steps away", count_safe_square3_plus, 3, 2, kBlack, 2},
      {"cross with the point", count_safe_cross, 1, 2, kBlack, 2},
      {"neighbours only", count_safe_neighbours, 1, 2, kBlack, 1},
      {"colour cross", count_colour_cross, 2, 1, kBlack, 2},
      {"off the board", count_safe_square5, 0, 3, kBlack, 0},
  };
  for (const CounterCase& c : cases) EXPECT_EQ(c.count(e, c.x, c.y, c.colour), c.want) << c.name;
  EXPECT_EQ(count_safe_square3_any(e, 2, 2), 4);
}

TEST(Figures, StageDampAndDeadArea) {
  auto e = new_engine();
  e->move_number = 100;
  EXPECT_FLOAT_EQ(stage_damp_value(*e, 1500.0f), 0.7f * 1200.0f + 300.0f);
  EXPECT_FLOAT_EQ(stage_damp_value(*e, 1000.0f), 700.0f);
  e->move_number = 300;
  EXPECT_FLOAT_EQ(stage_damp_value(*e, 1000.0f), 1000.0f);

  GoEngine& p = position(". X .\n. . .", at(5, 5));
  p.cur_side = kWhite;  // no white chain around: full value
  EXPECT_FLOAT_EQ(dead_area_factor(p, 5, 6), 1.0f);
  p.cur_side = kBlack;  // a nearly dead black chain: the point counts little
  set_group(p, 1, {chain_at(p, 6, 5)}, 0.01f);
  EXPECT_FLOAT_EQ(dead_area_factor(p, 5, 6), (0.01f + 0.01f) * 20.0f);
}

}  // namespace
}  // namespace tavik::test
