#include "groups/mal_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

// Sets the link of chain a to chain b and back.
void link(GoEngine& e, int a, int b, float v) {
  set_dol_link_at(e, a, b, v);
  set_dol_link_at(e, b, a, v);
}

// The chain ids of group m, in joining order.
std::vector<int> chains_of(const GoEngine& e, int m) {
  std::vector<int> out;
  for (int k = 1; k <= e.mal_dol_count[m]; ++k) out.push_back(e.mal_ptr(m)->mal_dols[k]);
  return out;
}

// Four black chains in a row: 1 (5,5), 2 (7,5), 3 (9,5), 4 (11,5) with (12,5).
std::unique_ptr<GoEngine> four_chains() {
  return new_position(". X . X . X . X X", at(4, 5));
}

struct JoinCase {
  const char* name;
  std::vector<std::pair<int, int>> pairs;  // chain pairs linked at the given value
  float value;
  std::vector<int> group_of;   // group of chains 1..4
  int malnumber;
};

class JoinTest : public ::testing::TestWithParam<JoinCase> {};

// Chains join the group of an earlier chain at a link of 0.8 and more; a chain
// linked to two groups merges them into the group it entered first.
TEST_P(JoinTest, LinksDecideTheGroups) {
  const JoinCase& c = GetParam();
  auto e = four_chains();
  for (auto [a, b] : c.pairs) link(*e, a, b, c.value);
  rebuild_mals(*e);
  EXPECT_EQ(e->malnumber, c.malnumber);
  for (int d = 1; d <= 4; ++d) EXPECT_EQ(e->mal_dol[d], c.group_of[d - 1]) << "chain " << d;
  int stones = 0;
  for (int m = 1; m <= e->malnumber; ++m) stones += e->mal_stones[m];
  EXPECT_EQ(stones, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, JoinTest,
    ::testing::Values(JoinCase{"Unlinked", {}, 0.0f, {1, 2, 3, 4}, 4},
                      JoinCase{"ExactlyPointEightJoins", {{1, 2}}, 0.8f, {1, 1, 2, 3}, 3},
                      JoinCase{"PointSevenNineOpens", {{1, 2}}, 0.79f, {1, 2, 3, 4}, 4},
                      // 4 links to 1 and to 3 (group 3): group 3 is absorbed into group 1.
                      JoinCase{"MergeIntoFirstEntered", {{1, 4}, {3, 4}}, 0.9f, {1, 2, 1, 1}, 3},
                      JoinCase{"ChainOfThree", {{1, 2}, {2, 3}}, 1.0f, {1, 1, 1, 2}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MalBuild, MergedGroupKeepsStoneOrderAndTheAbsorbedIdStaysEmpty) {
  auto e = four_chains();
  link(*e, 3, 4, 0.9f);  // group 3 = chains 3, 4
  link(*e, 1, 4, 0.9f);
  link(*e, 2, 4, 0.9f);  // chain 4 enters group 1 first, then absorbs group 2... into 1
  rebuild_mals(*e);
  // Chain 2 opens group 2, chain 3 group 3; chain 4 joins group 1 through chain 1,
  // then absorbs groups 2 and 3.
  EXPECT_EQ(e->malnumber, 3);
  EXPECT_EQ(chains_of(*e, 1), (std::vector<int>{1, 4, 2, 3}));
  EXPECT_EQ(e->mal_stones[1], 5);
  const MalRecord* r = e->mal_ptr(1);
  const int want[][2] = {{5, 5}, {11, 5}, {12, 5}, {7, 5}, {9, 5}};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(r->mal_stone_x[k], want[k - 1][0]) << k;
    EXPECT_EQ(r->mal_stone_y[k], want[k - 1][1]) << k;
    EXPECT_EQ(e->mal_pan[want[k - 1][0]][want[k - 1][1]], 1);
  }
  for (int m : {2, 3}) {
    EXPECT_EQ(e->mal_stones[m], 0);
    EXPECT_EQ(e->mal_dol_count[m], 0);
    EXPECT_EQ(e->color_of_mal[m], 1);
  }
  for (int m = 1; m <= 3; ++m) EXPECT_EQ(e->mal_ptr(m)->mal_link[m], 1.0f);
}

// A link to a chain that has no group (its stones were taken) joins nothing:
// the chain opens a group of its own and group 0 stays empty.
TEST(MalBuild, ChainWithoutGroupIsJoinedByNothing) {
  auto e = four_chains();
  link(*e, 1, 2, 0.9f);
  e->dol_stones[1] = 0;  // chain 1 has lost its stones
  rebuild_mals(*e);
  EXPECT_EQ(e->mal_dol[2], 1);
  EXPECT_EQ(e->mal_stones[1], 1);
  EXPECT_EQ(e->mal_stones[0], 0);
  EXPECT_EQ(e->mal_dol_count[0], 0);
  EXPECT_FALSE(merge_into_mal(*e, 3, 1));
  EXPECT_EQ(e->mal_dol[3], 2);
}

struct RaiseCase {
  const char* name;
  int bx, by;   // the stone of group b
  float link;
  int status;   // of group a's one chain
  float want;
};

class RaiseTest : public ::testing::TestWithParam<RaiseCase> {};

// A safe one-chain group two of whose liberties touch the other group is
// raised to 0.81 when its connection lies strictly between 0.45 and 0.85.
TEST_P(RaiseTest, SharedLibertiesRaiseTheConnection) {
  const RaiseCase& c = GetParam();
  auto e = new_engine();
  place(*e, "X", at(5, 5));
  place(*e, "X", at(c.bx, c.by));
  e->dol_status[1] = c.status;
  if (c.link < kMalJoinLink) {
    link(*e, 1, 2, c.link);
    rebuild_mals(*e);
    EXPECT_FLOAT_EQ(e->mal_ptr(1)->mal_link[2], c.want) << board_text(*e);
    EXPECT_FLOAT_EQ(e->mal_ptr(2)->mal_link[1], c.want);
  } else {
    rebuild_mals(*e);
    link(*e, 1, 2, c.link);  // a link the chains took after the groups were built
  }
  EXPECT_FLOAT_EQ(mal_connection_value(*e, 1, 2), c.want);
  EXPECT_FLOAT_EQ(mal_connection_value(*e, 2, 2), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Groups, RaiseTest,
                         ::testing::Values(RaiseCase{"TwoLibertiesTouch", 4, 4, 0.6f, 4, 0.81f},
                                           RaiseCase{"OneLibertyTouches", 3, 5, 0.6f, 4, 0.6f},
                                           RaiseCase{"NotSafe", 4, 4, 0.6f, 3, 0.6f},
                                           RaiseCase{"AtPointEightFive", 4, 4, 0.85f, 4, 0.85f},
                                           RaiseCase{"AtPointFourFive", 4, 4, 0.45f, 4, 0.45f},
                                           RaiseCase{"WeakLinksStillCount", 4, 4, 0.3f, 4, 0.3f},
                                           RaiseCase{"NoLink", 4, 4, 0.0f, 4, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second link of a chain counts only where a path through its best link
// does not explain it.
TEST(MalBuild, SecondLinkAddsWhatTheBestDoesNotExplain) {
  auto e = new_position("X . X . X", at(5, 5));  // group a = chain 1, group b = chains 2 and 3
  link(*e, 2, 3, 0.9f);
  link(*e, 1, 2, 0.6f);
  link(*e, 1, 3, 0.5f);
  rebuild_mals(*e);
  ASSERT_EQ(e->malnumber, 2);
  // 0.5 is explained by 0.6 x 0.9 x 1.06: the connection is the best link alone.
  EXPECT_FLOAT_EQ(e->mal_ptr(1)->mal_link[2], 0.6f);
  link(*e, 2, 3, 0.8f);
  link(*e, 1, 3, 0.55f);
  // 0.6 x 0.8 x 1.06 < 0.55: the second link counts.
  rebuild_mals(*e);
  ASSERT_EQ(e->malnumber, 2);
  EXPECT_FLOAT_EQ(e->mal_ptr(1)->mal_link[2], 0.6f + 0.4f * 0.55f);
}

// One indirect step: a link of 0.5 and one of 0.4 give at least 0.2; a second
// link of exactly 0.15 gives nothing.
TEST(MalBuild, IndirectLinksThroughAThirdGroup) {
  for (float nk : {0.4f, 0.15f}) {
    auto e = new_position("X . X . X", at(5, 5));
    link(*e, 1, 2, 0.5f);
    link(*e, 2, 3, nk);
    rebuild_mals(*e);
    const float want = nk > 0.15f ? 0.5f * 0.4f : 0.0f;
    EXPECT_FLOAT_EQ(e->mal_ptr(1)->mal_link[3], want) << nk;
    EXPECT_FLOAT_EQ(e->mal_ptr(3)->mal_link[1], want) << nk;
  }
}

// The group links as the plain rule reads them: each pair of live groups one
// of whose chains links above 0 to a chain of the other (either way) takes
// mal_connection_value, the others 0; then one indirect step in id order, a
// link above 0.1 to the middle group and one above 0.15 from it on, read as
// they stand; 1.0 for a group with itself.
std::vector<float> plain_group_links(GoEngine& e) {
  const int top = e.malnumber;
  std::vector<float> l((top + 1) * (top + 1), 0.0f);
  auto at = [&](int m, int n) -> float& { return l[m * (top + 1) + n]; };
  auto linked = [&](int m, int n) {
    for (int i = 1; i <= e.mal_dol_count[m]; ++i)
      for (int k = 1; k <= e.mal_dol_count[n]; ++k) {
        const int a = e.mal_ptr(m)->mal_dols[i], b = e.mal_ptr(n)->mal_dols[k];
        if (dol_link_at(e, a, b) > 0.0f || dol_link_at(e, b, a) > 0.0f) return true;
      }
    return false;
  };
  for (int m = 1; m <= top; ++m)
    for (int n = m + 1; n <= top; ++n)
      if (e.mal_stones[m] > 0 && e.mal_stones[n] > 0 && linked(m, n)) at(m, n) = at(n, m) = mal_connection_value(e, m, n);
  for (int m = 1; m < top; ++m)
    for (int n = 1; n <= top; ++n) {
      if (n == m || !(at(m, n) > 0.1f)) continue;
      for (int k = m + 1; k <= top; ++k) {
        if (k == n || !(at(n, k) > 0.15f)) continue;
        const float p = at(m, n) * at(n, k);
        if (at(m, k) < p) at(m, k) = at(k, m) = p;
      }
    }
  for (int m = 1; m <= top; ++m) at(m, m) = 1.0f;
  return l;
}

// Lone stones, linked pair by pair below the joining link (some one way only,
// some across more than sixteen link slots), give the group links of the plain
// rule bit for bit: two dozen of them, and a hundred, whose group ids fill two
// words of the link bit rows.
TEST(MalBuild, GroupLinksFollowEveryChainLinkAcrossTheSlots) {
  const std::string rows_of_ten = [] {
    std::string d;
    for (int r = 0; r < 10; ++r) d += (r % 2 == 0 ? "X . X . X . X . X . X . X . X . X . X\n"
                                                  : "O . O . O . O . O . O . O . O . O . O\n");
    return d;
  }();
  // A blank line between the stone rows keeps every stone a chain of its own.
  std::string hundred;
  for (std::size_t i = 0; i < rows_of_ten.size();) {
    const std::size_t j = rows_of_ten.find('\n', i);
    hundred += rows_of_ten.substr(i, j + 1 - i);
    if (j + 1 < rows_of_ten.size()) hundred += ". . . . . . . . . . . . . . . . . . .\n";
    i = j + 1;
  }
  struct Case {
    std::string diagram;
    At origin;
    int groups_above;  // the least group count the case needs
    int pairs;         // how many pairs are drawn
  };
  const Case cases[] = {
      {R"(
      X . X . X . X . X . X
      . . . . . . . . . . .
      X . X . X . X . X . X
      . . . . . . . . . . .
      X . X . X . X . X . X
      . . . . . . . . . . .
      O . O . O . O . O . O
  )",
       at(3, 3), 24, 300},
      {hundred, at(1, 1), 65, 2000},
  };
  for (const Case& c : cases) {
    auto e = new_position(c.diagram, c.origin);
    const int chains = e->dolnumber;
    ASSERT_GE(chains, c.groups_above);
    int highest_slot = 0;
    for (int d = 1; d <= chains; ++d) highest_slot = std::max(highest_slot, int(e->link_slot[d]));
    ASSERT_GT(highest_slot, 16);
    for (int d = 1; d <= chains; ++d)
      for (int k = 1; k <= chains; ++k)
        if (d != k) set_dol_link_at(*e, d, k, 0.0f);
    // A fixed spread of pairs and values: both ways, one way, and one value that
    // is not above 0.
    unsigned seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 1000; };
    for (int i = 0; i < c.pairs; ++i) {
      const int a = 1 + int(next() % unsigned(chains)), b = 1 + int(next() % unsigned(chains));
      if (a == b || e->color_of_dol[a] != e->color_of_dol[b]) continue;
      const float v = float(next() % 79) / 100.0f;  // 0 .. 0.78, below the joining link
      if (i % 2 == 0) set_dol_link_at(*e, a, b, v);
      else link(*e, a, b, v);
    }
    rebuild_mals(*e);
    ASSERT_EQ(e->malnumber, chains);
    const std::vector<float> want = plain_group_links(*e);
    const int top = e->malnumber;
    int beyond_first_word = 0;  // indirect links whose far group lies in the second word
    for (int m = 1; m <= top; ++m)
      for (int n = 1; n <= top; ++n) {
        ASSERT_EQ(e->mal_ptr(m)->mal_link[n], want[m * (top + 1) + n]) << chains << ": " << m << " " << n;
        beyond_first_word += m < 64 && n >= 64 && want[m * (top + 1) + n] > 0.0f;
      }
    if (top >= 64) {
      EXPECT_GT(beyond_first_word, 0);
    }
  }
}

// The link of chain a to chain b as the plain rule reads it: 0 for an id out
// of range or 0, the chain's own link for a == b, else the matrix entry.
float plain_dol_link(const GoEngine& e, int a, int b) {
  if (a <= 0 || b <= 0 || a >= kDolCap || b >= kDolCap) return 0.0f;
  return dol_link_at(e, a, b);
}

// The connection of groups a and b before any raise by shared liberties, as
// the plain rule reads it: for each chain of one group its best link to the
// other's chains plus the second one a path through the best does not explain,
// the largest of these either way, at most 1.
float plain_mal_link(const GoEngine& e, int a, int b) {
  auto dol_to_mal = [&](int d1, int m) {
    float best = 0.0f, second = 0.0f;
    int best_dol = 0, second_dol = 0;
    for (int k = 1; k <= e.mal_dol_count[m]; ++k) {
      const int d2 = e.mal_ptr(m)->mal_dols[k];
      const float v = plain_dol_link(e, d1, d2);
      if (v <= 0.37f && v <= best) continue;
      if (v <= best) {
        if (v <= second) continue;
        if (best * plain_dol_link(e, d2, best_dol) * 1.06 < v) second = v, second_dol = d2;
        continue;
      }
      if (best_dol != 0) {
        if (v * plain_dol_link(e, d2, best_dol) * 1.06 < plain_dol_link(e, d1, best_dol)) {
          second = best, second_dol = best_dol;
        } else if (v * plain_dol_link(e, d2, second_dol) * 1.06 >= plain_dol_link(e, d1, second_dol)) {
          second = 0.0f, second_dol = 0;
        }
      }
      best = v, best_dol = d2;
    }
    return best_dol == 0 ? 0.0f : best + (1.0f - best) * second;
  };
  auto one_way = [&](int m, int n) {
    float r = 0.0f;
    for (int k = 1; k <= e.mal_dol_count[m]; ++k) r = std::max(r, dol_to_mal(e.mal_ptr(m)->mal_dols[k], n));
    return r;
  };
  return std::min(std::max(one_way(a, b), one_way(b, a)), 1.0f);
}

// Groups of one to three chains, one chain in two groups (read by its own
// link) and a chain entry out of range (read as no link), connect as the plain
// rule says, bit for bit, over many spreads of chain links.
TEST(MalBuild, GroupConnectionReadsEveryChainLink) {
  auto e = new_position(R"(
      X . X . X . X . X . X
      . . . . . . . . . . .
      X . X . X . X . X . X
  )", at(3, 3));
  const int chains = e->dolnumber;
  ASSERT_GE(chains, 12);
  set_group(*e, 50, {1, 2, 3}, 0.5f);
  set_group(*e, 51, {4, 5}, 0.5f);
  set_group(*e, 52, {3, 6, 7}, 0.5f);  // chain 3 is also in group 50
  set_group(*e, 53, {8}, 0.5f);
  set_group(*e, 54, {9, 10}, 0.5f);
  e->mal_ptr(54)->mal_dols[2] = kDolCap + 3;  // an entry out of range
  e->mal_ptr(53)->mal_dols[1] = 0;             // a group whose one entry is 0
  unsigned seed = 777;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 1000; };
  int compared = 0;
  for (int spread = 0; spread < 60; ++spread) {
    for (int a = 1; a <= chains; ++a)
      for (int b = 1; b <= chains; ++b) {
        // Links well off the raise band, with some chains linked to nothing.
        const unsigned r = next();
        set_dol_link_at(*e, a, b, r < 400 ? 0.0f : r < 700 ? float(r % 45) / 100.0f : 0.85f + float(r % 16) / 100.0f);
      }
    for (int m = 50; m <= 54; ++m)
      for (int n = 50; n <= 54; ++n) {
        if (m == n) continue;
        const float want = plain_mal_link(*e, m, n);
        if (want > 0.45f && want < 0.85f) continue;  // the raise by shared liberties has tests of its own
        ASSERT_EQ(mal_connection_value(*e, m, n), want) << spread << ": " << m << " " << n;
        ++compared;
      }
  }
  EXPECT_GT(compared, 600);
}

// Groups of one chain connect by the one link between their chains, to
// each other and to the chains of larger groups, either way, as the plain
// rule reads it, bit for bit: links of 0 and below, the least float above 0,
// the bars of the rule, above 1 and infinite (a first link of infinity reads
// as no link), a chain in both groups (read by its own link) and entries
// that link to nothing.
TEST(MalBuild, OneChainGroupsReadTheirOneLinkAsThePlainRule) {
  auto e = new_position("X . X . X . X", at(3, 3));
  ASSERT_EQ(e->dolnumber, 4);
  set_group(*e, 60, {1}, 0.5f);
  set_group(*e, 61, {2}, 0.5f);
  set_group(*e, 62, {1}, 0.5f);  // chain 1 again
  set_group(*e, 63, {3}, 0.5f);
  set_group(*e, 64, {4}, 0.5f);
  set_group(*e, 65, {4}, 0.5f);
  e->mal_ptr(64)->mal_dols[1] = kDolCap + 2;  // an entry out of range
  e->mal_ptr(65)->mal_dols[1] = 0;             // an entry of 0
  set_group(*e, 66, {2, 3}, 0.5f);
  set_group(*e, 67, {4, 1}, 0.5f);  // chain 1 in a larger group too
  const float links[] = {0.0f, -0.0f, -0.3f, std::numeric_limits<float>::denorm_min(), 0.2f, 0.37f, 0.45f,
                         0.6f, 0.85f, 0.9f, 1.0f, 1.25f, std::numeric_limits<float>::infinity()};
  int compared = 0, above_zero = 0;
  for (float there : links)
    for (float back : links) {
      set_dol_link_at(*e, 1, 2, there);
      set_dol_link_at(*e, 2, 1, back);
      set_dol_link_at(*e, 1, 3, back);
      set_dol_link_at(*e, 3, 1, there);
      set_dol_link_at(*e, 1, 1, there);  // chain 1's link with itself
      set_dol_link_at(*e, 2, 3, there);
      set_dol_link_at(*e, 3, 2, back);
      set_dol_link_at(*e, 1, 4, back);
      set_dol_link_at(*e, 4, 1, there);
      set_dol_link_at(*e, 4, 2, back);
      for (int m = 60; m <= 67; ++m)
        for (int n = 60; n <= 67; ++n) {
          if (m == n) continue;
          const float want = plain_mal_link(*e, m, n);
          if (want > 0.45f && want < 0.85f) continue;  // the raise by shared liberties has tests of its own
          const float got = mal_connection_value(*e, m, n);
          ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(want))
              << there << " " << back << ": " << m << " " << n << " gives " << got << ", not " << want;
          ++compared;
          if (want > 0.0f) ++above_zero;
        }
    }
  EXPECT_GT(compared, 5000);
  EXPECT_GT(above_zero, 2000);
}

TEST(MalBuild, LibertyFigureOfAGroup) {
  // Black (1,1)-(3,1) has one liberty at (4,1); black (7,3),(8,3) is free.
  auto e = new_position(R"(
      X X X . O . . . .
      O O O O . . . . .
      . . . . . . X X .
  )", at(1, 1));
  const int a = chain_at(*e, 1, 1), b = chain_at(*e, 7, 3);
  ASSERT_EQ(e->dol_face[a], 1);
  rebuild_mals(*e);
  EXPECT_EQ(mal_face_sum(*e, e->mal_dol[a]), 1);  // 2 + (1 - 2)
  EXPECT_EQ(e->mal_ptr(e->mal_dol[a])->face_sum, 1);
  EXPECT_EQ(mal_face_sum(*e, e->mal_dol[b]), 2 + 6 - 2);
  // Two chains of one liberty each, 5 stones in all: 0, replaced by 7.
  set_group(*e, 50, {a, b}, 0.5f);
  e->dol_face[b] = 1;
  EXPECT_EQ(mal_face_sum(*e, 50), 7);
  e->dol_face[b] = 6;
  // A real group keeps its figure at any id; scratch records and empty ids answer 4.
  set_group(*e, kMalLast, {b}, 0.5f);
  EXPECT_EQ(mal_face_sum(*e, kMalLast), 6);
  set_group(*e, kMalScratch, {b}, 0.5f);
  EXPECT_EQ(mal_face_sum(*e, kMalScratch), 4);
  EXPECT_EQ(mal_face_sum(*e, 0), 4);
  EXPECT_EQ(mal_face_sum(*e, 60), 4);
  e->mal_stones[61] = 3;
  EXPECT_EQ(mal_face_sum(*e, 61), 2);  // stones but no chains
}

TEST(MalBuild, StrengthAddsExtensionAndEyeSpace) {
  auto e = new_position(". X X .", at(5, 5));
  rebuild_mals(*e);
  MalRecord* r = e->mal_ptr(1);
  r->eye_space = 10.0f;
  r->ext_value = 0.1f;
  EXPECT_FLOAT_EQ(mal_strength(*e, 1), 6.0f + 6.0f + 2.0f);
  r->ext_value = 0.15f;
  EXPECT_FLOAT_EQ(mal_strength(*e, 1), 6.0f + 9.0f + 2.0f);
}

TEST(MalBuild, ZoneOfALoneStone) {
  auto e = new_position(R"(
      . . . . . . .
      . . . . O . .
      . . . X . . .
      . . . . . . .
      . . . . . . .
  )", at(5, 5));
  rebuild_mals(*e);
  const int m = e->mal_pan[8][7];
  const MalRecord* r = e->mal_ptr(m);
  EXPECT_EQ(r->zone[8][7], 1);
  EXPECT_EQ(r->zone[9][6], -1) << map_text(r->zone);
  // Liberties, diagonals, the flanks of the x-neighbours and the liberties' own neighbours.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{7, 7}, {9, 7}, {8, 6}, {8, 8}, {7, 6}, {7, 8}, {9, 8},
                                                       {6, 7}, {10, 7}, {8, 5}, {8, 9}, {6, 6}, {6, 8}})
    EXPECT_EQ(r->zone[x][y], 2) << x << "," << y << "\n" << map_text(r->zone);
  EXPECT_EQ(r->zone[8][10], 0);
  EXPECT_EQ(r->zone[11][7], 0);
  // (9,6) is beside the white stone: its flank needs (8,6) and (9,6) empty.
  EXPECT_EQ(r->zone[10][6], 0);
}

// A stone on the 4-4 point with no safe stone on or next to the 3-3 point
// takes the chains around the 2-2 point into its zone.
TEST(MalBuild, FourFourStoneSeesTheTwoTwoPoint) {
  for (bool guarded : {false, true}) {
    auto e = new_engine();
    place(*e, "O", at(1, 2));
    place(*e, "X", at(4, 4));
    if (guarded) place(*e, "X", at(3, 4));
    rebuild_mals(*e);
    const MalRecord* r = e->mal_ptr(e->mal_pan[4][4]);
    EXPECT_EQ(r->zone[1][2], guarded ? 0 : -1) << guarded << "\n" << map_text(r->zone);
  }
}

TEST(MalBuild, SeedSafetyAndOpenZoneCount) {
  auto e = new_position(R"(
      . . . .
      . X . O
      . . . .
  )", at(5, 5));
  const int b = chain_at(*e, 6, 6), w = chain_at(*e, 8, 6);
  e->dol_ptr(b)->mal_safety = 0.6f;
  e->dol_ptr(w)->safety = 0.9f;
  rebuild_mals(*e);
  const MalRecord* r = e->mal_ptr(e->mal_dol[b]);
  EXPECT_FLOAT_EQ(r->saf, 0.6f);
  EXPECT_FLOAT_EQ(r->p_saf, 0.3f);
  int zone2 = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) zone2 += r->zone[x][y] == 2;
  // (7,6), (8,5) and (8,7) touch the strong white stone.
  EXPECT_EQ(r->open_zone_count, static_cast<float>(zone2 - 3)) << map_text(r->zone);
}

}  // namespace
}  // namespace tavik::test
