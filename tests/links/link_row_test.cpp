#include "links/link_row.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/board.h"
#include "board/liberty.h"
#include "board/trial.h"
#include "links/link_fixture.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"

namespace tavik::test {
namespace {

// The row of the chain on a.
std::vector<float> row_of(GoEngine& e, At a) {
  std::vector<float> row(kDolCap, 0.0f);
  dol_link_row(e, chain_at(e, a.x, a.y), row.data());
  return row;
}

float link_of(GoEngine& e, At a, At b) { return row_of(e, a)[chain_at(e, b.x, b.y)]; }

TEST(LinkShapes, EveryPartnerKeepsTheLargestValueOfTheNineRuleSets) {
  constexpr RuleSet kRules[] = {diagonal_cut_link_rules, knight_link_rules,       one_jump_link_rules,
                                two_jump_link_rules,     large_knight_link_rules, three_jump_link_rules,
                                far_knight_link_rules,   two_diagonal_link_rule,  third_line_link_rules};
  // One black chain of three stones sees the others in several shapes at once.
  auto e = link_position(R"(
      . . . . . . .
      . X . X . . .
      . X . . . . .
      . X . . . X .
      . . . . . . .
  )", at(8, 8));
  const At a = at(9, 9);
  std::vector<float> row(kDolCap, 0.77f);
  eval_dol_links_by_shape(*e, chain_at(*e, 9, 9), row.data());
  EXPECT_EQ(row[0], 0.77f) << "entry 0 is not the row's";
  for (At b : {at(11, 9), at(13, 11)}) {
    float best = 0.0f;
    for (RuleSet r : kRules) best = std::max(best, rule_link(*e, r, a, b));
    EXPECT_EQ(row[chain_at(*e, b.x, b.y)], best) << b.x << "," << b.y << board_text(*e);
    EXPECT_GT(best, 0.0f);
  }
  for (int j = e->dolnumber + 1; j < kDolCap; ++j) ASSERT_EQ(row[j], 0.0f) << j;
}

TEST(LinkRow, BambooJointBothWaysCappedByEitherStatus) {
  auto e = link_position(R"(
      X . X
      X . X
  )", at(9, 9));
  const At a = at(9, 9), b = at(11, 9);
  EXPECT_EQ(link_of(*e, a, b), 1.0f);
  EXPECT_EQ(link_of(*e, b, a), 1.0f);
  EXPECT_EQ(link_of(*e, a, a), 1.0f);
  e->dol_status[chain_at(*e, 11, 9)] = 2;
  EXPECT_EQ(link_of(*e, a, b), 0.5f) << "the partner's status caps";
  EXPECT_EQ(link_of(*e, b, a), 0.5f) << "the chain's own status caps";
  EXPECT_EQ(link_of(*e, b, b), 1.0f);
}

TEST(LinkRow, JumpFromAWallToALoneStoneByItsLiberties) {
  struct Case {
    const char* diagram;
    At origin, lone;
    int liberties;
    float want;
  };
  // The same jumps across the rows: the lone stone two columns from the wall.
  const Case cases[] = {
      {". . . .\nX . X O\nX . . .", at(9, 8), at(11, 9), 3, 0.951f},
      {". . . .\nX . X .\nX . . .", at(9, 8), at(11, 9), 4, 1.0f},
      {". X X\n. . .\n. X .\n. O .", at(8, 9), at(9, 11), 3, 0.951f},
      {". X X\n. . .\n. X .\n. . .", at(8, 9), at(9, 11), 4, 1.0f},
  };
  for (const Case& c : cases) {
    auto e = link_position(c.diagram, c.origin);
    const int wall = chain_at(*e, 9, 9), lone = chain_at(*e, c.lone.x, c.lone.y);
    ASSERT_EQ(e->dol_face[lone], c.liberties);
    ASSERT_GT(jump_link(*e, wall, lone), 0.95f) << board_text(*e);
    EXPECT_EQ(link_of(*e, at(9, 9), c.lone), c.want) << board_text(*e);
    EXPECT_EQ(link_of(*e, c.lone, at(9, 9)), c.want);
  }
}

TEST(LinkRow, OwnStatusCapsEveryEntryAboveOneTenth) {
  // Black (9,9) jumps to (11,9) and reaches (11,11) two diagonal steps away.
  auto e = link_position(R"(
      X . X
      . . .
      . . X
  )", at(9, 9));
  const int a = chain_at(*e, 9, 9), b = chain_at(*e, 11, 9), c = chain_at(*e, 11, 11);
  auto before = row_of(*e, at(9, 9));
  ASSERT_GT(before[b], 0.75f);
  ASSERT_EQ(before[c], 0.5f);
  const float caps[] = {0.0f, 0.25f, 0.5f, 0.75f};
  for (int status = 0; status <= 3; ++status) {
    e->dol_status[a] = status;
    auto row = row_of(*e, at(9, 9));
    EXPECT_EQ(row[a], 1.0f);
    EXPECT_EQ(row[b], std::min(before[b], caps[status])) << status;
    EXPECT_EQ(row[c], std::min(before[c], caps[status])) << status;
  }
}

TEST(LinkRow, OwnStatusCapsEveryEntryOfAManyChainBoard) {
  // Some fifty chains, so that links stand at ids far past the first few.
  auto e = link_position(R"(
      O . O . O . O . O . O . O . O . O . O
      . . . . . . . . . . . . . . . . . . .
      O . O . O . O . O . O . O . O . O . O
      . . . . . . . . . . . . . . . . . . .
      . X . X . . X . . X X . . . X . X . .
      . . . . . X . . . . . . X . . . . X .
      X . . X . . . O . X . . . X . . X . .
      . X . . . X . . . . . X . . O . . . X
      . . X . . . . X . . X . . . . X . . .
      . X . . X . X . . X . . X . X . . X .
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
  )", at(1, 1));
  ASSERT_GT(e->dolnumber, 40);
  const float caps[] = {0.0f, 0.25f, 0.5f, 0.75f};
  int capped_far = 0;
  for (int a = 1; a <= e->dolnumber; ++a) {
    if (e->dol_stones[a] <= 0) continue;
    std::vector<float> before(kDolCap, 0.0f);
    dol_link_row(*e, a, before.data());
    for (int status = 0; status <= 3; ++status) {
      e->dol_status[a] = status;
      std::vector<float> row(kDolCap, 0.0f);
      dol_link_row(*e, a, row.data());
      for (int j = 1; j <= e->dolnumber; ++j) {
        const float want = j == a ? 1.0f : before[j] > 0.1f ? std::min(before[j], caps[status]) : before[j];
        ASSERT_EQ(row[j], want) << "chain " << a << " status " << status << " entry " << j;
        capped_far += j > 16 && j != a && before[j] > caps[status];
      }
    }
    e->dol_status[a] = 4;
  }
  EXPECT_GT(capped_far, 10);
}

TEST(LinkRow, ALoneStoneInKoHoldsTheChainsAroundItsLibertyAtThreeQuarters) {
  // Black (10,9) is in atari, and white taking it on (10,8) would be a ko.
  auto e = link_position(R"(
      . X .
      X . X
      O X O
      . O .
  )", at(9, 7));
  const int d = chain_at(*e, 10, 9);
  ASSERT_TRUE(is_pe_stone(*e, d));
  for (At k : {at(9, 8), at(11, 8), at(10, 7)}) EXPECT_EQ(link_of(*e, at(10, 9), k), 0.75f) << k.x << "," << k.y;
  e->dol_status[d] = 3;
  EXPECT_EQ(link_of(*e, at(10, 9), at(10, 7)), 0.75f);
  e->dol_status[d] = 2;
  EXPECT_EQ(link_of(*e, at(10, 9), at(10, 7)), 0.5f) << "the floor comes before the caps";
}

// The points of the shared point list.
std::vector<std::pair<int, int>> listed_points(const GoEngine& e) {
  std::vector<std::pair<int, int>> v;
  for (int i = 1; i <= e.point_list.count; ++i) v.emplace_back(e.point_list.x[i], e.point_list.y[i]);
  return v;
}

// The row leaves the shared point list as the tiger's-mouth measure of the
// last chain of the colour that lists leaves it: a far chain's listing (the
// liberties of the chain of the pair with fewer of them) or a near one's.
TEST(LinkRow, TheLastChainOfTheColourThatListsLeavesItsListing) {
  struct Case {
    const char* diagram;
    At chain, last;
    bool last_is_near;
  };
  const Case cases[] = {
      // (13,10) is far from (9,10) and comes after the far (15,9) and the
      // near jump to (11,10), which lists nothing; white (14,10) leaves
      // (13,10) the fewer liberties.
      {". . . . . . X\nX . X . X O .", at(9, 10), at(13, 10), false},
      // The knight's move to (11,11) lists, after the far (13,9) with 3 liberties.
      {". . . . X O\nX . . . . .\n. . X . . .", at(9, 10), at(11, 11), true},
      // Read from (11,11), the last chain of the colour: the near (9,10),
      // which has the fewer liberties and shares none, leaves its listing,
      // never the row's own chain.
      {". . . . X O\nX O . . . .\n. . X . . .", at(11, 11), at(9, 10), false},
  };
  for (const Case& c : cases) {
    auto e = link_position(c.diagram, at(9, 9));
    const int d = chain_at(*e, c.chain.x, c.chain.y), j = chain_at(*e, c.last.x, c.last.y);
    row_of(*e, c.chain);
    const auto left = listed_points(*e);
    if (c.last_is_near) {
      hogu_connected(*e, d, j);
    } else {
      ASSERT_LT(e->dol_face[j], e->dol_face[d]);
      find_dol_free_side_point(*e, j, 10);
    }
    EXPECT_EQ(left, listed_points(*e)) << board_text(*e);
    EXPECT_FALSE(left.empty());
  }
}

// A pair that only a tiger's mouth on a shared liberty holds: the row asks the
// measure there, and it links the pair fully.
TEST(LinkRow, ATigersMouthOnASharedLibertyLinksThePair) {
  auto e = link_position(R"(
      X . X
      O X .
  )", at(9, 9));
  const int a = chain_at(*e, 9, 9), b = chain_at(*e, 10, 10);
  ASSERT_EQ(diagonal_link(*e, a, b), 0.0f) << board_text(*e);
  ASSERT_EQ(hogu_connected(*e, a, b), 1.0f) << board_text(*e);
  EXPECT_EQ(row_of(*e, at(9, 9))[b], 1.0f) << board_text(*e);
  EXPECT_EQ(row_of(*e, at(10, 10))[a], 1.0f) << board_text(*e);
}

TEST(LinkRow, OwnStatusCapsAFarLinkToo) {
  // The three-space jump to (13,9) is shape alone: no pair measure reaches it.
  auto e = link_position("X . . . X", at(9, 9));
  const int a = chain_at(*e, 9, 9), b = chain_at(*e, 13, 9);
  const float before = row_of(*e, at(9, 9))[b];
  ASSERT_GT(before, 0.25f);
  e->dol_status[a] = 1;
  EXPECT_EQ(row_of(*e, at(9, 9))[b], 0.25f);
  e->dol_status[a] = 4;
  e->dol_status[b] = 0;
  EXPECT_EQ(row_of(*e, at(9, 9))[b], 0.0f);
}

// A chain id given back by a trial stone and taken again by a game stone: the
// row of its new chain owes nothing to the old one.
TEST(LinkRow, AReusedChainIdStartsFromAFreshRow) {
  const char* diagram = R"(
      X . X . . .
      . . . . . .
  )";
  auto e = link_position(diagram, at(9, 9));
  const int id = e->dolnumber + 1;
  ASSERT_TRUE(fmake_do(*e, 10, 10, 1, 1, 30));  // a trial stone opens the next id
  ASSERT_EQ(e->dol_pan[10][10], id);
  e->dol_status[id] = 4;
  float trial_row[kDolCap] = {};
  dol_link_row(*e, id, trial_row);
  for (int j = 1; j <= e->dolnumber; ++j) set_dol_link_at(*e, id, j, trial_row[j]);
  ASSERT_GT(dol_link_at(*e, id, chain_at(*e, 9, 9)), 0.0f);
  recover(*e, 10, 10, 30);
  play_stone(*e, 1, 14, 9);  // the game stone takes the id back
  ASSERT_EQ(e->dol_pan[14][9], id);
  settle(*e);
  std::vector<float> row(kDolCap);
  for (int j = 0; j < kDolCap; ++j) row[j] = dol_link_at(*e, id, j);
  dol_link_row(*e, id, row.data());

  auto fresh = link_position(diagram, at(9, 9));
  play_stone(*fresh, 1, 14, 9);
  settle(*fresh);
  auto want = row_of(*fresh, at(14, 9));
  for (int j = 1; j < kDolCap; ++j) ASSERT_EQ(row[j], want[j]) << j;
}

TEST(LinkRow, PointLinkedToAGroupThroughItsListOrItsLinks) {
  auto e = link_position(R"(
      X . X . O
  )", at(9, 9));
  const int a = chain_at(*e, 9, 9), b = chain_at(*e, 11, 9), w = chain_at(*e, 13, 9);
  // Group 1 holds chain b only.
  e->malnumber = 1;
  e->color_of_mal[1] = 1;
  e->mal_dol_count[1] = 1;
  e->mal_ptr(1)->mal_dols[1] = b;
  e->mal_dol[b] = 1;
  int none[kFoundCap] = {0};
  int listed[kFoundCap] = {1, b};
  EXPECT_TRUE(point_linked_to_mal(*e, 9, 9, 1, listed));
  set_dol_link_at(*e, a, b, 0.85f);
  EXPECT_FALSE(point_linked_to_mal(*e, 9, 9, 1, none));
  set_dol_link_at(*e, a, b, 0.86f);
  EXPECT_TRUE(point_linked_to_mal(*e, 9, 9, 1, none));
  EXPECT_FALSE(point_linked_to_mal(*e, 13, 9, 1, listed)) << "white stone, black group";
  e->mal_dol_count[1] = 0;
  EXPECT_FALSE(point_linked_to_mal(*e, 9, 9, 1, none));
  (void)w;
}

}  // namespace
}  // namespace tavik::test
