#include "links/link_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/core.h"
#include "links/atari_status.h"
#include "links/cut_passes.h"
#include "links/effective_face.h"
#include "links/link_row.h"
#include "links/link_fixture.h"
#include "links/pair_links.h"
#include "links/relink.h"
#include "links/stone_support.h"
#include "tactics/hogu_face.h"
#include "tactics/reading.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

DolLinkRef matrix_link(GoEngine& e, int i, int j) { return DolLinkRef{&e, i, j}; }
int at_(GoEngine& e, int x, int y) { return chain_at(e, x, y); }

TEST(LinkMatrix, BuildGivesASymmetricMatrixWithOneOnTheDiagonal) {
  auto e = link_position(kLinkFight, at(5, 5));
  // A stale row of a chain without stones takes part in the symmetrising step.
  const int dead = ++e->dolnumber;
  for (int j = 1; j <= e->dolnumber; ++j) matrix_link(*e, dead, j) = 0.3f;
  build_dol_links(*e);
  for (int i = 1; i <= e->dolnumber; ++i) {
    if (e->dol_stones[i] > 0) {
      EXPECT_EQ(matrix_link(*e, i, i), 1.0f) << i;
    }
    for (int j = 1; j <= e->dolnumber; ++j) {
      ASSERT_EQ(matrix_link(*e, i, j), matrix_link(*e, j, i)) << i << "," << j << board_text(*e);
      ASSERT_GE(matrix_link(*e, i, j), 0.0f);
      ASSERT_LE(matrix_link(*e, i, j), 1.0f);
      if (e->dol_stones[i] > 0 && e->dol_stones[j] > 0 && e->color_of_dol[i] != e->color_of_dol[j]) {
        ASSERT_EQ(matrix_link(*e, i, j), 0.0f) << i << "," << j;
      }
    }
  }
  EXPECT_EQ(matrix_link(*e, at_(*e, 6, 6), at_(*e, 6, 8)), 1.0f) << "the bamboo joint";
}

// The update rewrites the chain's row and column and nothing else.
TEST(LinkMatrix, UpdateChangesOnlyTheChainsRowAndColumn) {
  auto e = link_position(kLinkFight, at(5, 5));
  build_dol_links(*e);
  const int d = at_(*e, 6, 6);
  const int other = at_(*e, 6, 8);
  matrix_link(*e, other, d) = 0.123f;  // a larger or stale column entry is overwritten by the row
  auto before = copy_engine(*e);
  update_dol_links(*e, d);
  for (int i = 1; i <= e->dolnumber; ++i)
    for (int j = 1; j <= e->dolnumber; ++j) {
      if (i == d || j == d) {
        ASSERT_EQ(matrix_link(*e, i, j), matrix_link(*e, j, i)) << i << "," << j;
      } else {
        ASSERT_EQ(matrix_link(*e, i, j), dol_link_at(*before, i, j)) << i << "," << j;
      }
    }
  EXPECT_EQ(matrix_link(*e, other, d), 1.0f);
  EXPECT_EQ(matrix_link(*e, d, d), 1.0f);
}

// The link build and the indirect links as plain loops over every pair of
// chain ids, each link read and written through the matrix's accessors.
void plain_indirect_links(GoEngine& e) {
  const int last = e.dolnumber;
  auto step = [](float x) { return x > 0.98f ? 0.99f : 0.93f * x; };
  for (int colour : {1, -1}) {
    std::vector<int> members;
    for (int d = 1; d <= last; ++d)
      if (e.dol_stones[d] > 0 && e.color_of_dol[d] == colour) members.push_back(d);
    for (std::size_t p = 0; p < members.size(); ++p)
      for (std::size_t q = p + 1; q < members.size(); ++q) {
        const int i = members[p], j = members[q];
        float best = dol_link_at(e, i, j);
        for (int k : members) {
          if (k == i || k == j) continue;
          const float a = dol_link_at(e, std::min(i, k), std::max(i, k));
          const float b = dol_link_at(e, std::min(j, k), std::max(j, k));
          if (a > 0.3f && b > 0.3f) best = std::max(best, step(a) * step(b));
        }
        set_dol_link_at(e, j, i, best);
      }
  }
  for (int i = 1; i <= last; ++i)
    for (int j = i + 1; j <= last; ++j) {
      const bool same = e.dol_stones[i] > 0 && e.dol_stones[j] > 0 && e.color_of_dol[i] == e.color_of_dol[j];
      const float v = same ? dol_link_at(e, j, i) : 0.0f;
      set_dol_link_at(e, i, j, v);
      set_dol_link_at(e, j, i, v);
    }
}

void plain_build_dol_links(GoEngine& e) {
  update_hoguface(e);
  const int last = e.dolnumber;
  std::vector<float> row(kDolCap);
  for (int d = 1; d <= last; ++d) {
    if (e.dol_stones[d] < 1) continue;
    dol_link_row(e, d, row.data());
    for (int j = 1; j <= last; ++j) set_dol_link_at(e, d, j, row[j]);
    set_dol_link_at(e, d, d, 1.0f);
  }
  for (int i = 1; i <= last; ++i)
    for (int j = i + 1; j <= last; ++j) {
      const float a = dol_link_at(e, i, j), b = dol_link_at(e, j, i);
      set_dol_link_at(e, i, j, a > b ? a : b);
      set_dol_link_at(e, j, i, a > b ? a : b);
    }
  relink_urgent_dols(e);
  scan_cut_points(e);
  plain_indirect_links(e);
  relink_safe_dols(e);
}

// The build walks the chains that hold a link slot alone, and leaves every
// byte as the plain loops do: a chain without stones that holds a slot has its
// stale links made symmetric and then cleared, one without a slot keeps none.
TEST(LinkMatrix, BuildLeavesTheEngineAsThePlainLoopsOverEveryPair) {
  auto e = link_position(kLinkFight, at(5, 5));
  const int dead = ++e->dolnumber;
  ASSERT_TRUE(open_link_slot(*e, dead));
  for (int j = 1; j <= e->dolnumber; ++j) {
    matrix_link(*e, dead, j) = 0.3f + 0.01f * static_cast<float>(j % 7);
    matrix_link(*e, j, dead) = 0.2f;
  }
  ++e->dolnumber;  // an id without a slot
  auto plain = copy_engine(*e);
  build_dol_links(*e);
  plain_build_dol_links(*plain);
  EXPECT_EQ(engine_diff(*plain, *e, every_byte()), "") << board_text(*e);
  EXPECT_EQ(matrix_link(*e, dead, 1), 0.0f);
}

// Two steps through a third chain: 0.93 x 0.98 twice, 0.99 x 0.99, nothing from 0.3.
TEST(Relink, IndirectLinksFromOnePassOverTheOldMatrix) {
  struct Case {
    float a, b, want;
  } cases[] = {{0.98f, 0.98f, 0.93f * 0.98f * 0.93f * 0.98f}, {0.99f, 0.99f, 0.9801f}, {0.3f, 0.99f, 0.0f}};
  for (const Case& k : cases) {
    auto e = link_position(R"(
        X . . . X . . . X
    )", at(3, 10));
    const int i = at_(*e, 3, 10), m = at_(*e, 7, 10), j = at_(*e, 11, 10);
    for (int p : {i, m, j})
      for (int q : {i, m, j}) matrix_link(*e, p, q) = p == q ? 1.0f : 0.0f;
    matrix_link(*e, i, m) = matrix_link(*e, m, i) = k.a;
    matrix_link(*e, m, j) = matrix_link(*e, j, m) = k.b;
    indirect_links(*e);
    EXPECT_NEAR(matrix_link(*e, i, j), k.want, 1e-6f);
    EXPECT_EQ(matrix_link(*e, j, i), matrix_link(*e, i, j));
    EXPECT_EQ(matrix_link(*e, i, m), k.a) << "a pair without a third partner keeps its link";
  }
}

// A white chain of status 2 without saving moves and 4 liberties links the
// black chains around it: at least 0.35, 0.7 -> 0.85, 0.9 -> 0.95, 0.96 stays.
TEST(Relink, EnemiesAroundAnUnsaveableChainAreLinkedThroughIt) {
  auto e = link_position(R"(
      . X . .
      . O . X
      X O . .
      . . . .
  )", at(9, 9));
  const int w = at_(*e, 10, 10);
  ASSERT_EQ(e->dol_face[w], 4) << board_text(*e);
  e->dol_status[w] = 2;
  const int a = at_(*e, 10, 9), b = at_(*e, 12, 10), c = at_(*e, 9, 11);
  struct Case {
    float ab, ac, bc, want_ab, want_ac, want_bc;
  } cases[] = {{0.7f, 0.9f, 0.96f, 0.85f, 0.95f, 0.96f}, {0.05f, 0.0f, 0.98f, 0.35f, 0.35f, 0.98f}};
  for (const Case& k : cases) {
    matrix_link(*e, a, b) = matrix_link(*e, b, a) = k.ab;
    matrix_link(*e, a, c) = matrix_link(*e, c, a) = k.ac;
    matrix_link(*e, b, c) = matrix_link(*e, c, b) = k.bc;
    relink_around_urgent_dol(*e, w);
    EXPECT_NEAR(matrix_link(*e, a, b), k.want_ab, 1e-6f);
    EXPECT_NEAR(matrix_link(*e, a, c), k.want_ac, 1e-6f);
    EXPECT_NEAR(matrix_link(*e, b, c), k.want_bc, 1e-6f);
    EXPECT_EQ(matrix_link(*e, b, a), matrix_link(*e, a, b));
  }
  e->dol_status[w] = 3;
  matrix_link(*e, a, b) = matrix_link(*e, b, a) = 0.1f;
  relink_around_urgent_dol(*e, w);
  EXPECT_EQ(matrix_link(*e, a, b), 0.1f) << "a chain of status 3 links nothing";
}

// The listed chains take the row and column of the stone's chain and are
// linked to each other at 1.0 in both directions.
TEST(Relink, JoinedChainsAreLinkedBothWays) {
  auto e = link_position(R"(
      X . X . X . . X
  )", at(3, 10));
  const int D = at_(*e, 3, 10), p = at_(*e, 5, 10), q = at_(*e, 7, 10), far = at_(*e, 10, 10);
  matrix_link(*e, D, far) = matrix_link(*e, far, D) = 0.4f;
  int one[kFoundCap] = {1, p};
  join_dol_links(*e, 3, 10, one);
  EXPECT_EQ(matrix_link(*e, p, far), 0.4f);
  EXPECT_EQ(matrix_link(*e, far, p), 0.4f);
  EXPECT_EQ(matrix_link(*e, p, p), 1.0f);
  int two[kFoundCap] = {2, p, q};
  join_dol_links(*e, 3, 10, two);
  EXPECT_EQ(matrix_link(*e, p, q), 1.0f);
  EXPECT_EQ(matrix_link(*e, q, p), 1.0f);
  EXPECT_EQ(matrix_link(*e, q, far), 0.4f);
}

// The second-line links leave a chain of nine liberties, or of a status
// other than 4, alone, and never touch a chain's link to itself.
TEST(Relink, SecondLineLinksNeedASafeChainOfFewLiberties) {
  auto e = link_position(R"(
      . . . . .
      . X X X .
      . X . X .
      . . . . .
  )", at(1, 1));
  build_dol_links(*e);
  auto before = copy_engine(*e);
  const int d = at_(*e, 2, 2);
  e->dol_status[d] = 3;
  second_line_links(*e, d);
  e->dol_status[d] = 4;
  EXPECT_EQ(engine_diff(*before, *e), "");
  relink_safe_dols(*e);
  for (int i = 1; i <= e->dolnumber; ++i)
    if (e->dol_stones[i] > 0) {
      EXPECT_EQ(matrix_link(*e, i, i), 1.0f) << i;
    }
}

// A restore of the link backups with no copy kept in this think gives what a
// reset engine holds, not a copy left by an earlier think.
TEST(LinkBackups, RestoreWithoutASaveGivesWhatAResetEngineHolds) {
  auto e = link_position(R"(
      X . X
  )", at(9, 9));
  build_dol_links(*e);
  const int a = at_(*e, 9, 9), b = at_(*e, 11, 9);
  const float built = matrix_link(*e, a, b);
  ASSERT_GT(built, 0.0f);
  save_dol_links(*e);
  matrix_link(*e, a, b) = 0.5f;
  restore_dol_links(*e);
  EXPECT_EQ(matrix_link(*e, a, b), built) << "a save and its restore in one think";
  e->dol_links_saved = 0;  // a new think starts
  restore_dol_links(*e);
  EXPECT_EQ(matrix_link(*e, a, b), 0.0f);
  EXPECT_EQ(e->hogu_face[a], 0);
}

TEST(EffectiveFace, CountsAndLimits) {
  auto e = link_position(R"(
      . X X X X X .
  )", at(9, 9));
  const int big = at_(*e, 10, 9);
  ASSERT_EQ(e->dol_face[big], 12);
  EXPECT_EQ(dol_effective_face(*e, big), static_cast<float>(e->dol_face[big]));
  // A stone in atari whose liberty gains nothing ends at 1.0.
  auto f = link_position(R"(
      X O .
      . O .
      O . .
  )", at(1, 1));
  EXPECT_EQ(dol_effective_face(*f, at_(*f, 1, 1)), 1.0f);
  // A chain of nine liberties never rises above 10.
  auto g = link_position(R"(
      . . . . . . .
      . . X X X . .
      . . . . . . .
  )", at(8, 8));
  const float nine = dol_effective_face(*g, at_(*g, 10, 9));
  EXPECT_LE(nine, 10.0f);
  EXPECT_GE(nine, 1.0f);
}

// The atari status answers 0 at once for chains it does not judge.
TEST(AtariStatus, ChainsOutsideItsScopeGiveZero) {
  auto e = link_position(R"(
      . X .
      X O X
      . . .
  )", at(9, 9));
  const int w = at_(*e, 10, 10);
  DolRecord* r = e->dol_ptr(w);
  ASSERT_EQ(e->dol_face[w], 1);
  struct Case {
    int status, kills;
  } cases[] = {{0, 1}, {4, 1}, {2, 0}, {2, 2}};
  for (const Case& k : cases) {
    e->dol_status[w] = k.status;
    r->kill_count = k.kills;
    r->kill_x[1] = r->kill_x[2] = 10;
    r->kill_y[1] = r->kill_y[2] = 11;
    EXPECT_EQ(unchanged(*e, [&] { return atari_dol_status(*e, w, 1); }), 0) << k.status << " " << k.kills;
  }
  // Enemies that are not linked to each other: the capture is not judged.
  e->dol_status[w] = 2;
  r->kill_count = 1;
  EXPECT_EQ(atari_dol_status(*e, w, 1), 0);
  int none[kFoundCap] = {0};
  EXPECT_TRUE(enemies_all_linked(*e, none));
  int three[kFoundCap] = {3, at_(*e, 10, 9), at_(*e, 9, 10), at_(*e, 11, 10)};
  EXPECT_FALSE(enemies_all_linked(*e, three));
  EXPECT_EQ(wall_strength_at(*e, 10, 9, w), 0) << "an occupied point";
}

// A stone whose own group (or a group linked to it) is safe enough is supported in full.
TEST(StoneSupport, SafeGroupGivesFullSupport) {
  auto e = link_position(R"(
      X X .
  )", at(9, 9));
  const int d = at_(*e, 9, 9);
  e->mal_dol[d] = 1;
  e->mal_ptr(1)->saf = 0.15f;
  EXPECT_EQ(stone_safety_at(*e, 9, 9), 1.0f);
  EXPECT_EQ(stone_support_factor(0.0f, 1.0f, 0.2f), 1.0f);
  // k = 0.06 x 6.67, raised by the weak enemy (0.4 - 0.2) x 2.5, then by the extension value x 5.
  const float k = 0.06f * 6.67f + (1.0f - 0.06f * 6.67f) * 0.2f * 2.5f;
  EXPECT_NEAR(stone_support_factor(0.06f, 0.2f, 0.1f), k + (1.0f - k) * 0.1f * 5.0f, 1e-6f);
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// The friendly chains that raise the count, with a safety of 0.8 (its
// liberties alone) and of 0.9 (a quarter more for three liberties).
TEST(EffectiveFace, FriendlyChainsByBambooJointAndTigersMouth) {
  struct Case {
    const char* name;
    const char* diagram;
    At d, n;
    float at_08, at_09;
  };
  const Case cases[] = {
      // Six liberties, four open: 6 + 1.5; the bamboo joint adds 3.25 - 3.0.
      {"bamboo joint", R"(
          . . . . . .
          . X X . . .
          . . . . . .
          O X X O . .
          . O . . . .
      )", at(10, 10), at(10, 12), 7.5f, 7.75f},
      // Four liberties, three open: 4 + 1.0, less 0.3 x 0.2 for the liberty that
      // gains one; the tiger's mouth adds v - 2.0 once, the diagonal link nothing more.
      {"tiger's mouth", R"(
          . . . . . .
          . X . X O .
          . . X X O .
          . . O O . .
      )", at(10, 10), at(11, 11), 5.94f, 6.19f},
  };
  for (const Case& c : cases) {
    for (float s : {0.8f, 0.9f}) {
      auto e = link_position(c.diagram, at(9, 9));
      const int n = chain_at(*e, c.n.x, c.n.y);
      ASSERT_EQ(e->dol_face[n], 3) << c.name;
      e->dol_ptr(n)->safety = s;
      EXPECT_NEAR(dol_effective_face(*e, chain_at(*e, c.d.x, c.d.y)), s < 0.85f ? c.at_08 : c.at_09, 1e-5)
          << c.name << " at " << s;
    }
  }
}

}  // namespace
}  // namespace tavik::test
