#include "tactics/eye_reads.h"

#include <gtest/gtest.h>

#include "board/core.h"
#include "board/random_play.h"
#include "reading.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"

namespace tavik::test {
namespace {

TEST(AliveWithEye, TwoEyesOnTheEdge) {
  GoEngine& e = position(R"(
      X . X . X O
      X X X X X O
      O O O O O O
  )", at(1, 1));
  EXPECT_TRUE(unchanged(e, [&] { return alive_with_eye(e, chain_at(e, 1, 1)); })) << board_text(e);
}

TEST(AliveWithEye, ALibertyTheEnemyCanFillIsNoEye) {
  GoEngine& e = position(R"(
      X . X . O
      X X X O .
      O O O O .
  )", at(1, 1));
  EXPECT_FALSE(unchanged(e, [&] { return alive_with_eye(e, chain_at(e, 1, 1)); })) << board_text(e);
}

// alive_with_eye written plainly: every liberty goes through the full
// legality and tiger's-mouth tests.
bool plain_alive_with_eye(GoEngine& e, int d) {
  const int n = e.dol_face[d];
  if (n >= 14) return true;
  if (n < 2) return false;
  const int c = e.color_of_dol[d];
  FaceCopy libs;
  copy_faces(e, d, n, libs);
  EyeVisitList visited;
  visited.count = 0;
  int eyes = 0;
  for (int i = 1; i <= libs.n; ++i) {
    const int x = libs.x[i], y = libs.y[i];
    bool seen = false;
    for (int k = 1; k <= visited.count; ++k) seen = seen || (visited.x[k] == x && visited.y[k] == y);
    if (seen) continue;
    if (legal_for(e, x, y, -c) && !is_hogu_edge(e, c, x, y)) continue;
    if (make_gruop(e, x, y, visited, d)) ++eyes;
  }
  return eyes >= 2;
}

// Over random middle games the eye test answers as the plain test does and
// leaves the engine byte for byte as it leaves it, and the liberties it keeps
// are those the walk lists.
TEST(AliveWithEye, MatchesThePlainTestOnRandomBoards) {
  int alive = 0;
  for (const unsigned seed : {7u, 19u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(*e, pick, 35);
      analyse(*e);
      auto fast = copy_engine(*e), plain = copy_engine(*e);
      for (int d = 1; d <= e->dolnumber; ++d) {
        if (e->dol_stones[d] < 1) continue;
        ListedLiberties listed;
        const bool got = alive_with_eye(*fast, d, listed);
        EXPECT_EQ(got, plain_alive_with_eye(*plain, d)) << d << "\n" << board_text(*e);
        alive += got ? 1 : 0;
        if (listed.dol != d) continue;
        const int n = find_dol_free_side_point(*e, d, e->dol_face[d]);
        ASSERT_EQ(listed.faces.n, n);
        for (int i = 1; i <= n; ++i) {
          EXPECT_EQ(listed.faces.x[i], e->point_list.x[i]);
          EXPECT_EQ(listed.faces.y[i], e->point_list.y[i]);
        }
      }
      EXPECT_EQ(engine_diff(*plain, *fast), "");
    }
  }
  EXPECT_GT(alive, 0);
}

TEST(AliveWithEye, FourteenLibertiesNeedNoEyes) {
  GoEngine& open = position("X X X X X X", at(7, 10));
  EXPECT_EQ(open.dol_face[chain_at(open, 7, 10)], 14);
  EXPECT_TRUE(unchanged(open, [&] { return alive_with_eye(open, chain_at(open, 7, 10)); }));
  GoEngine& touched = position("O X X X X X X", at(6, 10));
  EXPECT_EQ(touched.dol_face[chain_at(touched, 7, 10)], 13);
  EXPECT_FALSE(unchanged(touched, [&] { return alive_with_eye(touched, chain_at(touched, 7, 10)); }));
  GoEngine& atari = position(R"(
      . O .
      O X O
  )", at(9, 9));
  EXPECT_FALSE(unchanged(atari, [&] { return alive_with_eye(atari, chain_at(atari, 10, 10)); }));
}

TEST(AliveWithEye, AFullVisitedListTakesNoMorePoints) {
  GoEngine& e = position(R"(
      X . X . X O
      X X X X X O
      O O O O O O
  )", at(1, 1));
  const int d = chain_at(e, 1, 1);
  EyeVisitList visited;
  visited.count = 0;
  EXPECT_TRUE(make_gruop(e, 2, 1, visited, d));
  EXPECT_EQ(visited.count, 1);
  // A walk that has already visited as many points as the list holds stops.
  for (visited.count = 0; visited.count < kEyeVisitCap - 1;) {
    ++visited.count;
    visited.x[visited.count] = 19;
    visited.y[visited.count] = visited.count;
  }
  EXPECT_FALSE(unchanged(e, [&] { return make_gruop(e, 4, 1, visited, d); }));
  EXPECT_EQ(visited.count, kEyeVisitCap - 1);
}

// Estimated capture moves of the chain on a point, with the urgency of one
// enemy chain raised.
struct KillCase {
  const char* name;
  const char* diagram;
  At origin;
  At target;
  At urgent;  // (0,0): none
  int urgency;
  int moves;
};

const KillCase kKillCases[] = {
    // A lone stone without enemies: at least 4.
    {"lone_stone", "X", at(10, 10), at(10, 10), at(0, 0), 0, 4},
    // A ko stone is taken in one move.
    {"ko_stone", R"(
        . X O .
        X O . O
        . X O .
     )", at(5, 5), at(6, 6), at(0, 0), 0, 1},
    // One enemy of 3 liberties next to a lone stone.
    {"one_enemy", "X O", at(10, 10), at(10, 10), at(0, 0), 0, 4},
    // On the first line between an enemy in atari and one of two liberties:
    // the estimate drops to 1 ...
    {"edge_between_weak_enemies", ". X O X O .", at(7, 1), at(10, 1), at(0, 0), 0, 1},
    // ... and rises to the liberties of the most urgent enemy chain.
    {"urgent_enemy", ". X O X O .", at(7, 1), at(10, 1), at(11, 1), 5, 2},
};

void PrintTo(const KillCase& k, std::ostream* os) { *os << k.name; }

class KillTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillTest, EstimatesTheMovesToCapture) {
  const KillCase& k = GetParam();
  GoEngine& e = position(k.diagram, k.origin);
  if (k.urgent.x != 0) e.dol_urgency[chain_at(e, k.urgent.x, k.urgent.y)] = k.urgency;
  EXPECT_EQ(unchanged(e, [&] { return kill(e, chain_at(e, k.target.x, k.target.y)); }), k.moves)
      << board_text(e);
}

INSTANTIATE_TEST_SUITE_P(Shapes, KillTest, ::testing::ValuesIn(kKillCases), case_name);

// kill written plainly: every neighbour is charged by kill_point_cost, which
// asks the ko test itself.
int plain_kill(GoEngine& e, int d) {
  if (is_pe_stone(e, d)) return 1;
  KillChargedList list;
  list[0] = 0;
  const int stones = e.dol_stones[d];
  const DolRecord* r = e.dol_ptr(d);
  int moves = 0;
  for (int k = 1; k <= stones; ++k)
    for (int i = 0; i < 4; ++i) {
      const int nx = r->stone_x[k] + kSlotX[i], ny = r->stone_y[k] + kSlotY[i];
      if (on_board(nx, ny)) moves += kill_point_cost(e, d, nx, ny, list);
    }
  moves -= stones == 1 ? 2 : 1;
  int best = 4, top = 0, a = 0;
  for (int i = 0; list[i] != 0; ++i) {
    const int g = list[i];
    if (e.dol_urgency[g] >= top) {
      top = e.dol_urgency[g];
      best = e.dol_face[g];
    }
    a += e.dol_face[g] == 1 ? 10 : e.dol_face[g] == 2 ? 1 : 0;
  }
  if (stones < 3 && a >= 11 && stones >= 1 && on_line1(r->stone_x[1], r->stone_y[1])) moves -= 1;
  if (stones >= 2) moves += stones - 1;
  return moves > best ? moves : best;
}

// Over random middle games the capture estimate of every chain is the plain
// one, and the engine is left as it was.
TEST(Kill, MatchesThePlainEstimateOnRandomBoards) {
  for (const unsigned seed : {2u, 31u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(*e, pick, 35);
      analyse(*e);
      for (int d = 1; d <= e->dolnumber; ++d) {
        if (e->dol_stones[d] < 1) continue;
        e->dol_urgency[d] = (d * 7) % 5;
      }
      auto before = copy_engine(*e);
      for (int d = 1; d <= e->dolnumber; ++d)
        if (e->dol_stones[d] >= 1) EXPECT_EQ(kill(*e, d), plain_kill(*before, d)) << d << "\n" << board_text(*e);
      EXPECT_EQ(engine_diff(*before, *e), "");
    }
  }
}

TEST(Kill, AFullChargedListChargesNoMore) {
  // A black snake touching far more single enemy stones than the list holds.
  GoEngine& e = board(R"(
      O . O . O . O . O . O . O . O . O . O
      X X X X X X X X X X X X X X X X X X X
      O . O . O . O . O . O . O . O . O . X
      . . . . . . . . . . . . . . . . . . X
      O . O . O . O . O . O . O . O . O . X
      X X X X X X X X X X X X X X X X X X X
      X . O . O . O . O . O . O . O . O . O
      X . . . . . . . . . . . . . . . . . .
      X . O . O . O . O . O . O . O . O . O
      X X X X X X X X X X X X X X X X X X X
      O . O . O . O . O . O . O . O . O . X
      . . . . . . . . . . . . . . . . . . X
      O . O . O . O . O . O . O . O . O . X
      X X X X X X X X X X X X X X X X X X X
      X . O . O . O . O . O . O . O . O . O
      X . . . . . . . . . . . . . . . . . .
      X . O . O . O . O . O . O . O . O . O
      X X X X X X X X X X X X X X X X X X X
      O . O . O . O . O . O . O . O . O . O
  )");
  const int d = chain_at(e, 1, 2);
  ASSERT_EQ(e.dol_stones[d], 5 * 19 + 4 * 3);
  ASSERT_GT(count_dol_side_enemy_cross(e, d), kKillChargedCap - 1);
  EXPECT_GE(unchanged(e, [&] { return kill(e, d); }), 4);
}

// Ladders of a lone black stone caught between two white stones, the
// escape running up and to the right.
struct LadderCase {
  const char* name;
  At extra;  // a further stone, (0,0) for none
  int colour;
  int result;
};

const LadderCase kLadderCases[] = {
    {"runs_to_the_edge", at(0, 0), 0, 2},
    {"breaker_three_steps_away", at(13, 8), 1, 1},
    {"breaker_two_steps_away", at(11, 8), 1, 0},
    {"enemy_on_the_path", at(13, 8), -1, 2},
};

void PrintTo(const LadderCase& k, std::ostream* os) { *os << k.name; }

class LadderScanTest : public ::testing::TestWithParam<LadderCase> {};

TEST_P(LadderScanTest, WalksTheEscapePath) {
  const LadderCase& k = GetParam();
  GoEngine& e = position(R"(
      O . .
      O X .
      . O .
  )", at(9, 9));
  if (k.extra.x != 0) place(e, k.colour == 1 ? "X" : "O", k.extra);
  int x = -5, y = -5;
  EXPECT_EQ(unchanged(e, [&] { return ladder_scan(e, chain_at(e, 10, 10), &x, &y); }), k.result)
      << board_text(e);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 10);
}

INSTANTIATE_TEST_SUITE_P(Walks, LadderScanTest, ::testing::ValuesIn(kLadderCases), case_name);

TEST(LadderScan, NeedsTwoLibertiesAndNoEnemyInAtari) {
  GoEngine& three = position(R"(
      . . .
      O X .
      . . .
  )", at(9, 9));
  int x = 0, y = 0;
  EXPECT_EQ(ladder_scan(three, chain_at(three, 10, 10), &x, &y), 0);
  GoEngine& atari = position(R"(
      O . . .
      O X O X
      . . X .
  )", at(9, 9));
  // Black (10,10) has two liberties but can capture white (11,10).
  ASSERT_EQ(atari.dol_dansu[chain_at(atari, 10, 10)][0], 1);
  EXPECT_EQ(unchanged(atari, [&] { return ladder_scan(atari, chain_at(atari, 10, 10), &x, &y); }), 0);
}

TEST(PreReadShortDol, TheAttackerDoesNotReadAChainInAtari) {
  GoEngine& e = position(R"(
      O . .
      O X O
      . O .
  )", at(9, 9));
  int x = -5, y = -5;
  EXPECT_EQ(unchanged(e, [&] { return pre_read_short_dol(e, chain_at(e, 10, 10), -1, &x, &y); }), 0);
  EXPECT_EQ(x, -5);
  EXPECT_EQ(y, -5);
}

TEST(PreReadShortDol, TheDefenderExtendsIntoALadder) {
  GoEngine& e = position(R"(
      O . .
      O X O
      . O .
  )", at(9, 9));
  int x = 0, y = 0;
  EXPECT_EQ(unchanged(e, [&] { return pre_read_short_dol(e, chain_at(e, 10, 10), 1, &x, &y); }), 2)
      << board_text(e);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 9);
  // With a friendly stone waiting on the path the ladder is broken.
  place(e, "X", at(13, 6));
  EXPECT_EQ(unchanged(e, [&] { return pre_read_short_dol(e, chain_at(e, 10, 10), 1, &x, &y); }), 1)
      << board_text(e);
}

TEST(PreReadShortDol, TwoLibertiesAreLaddersOnlyForTheAttacker) {
  GoEngine& e = position(R"(
      O . .
      O X .
      . O .
  )", at(9, 9));
  int x = 0, y = 0;
  EXPECT_EQ(unchanged(e, [&] { return pre_read_short_dol(e, chain_at(e, 10, 10), 1, &x, &y); }), 0);
  EXPECT_EQ(unchanged(e, [&] { return pre_read_short_dol(e, chain_at(e, 10, 10), -1, &x, &y); }), 2);
}

}  // namespace
}  // namespace tavik::test
