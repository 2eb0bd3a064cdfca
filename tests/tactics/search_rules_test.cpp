#include "tactics/search_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "board/points.h"
#include "board/random_play.h"
#include "choice/candidates.h"
#include "reading.h"
#include "search_fixtures.h"
#include "tactics/hogu_face.h"
#include "tactics/hogu_points.h"
#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_eval.h"
#include "tactics/search_moves.h"

namespace tavik::test {
namespace {

// Sets the candidate table to the listed points and values.
void set_candidates(GoEngine& e, std::initializer_list<std::tuple<int, int, int>> c) {
  e.search_cand.count = 0;
  for (const auto& [x, y, v] : c) {
    ++e.search_cand.count;
    e.search_cand.x[e.search_cand.count] = x;
    e.search_cand.y[e.search_cand.count] = y;
    e.search_cand.value[e.search_cand.count] = v;
  }
}

// A point closed on three sides by one chain with liberties to spare is an
// own eye: filling it is worth no more than 18; an open point keeps its value.
TEST(CandidateRules, OwnEyeFillCapped) {
  auto e = strong_position(R"(
      X X X
      X . X
      . . .
      . . .
   )", at(9, 9));
  set_candidates(*e, {{10, 10, 500}, {10, 12, 500}, {10, 11, 17}});
  cap_own_eye_fill(*e, chain_at(*e, 9, 9), X);
  EXPECT_EQ(e->search_cand.value[1], 18);
  EXPECT_EQ(e->search_cand.value[2], 500);
  EXPECT_EQ(e->search_cand.value[3], 17);
}

// cap_own_eye_fill read neighbour by neighbour at every candidate: a point
// whose sides are own stones of one chain of two or more liberties or the
// edge, but one open side that the enemy does not close, keeps at most 18.
void cap_own_eye_fill_by_points(GoEngine& e, int side) {
  SearchCandidateTable& t = e.search_cand;
  for (int k = 1; k <= t.count; ++k) {
    if (t.value[k] < 18) continue;
    const int x = t.x[k], y = t.y[k];
    int c = 0, own = 0, ox = 0, oy = 0;
    bool mixed = false, open = false;
    for (int i = 0; i < 4; ++i) {
      const int nx = x + kJoinX[i], ny = y + kJoinY[i];
      if (!on_board(nx, ny)) {
        ++c;
      } else if (e.pan[nx][ny] == side) {
        ++c;
        const int ch = e.dol_pan[nx][ny];
        if (c >= 2 && (own == 0 || ch != own)) mixed = true;
        own = ch;
      } else if (e.pan[nx][ny] == -side) {
        c += 100;
      } else {
        ox = nx;
        oy = ny;
        open = true;
      }
    }
    if (c != 3 || mixed || own == 0 || e.dol_face[own] < 2 || !open) continue;
    int kk = 0, enemy = 0;
    bool enemy_mixed = false;
    for (int i = 0; i < 4; ++i) {
      const int nx = ox + kJoinX[i], ny = oy + kJoinY[i];
      if (!on_board(nx, ny)) continue;
      const int ch = e.dol_pan[nx][ny];
      if (e.pan[nx][ny] == -side && e.dol_face[ch] >= 2) {
        ++kk;
        if (kk >= 2 && (enemy == 0 || ch != enemy)) enemy_mixed = true;
        enemy = ch;
      } else if (e.pan[nx][ny] == side && e.dol_face[ch] == 1) {
        ++kk;
      }
    }
    kk += edge_count(ox, oy);
    if (!(kk >= 3 && (enemy_mixed || e.dol_face[own] > 2 || enemy == 0 || e.dol_face[enemy] < 3))) t.value[k] = 18;
  }
}

// Over random middle games, with every point of the padded board a candidate
// for either side, cap_own_eye_fill leaves every byte of the engine as the
// neighbour-by-neighbour reading does; points are capped both on the edge
// and inside.
TEST(CandidateRules, OwnEyeFillAgreesWithTheNeighbourReadingOnRandomBoards) {
  int capped_edge = 0, capped_inside = 0;
  for (const unsigned seed : {7u, 19u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(*e, pick, 45);
      for (const int side : {X, O}) {
        e->search_cand.count = 0;
        for (int x = 0; x <= 20; ++x)
          for (int y = 0; y <= 20; ++y) {
            SearchCandidateTable& t = e->search_cand;
            ++t.count;
            t.x[t.count] = x;
            t.y[t.count] = y;
            t.value[t.count] = 17 + (x + y) % 3;
            if (t.count < kSearchCandCap - 1 && !(x == 20 && y == 20)) continue;
            auto want = copy_engine(*e);
            cap_own_eye_fill_by_points(*want, side);
            cap_own_eye_fill(*e, 0, side);
            ASSERT_EQ(engine_diff(*want, *e, every_byte()), "") << board_text(*e);
            for (int k = 1; k <= t.count; ++k)
              if (t.value[k] == 18 && (t.x[k] + t.y[k]) % 3 == 2)
                (on_board(t.x[k], t.y[k]) && (t.x[k] == 1 || t.x[k] == 19 || t.y[k] == 1 || t.y[k] == 19)
                     ? capped_edge
                     : capped_inside) += 1;
            t.count = 0;
          }
      }
    }
  }
  EXPECT_GT(capped_edge, 0);
  EXPECT_GT(capped_inside, 0);
}

// At the root of a deeper flag-1 search every first-line candidate loses a
// fifth, and the node is marked so that the deep re-weighting leaves it.
TEST(CandidateRules, RootExtraMovesDampFirstLine) {
  auto e = strong_position(R"(
      . . .
      . X .
      . . .
   )", at(9, 9));
  e->cur_side = O;
  set_candidates(*e, {{1, 5, 101}, {5, 5, 100}, {19, 19, 50}});
  MoveMap visited = {};
  add_root_extra_moves(*e, chain_at(*e, 10, 10), visited);
  EXPECT_EQ(e->search_cand.value[1], 80);
  EXPECT_EQ(e->search_cand.value[2], 100);
  EXPECT_EQ(e->search_cand.value[3], 40);
  EXPECT_EQ(visited[0][1], 3);
  visited[5][5] = 2;
  reweight_deep_moves(*e, chain_at(*e, 10, 10), 10, 8, visited);
  EXPECT_EQ(e->search_cand.value[2], 100);
}

// A flagged candidate below the top two moves up, capped below the second
// at shallow depths.
TEST(CandidateRules, DeepReweightPromotesFlaggedMove) {
  auto e = strong_position(R"(
      . . .
      . X .
      . . .
   )", at(9, 9));
  e->cur_side = O;
  e->deep = 3;
  set_candidates(*e, {{5, 5, 400}, {6, 6, 300}, {7, 7, 200}, {8, 8, 100}});
  MoveMap visited = {};
  visited[8][8] = 2;
  reweight_deep_moves(*e, chain_at(*e, 10, 10), 10, 8, visited);
  // 2 x 100 + 300 = 500, capped below the second candidate: 299, third place.
  EXPECT_EQ(e->search_cand.x[3], 8);
  EXPECT_EQ(e->search_cand.value[3], 299);
  EXPECT_EQ(e->search_cand.x[4], 7);
}

// One point offered to a node: scored once, an edge move at the root that
// the evaluator does not flag loses 30%, an illegal point is refused.
TEST(CandidateGeneration, AddSearchMove) {
  auto e = strong_position(R"(
      . . .
      . X .
      . . .
   )", at(9, 9));
  place(*e, "O X\n. O", at(1, 1));
  analyse(*e);
  const int d = chain_at(*e, 10, 10);
  e->cur_side = O;
  e->deep = 1;
  MoveMap visited = {};
  int count = 0;
  const int plain = eval_search_move(*e, 1, 10, d);
  add_search_move(*e, 1, 10, d, visited, count);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(e->search_cand.value[1], static_cast<int>(static_cast<float>(plain) * 0.7f));
  add_search_move(*e, 1, 10, d, visited, count);
  EXPECT_EQ(count, 1);
  // An occupied point is refused but marked as offered.
  add_search_move(*e, 2, 1, d, visited, count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(visited[2][1], 1);
}

struct RecordCase {
  const char* name;
  int mover;  // O attacks the X target, X defends it
  int deep;
  int flag;
  int level;
  int own;     // node_result at this depth before
  int parent;  // node_result of the parent
  int r;
  int result;  // node_result afterwards
  bool cut;
};

void PrintTo(const RecordCase& k, std::ostream* os) { *os << k.name; }

const RecordCase kRecord[] = {
    {"attacker_success_cuts", O, 2, 0, 3, 7, -7, -7, -7, true},
    {"attacker_root_success_flag1_lists", O, 1, 1, 3, 7, 0, -7, -7, false},
    {"defender_success_cuts", X, 3, 1, 3, -7, 7, 7, 7, true},
    {"attacker_open_parent_done", O, 2, 0, 3, 7, 7, 0, 0, true},
    {"attacker_open_parent_open", O, 2, 0, 3, 7, 0, 0, 0, false},
    {"attacker_open_parent_open_low_level", O, 2, 0, 2, 7, 0, 0, 0, true},
    {"defender_open_parent_ko", X, 2, 0, 3, -7, -1, 0, 0, true},
    {"attacker_ko_parent_open", O, 2, 0, 3, 7, 0, -1, -1, true},
    {"attacker_ko_parent_ko_depth2", O, 2, 0, 3, 7, -1, -1, -1, false},
    {"attacker_ko_parent_ko_depth3", O, 3, 0, 3, 7, -1, -1, -1, true},
    {"attacker_ko_after_success", O, 1, 1, 3, -7, 0, -1, -7, false},
    {"attacker_failure_changes_nothing", O, 2, 0, 3, 0, 0, 7, 0, false},
    {"defender_failure_changes_nothing", X, 2, 0, 3, -1, 0, -7, -1, false},
};

class RecordResult : public ::testing::TestWithParam<RecordCase> {};

// How a move's result is backed up into its node, by the side, the depth,
// the parent's result and the level.
TEST_P(RecordResult, Table) {
  const RecordCase& k = GetParam();
  auto e = strong_position(". X .", at(9, 10));
  const int d = chain_at(*e, 10, 10);
  e->cur_side = k.mover;
  e->deep = k.deep;
  e->level = k.level;
  e->search_path_x[1] = 4;
  e->search_path_y[1] = 4;
  int widths[kSlotCount] = {}, results[kSlotCount] = {};
  widths[k.deep] = 2;
  results[k.deep] = k.own;
  results[k.deep - 1] = k.parent;
  int kills = 0, saves = 0;
  record_search_result(*e, d, k.r, k.flag, kills, saves, widths, results);
  EXPECT_EQ(results[k.deep], k.result);
  EXPECT_EQ(widths[k.deep] == 0, k.cut);
  const bool listed = k.deep == 1 && k.flag == 1 && k.r == (k.mover == O ? -7 : 7);
  EXPECT_EQ(kills + saves, listed ? 1 : 0);
  if (listed) {
    EXPECT_EQ(e->dol_ptr(d)->kill_x[1], 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordResult, ::testing::ValuesIn(kRecord), case_name);

// Both colours' retakes on the path make a ko fight; one colour's do not.
TEST(SearchKo, FightOnPath) {
  auto e = new_engine();
  int takers[kSlotCount] = {};
  e->deep = 4;
  takers[1] = 1;
  takers[3] = 1;
  EXPECT_EQ(ko_fight_on_path(*e, takers), 0);
  EXPECT_EQ(count_pe(*e, takers), 1);
  takers[4] = -1;
  EXPECT_EQ(ko_fight_on_path(*e, takers), 2);
  e->deep = 3;
  EXPECT_EQ(ko_fight_on_path(*e, takers), 0);
}

// The entry points leave search_result alone for a chain that is not on the
// board, and settle a one-liberty defender the pre-read captures, with no
// enemy chain in atari beside it, without a search.
TEST(SearchEntry, InvalidTargetsAndPreRead) {
  auto e = strong_position(R"(
      . O .
      O . O
      O X O
      . O .
   )", at(9, 8));
  const int d = chain_at(*e, 10, 10);
  for (int bad : {0, e->dolnumber + 1, -3}) {
    e->search_result = 42;
    search_dol(*e, bad, X, 1, 0);
    search_dol_ex(*e, bad, O, 1, 0);
    EXPECT_EQ(e->search_result, 42);
  }
  e->search_result = 42;
  const int nodes = e->search_node_count;
  search_dol(*e, d, X, 1, 1);
  EXPECT_EQ(e->search_result, -7);
  EXPECT_EQ(e->search_node_count, nodes);
  EXPECT_EQ(e->dol_ptr(d)->save_count, 0);
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// Black's (2,2) is an eye between its corner chain and the ko stone (3,2),
// which white's one chain holds in atari: filling it is never a candidate.
// With white split into three chains around the ko stone, or with the ko
// stone itself the target, the point is an ordinary one.
TEST(CandidateGeneration, OwnEyeBesideAKoStone) {
  const char* joined = R"(
      X X O O
      X . X O
      X X O O
      . . . .
  )";
  const char* split = R"(
      X X O .
      X . X O
      X X O .
      . . . .
  )";
  auto e = new_position(joined);
  const int white = chain_at(*e, 3, 1), ko = chain_at(*e, 3, 2);
  EXPECT_TRUE(is_ko_eye_fill(*e, white, 2, 2, 1));
  EXPECT_FALSE(is_ko_eye_fill(*e, ko, 2, 2, 1));
  auto f = new_position(split);
  EXPECT_FALSE(is_ko_eye_fill(*f, chain_at(*f, 3, 1), 2, 2, 1));
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// White's stone (10,10), the move just read, has two liberties: black's
// atari at (11,10) leaves it no way out and is raised to (100 + 60) x 1.5;
// the atari at (10,11) lets it run to (11,10) and stays as it was.
TEST(CandidateRules, AtariOnTheLastStoneThatCannotEscape) {
  auto e = strong_position(R"(
      . X . .
      X O . .
      X . X .
   )", at(9, 9));
  e->cur_side = X;
  e->deep = 2;
  e->search_path_x[1] = 10, e->search_path_y[1] = 10;
  set_candidates(*e, {{11, 10, 100}, {10, 11, 100}, {5, 5, 100}});
  boost_atari_on_last_stone(*e);
  EXPECT_EQ(e->search_cand.value[1], 240);
  EXPECT_EQ(e->search_cand.value[2], 100);
  EXPECT_EQ(e->search_cand.value[3], 100);
  e->deep = 1;  // at the root there is no last stone
  set_candidates(*e, {{11, 10, 100}});
  boost_atari_on_last_stone(*e);
  EXPECT_EQ(e->search_cand.value[1], 100);
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// Black's candidate (10,10) beside his two stones (11,10) and (11,9) makes an
// empty triangle with no white chain near: it is zeroed, and the open point
// behind it, (9,10), enters the table with half its value. Filled shapes and a
// second black chain beside the point behind leave the candidate alone.
TEST(CandidateRules, EmptyTriangleGivesWayToThePointBehind) {
  struct Case {
    const char* name;
    const char* diagram;
    int value1, count;
  };
  const Case cases[] = {
      {"empty triangle", ". . . . .\n. . . X .\n. . . X .\n. . . . .", 0, 2},
      {"corner filled", ". . . . .\n. . X X .\n. . . X .\n. . . . .", 100, 1},
      {"stone on the point behind", ". . . . .\n. . . X .\n. X . X .\n. . . . .", 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = strong_position(c.diagram, at(8, 8));
    e->cur_side = X;
    set_candidates(*e, {{10, 10, 100}});
    avoid_empty_triangle(*e, chain_at(*e, 11, 10));
    EXPECT_EQ(e->search_cand.value[1], c.value1);
    ASSERT_EQ(e->search_cand.count, c.count);
    if (c.count == 2) {
      EXPECT_EQ(e->search_cand.x[2], 9);
      EXPECT_EQ(e->search_cand.y[2], 10);
      EXPECT_EQ(e->search_cand.value[2], 50);
    }
  }
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// White's chain (1,3)-(4,3) with (4,2) is the target, white to move. Black's
// chain above it has two liberties, (1,1) and (3,1), where a white stone would
// be suicide; the lone black stone (4,1) protects (3,1) with two liberties of
// its own: its outer liberty (5,1) is offered at 400, the tiger's mouth (3,1) not.
TEST(CandidateRules, AttackTheStoneThatProtectsAnEnemyChain) {
  // The candidates white's node gets for the target on (4,2).
  auto offered = [](const char* diagram) {
    auto e = strong_position(diagram, at(1, 1));
    e->cur_side = O;
    set_candidates(*e, {});
    attack_protecting_stones(*e, chain_at(*e, 4, 2));
    return e;
  };
  auto e = offered(R"(
      . X . X . .
      X X X O . .
      O O O O . .
   )");
  ASSERT_GT(find_candidate(*e, 5, 1), 0);
  EXPECT_EQ(e->search_cand.value[find_candidate(*e, 5, 1)], 400);
  EXPECT_EQ(find_candidate(*e, 3, 1), 0);
  EXPECT_EQ(find_candidate(*e, 1, 1), 0);
  // With (3,1) open to white the chain is no longer protected: nothing is offered.
  auto f = offered(R"(
      . X . . . .
      X X X O . .
      O O O O . .
   )");
  EXPECT_EQ(f->search_cand.count, 0);
}

// A capturing race on the first line: white's (3,1)-(4,1) and black's (6,1)-(7,1)
// under walls of the other colour, two liberties each, sharing (5,1).
constexpr const char* kFirstLineRace = R"(
      . . O O . X X . .
      X X X X O O O O O
   )";

// Black fills the shared (5,1) without gaining. Black's outer liberty (8,1) is
// the race move, at 140 for a margin of one against a chain of at most three liberties.
TEST(CandidateRules, RaceMoveOnTheOuterLiberty) {
  auto e = strong_position(kFirstLineRace, at(1, 1));
  e->cur_side = O;
  set_candidates(*e, {});
  add_race_moves(*e, chain_at(*e, 3, 1));
  const int k = find_candidate(*e, 8, 1);
  ASSERT_GT(k, 0);
  EXPECT_EQ(e->search_cand.value[k], 140);
  EXPECT_EQ(find_candidate(*e, 5, 1), 0);
}

// White's (10,9) is the target, white to move. Black's stone (10,10) next to
// it has two liberties and one way to gain, (11,10): that escape is the
// counter-attack, moved from fourth place up to 100 + 0.95 x (200 - 100).
TEST(CandidateRules, CounterAttackOnTheEscapeOfAnEnemyStone) {
  auto e = strong_position(R"(
      . O . .
      O X . .
      O . O .
      . O . .
   )", at(9, 9));
  e->cur_side = O;
  const int en = chain_at(*e, 10, 10);
  ASSERT_EQ(e->dol_face[en], 2);
  e->dol_weight[en] = 5;
  int best = 0, second = 0, sum = 0;
  face_gain_list(*e, en, &best, &second, &sum);  // as the search node lists it
  set_candidates(*e, {{5, 5, 300}, {6, 6, 200}, {7, 7, 150}, {11, 10, 100}});
  promote_counter_attack_moves(*e, chain_at(*e, 10, 9));
  EXPECT_EQ(find_candidate(*e, 11, 10), 3);
  EXPECT_EQ(e->search_cand.value[3], 195);
  EXPECT_EQ(e->search_cand.x[4], 7);
  // A chain the search does not weigh is left alone.
  e->dol_weight[en] = 0;
  set_candidates(*e, {{5, 5, 300}, {6, 6, 200}, {7, 7, 150}, {11, 10, 100}});
  promote_counter_attack_moves(*e, chain_at(*e, 10, 9));
  EXPECT_EQ(find_candidate(*e, 11, 10), 4);
}

// The moves of a search node for white in the first-line race: white's own
// liberties (2,1) and (5,1) and the race move (8,1) on black's outer liberty
// are offered, in order of value, every one of them legal.
TEST(CandidateGeneration, RaceNodeOffersTheLibertiesAndTheRaceMove) {
  auto e = strong_position(kFirstLineRace, at(1, 1));
  e->cur_side = O;
  e->deep = 1;
  const int t = chain_at(*e, 3, 1), en = chain_at(*e, 6, 1);
  const int relevant[3] = {0, t, en};
  MoveMap visited = {};
  gen_search_moves(*e, relevant, 2, t, visited);
  const SearchCandidateTable& c = e->search_cand;
  ASSERT_GE(c.count, 3);
  for (auto [x, y] : {std::pair{2, 1}, std::pair{5, 1}, std::pair{8, 1}})
    EXPECT_GT(find_candidate(*e, x, y), 0) << x << "," << y;
  EXPECT_GE(c.value[find_candidate(*e, 8, 1)], 140);
  for (int k = 1; k <= c.count; ++k) {
    if (k > 1) EXPECT_GE(c.value[k - 1], c.value[k]) << k;
    if (c.value[k] >= 1) EXPECT_EQ(e->pan[c.x[k]][c.y[k]], 0) << k;
  }
}

// The points a node offers around a relevant chain: the empty neighbours of
// its stones, the point beyond an empty neighbour in line when the chain's
// weight factor is below 4, and the empty diagonal points at urgency 3 or
// more. The node marks each point it offers in its visited map, so the marks
// are checked against the points the rule names, near both corners, where
// the steps leave the board.
TEST(CandidateGeneration, OffersThePointsAroundTheRelevantStones) {
  struct Board {
    const char* diagram;
    At origin;
    int cx, cy;  // a stone of the relevant chain
  };
  const Board boards[] = {{R"(
      X X O . .
      X . . . .
      . . . . .
      O . . . .
   )", at(1, 1), 1, 1},
                          {R"(
      . . . . .
      . . . . .
      . . . X X
      . . . X .
      . . O X .
   )", at(15, 15), 18, 18}};
  for (const Board& b : boards) {
    for (const bool far : {false, true}) {
      for (const bool diag : {false, true}) {
        auto e = strong_position(b.diagram, b.origin);
        const int c = chain_at(*e, b.cx, b.cy);
        e->cur_side = O;
        e->deep = 1;
        e->dol_target_weight[c] = far ? 1.0f : 5.0f;
        e->dol_urgency[c] = diag ? 3 : 2;
        bool expected[20][20] = {};
        auto empty = [&](int x, int y) { return on_board(x, y) && e->pan[x][y] == 0; };
        const DolRecord* r = e->dol_ptr(c);
        for (int k = 1; k <= e->dol_stones[c]; ++k) {
          const int x = r->stone_x[k], y = r->stone_y[k];
          for (int i = 0; i < 4; ++i) {
            const int nx = x + kStepX[i], ny = y + kStepY[i];
            if (!empty(nx, ny)) continue;
            expected[nx][ny] = true;
            if (far && empty(nx + kStepX[i], ny + kStepY[i])) expected[nx + kStepX[i]][ny + kStepY[i]] = true;
          }
          if (!diag) continue;
          for (const auto& d : kDiagonal)
            if (empty(x + d[0], y + d[1])) expected[x + d[0]][y + d[1]] = true;
        }
        const int relevant[2] = {0, c};
        MoveMap visited = {};
        gen_search_moves(*e, relevant, 1, c, visited);
        for (int x = 1; x <= 19; ++x) {
          for (int y = 1; y <= 19; ++y) {
            EXPECT_EQ(visited[x][y] != 0, expected[x][y])
                << x << "," << y << " far " << far << " diag " << diag << "\n" << board_text(*e);
          }
        }
      }
    }
  }
}

// What the walk of a node over its relevant chains reads: the board, and the
// stones, urgency and weight factor of each relevant chain.
std::vector<int> walk_view(const GoEngine& e, const int relevant[], int n) {
  std::vector<int> v(&e.pan[0][0], &e.pan[0][0] + 21 * 21);
  for (int i = 1; i <= n; ++i) {
    const int d = relevant[i];
    v.push_back(e.dol_urgency[d]);
    v.push_back(static_cast<int>(e.dol_target_weight[d] * 1000.0f));
    each_dol_stone(e, d, [&](int x, int y) { v.push_back(20 * x + y); });
  }
  return v;
}

// Stones of both colours in a corner: points where a stone would be a
// suicide, points walled by own stones, and enemy walls next to own stones.
constexpr const char* kCornerWalls = R"(
      . O . X O .
      O . O X O .
      . O X . X .
      X X . X . .
   )";

// Black's (2,1) on the edge is an eye between its corner chain and the ko
// stone (3,1), which white's one chain holds in atari.
constexpr const char* kEdgeKoEye = R"(
      X . X O .
      X X O O .
      . . . . .
   )";

// Adds b to every candidate on (x,y); a value that stays below b but not
// below -199 becomes b.
void plain_bonus(GoEngine& e, int x, int y, int b) {
  SearchCandidateTable& t = e.search_cand;
  for (int k = 1; k <= t.count; ++k) {
    if (t.x[k] != x || t.y[k] != y) continue;
    const int v = t.value[k] + b;
    t.value[k] = v < b && v >= -199 ? b : v;
  }
}

// The eye-shape bonuses of a node as the rule reads the board, point by
// point with every neighbour tested on the board: around each liberty of an
// urgent chain (urgency 5 or more) of the side to move that is walled on
// three or four sides by an edge or an own stone of two liberties or more and
// is no tiger's mouth, the empty diagonal points gain by the diagonal
// stones, a closing point of a three-walled liberty whose own point is
// walled by the enemy gains 120, and the empty neighbours gain 75 or 150.
void plain_eye_shape_bonuses(GoEngine& e, const int relevant[], int n) {
  const int S = e.cur_side;
  e.point_list.count = 0;
  for (int i = 1; i <= n; ++i)
    if (e.color_of_dol[relevant[i]] == S && e.dol_urgency[relevant[i]] >= 5) collect_dol_faces(e, relevant[i]);
  std::vector<std::pair<int, int>> pts;
  for (int i = 1; i <= e.point_list.count && i < kFaceCopyCap; ++i)
    pts.emplace_back(e.point_list.x[i], e.point_list.y[i]);
  auto beside = [&](int x, int y, int colour) {
    int n = 0;
    for (int i = 0; i < 4; ++i) {
      const int nx = x + kStepX[i], ny = y + kStepY[i];
      n += on_board(nx, ny) && e.pan[nx][ny] == colour;
    }
    return n;
  };
  for (const auto& [x, y] : pts) {
    int c = edge_count(x, y), ev = 2 * edge_count(x, y);
    for (int i = 0; i < 4; ++i) {
      const int nx = x + kStepX[i], ny = y + kStepY[i];
      if (on_board(nx, ny) && e.pan[nx][ny] == S && libs_at(e, nx, ny) >= 2) ++c;
    }
    if (c < 3 || is_hogu_edge(e, S, x, y)) continue;
    for (const auto& d : kDiagonal) {
      const int qx = x + d[0], qy = y + d[1];
      if (!on_board(qx, qy)) continue;
      if (e.pan[qx][qy] == S) ev += 2;
      else if (e.pan[qx][qy] == 0) ev += beside(qx, qy, -S) >= 1 ? 1 : 2;
    }
    const float ef = ev == 3 ? 0.3f : ev == 4 ? 0.5f : ev == 5 ? 1.0f : 0.0f;
    const int b = static_cast<int>(150.0f * (c == 4 ? 1.0f : 0.5f) * ef);
    for (const auto& d : kDiagonal)
      if (empty_point(e, x + d[0], y + d[1])) plain_bonus(e, x + d[0], y + d[1], b);
    int ox = 0, oy = 0;
    if (c == 3 && first_empty_neighbour(e, x, y, kJoinX, kJoinY, &ox, &oy) &&
        edge_count(ox, oy) + beside(ox, oy, -S) >= 3) {
      SearchCandidateTable& t = e.search_cand;
      for (int k = 1; k <= t.count; ++k)
        if (t.x[k] == ox && t.y[k] == oy) t.value[k] = t.value[k] + 120 < 120 ? 120 : t.value[k] + 120;
    }
    const int s = ev >= 6 ? 150 : ev == 5 ? 75 : 0;
    for (int i = 0; i < 4; ++i)
      if (empty_point(e, x + kStepX[i], y + kStepY[i])) plain_bonus(e, x + kStepX[i], y + kStepY[i], s);
  }
}

// Makes every chain of the board relevant to a node of the side to move,
// the target an enemy chain, and checks that the node's listed walk leaves
// every byte of the engine and the visited map as the plain walk, which
// scores each point (add_search_move, with the tests one by one) where it
// first meets it; no score changes what the walk reads. Every fourth chain
// is urgent, which gives the eye-shape bonuses of the side to move. The node is the
// root, or with raise_near the second move after the stone of the last
// relevant chain, whose plain nearness raise reads every candidate's
// distance to it. Returns the points the plain walk met and the candidates
// it made (or, with raise_near, the candidates the raise changed).
std::pair<int, int> expect_listed_walk_as_plain(GoEngine& e, int side, bool raise_near = false) {
  int relevant[kFoundCap];
  int n = 0, t = 0;
  for (int d = 1; d <= e.dolnumber && n < kFoundCap - 1; ++d) {
    if (e.dol_stones[d] == 0) continue;
    relevant[++n] = d;
    if (t == 0 && e.color_of_dol[d] == -side) t = d;
    e.dol_weight[d] = 8;
    e.dol_urgency[d] = d % 2 == 0 ? 3 : d % 4 == 1 ? 5 : 2;  // the diagonal points of every other chain
    e.dol_target_weight[d] = d % 3 == 0 ? 5.0f : 2.0f;  // and the points beyond of two chains in three
    int best = 0, second = 0, sum = 0;
    face_gain_list(e, d, &best, &second, &sum);
  }
  EXPECT_GT(t, 0);
  if (t == 0) return {0, 0};
  // The attacker: the node adds no moves of the target's owner.
  e.cur_side = side;
  e.deep = raise_near ? 2 : 1;
  e.root_extra_moves = 0;
  const DolRecord* last = e.dol_ptr(relevant[n]);
  const int lx = last->stone_x[1], ly = last->stone_y[1];
  e.search_path_x[1] = lx;
  e.search_path_y[1] = ly;
  auto plain = copy_engine(e);
  MoveMap visited = {};
  gen_search_moves(e, relevant, n, t, visited);

  MoveMap plain_visited = {};
  int count = 0, met = 0;
  const std::vector<int> view = walk_view(*plain, relevant, n);
  auto offer = [&](int x, int y) {
    if (!on_board(x, y) || plain->pan[x][y] != 0) return false;
    ++met;
    add_search_move(*plain, x, y, t, plain_visited, count);
    EXPECT_EQ(walk_view(*plain, relevant, n), view) << "after " << x << "," << y;
    return true;
  };
  for (int i = 1; i <= n; ++i) {
    const int d = relevant[i];
    const bool far = plain->dol_target_weight[d] < 4.0f, diag = plain->dol_urgency[d] >= 3;
    each_dol_stone(*plain, d, [&](int x, int y) {
      if (offer(x, y + 1) && far) offer(x, y + 2);
      if (diag) {
        offer(x + 1, y + 1);
        offer(x - 1, y + 1);
      }
      if (offer(x, y - 1) && far) offer(x, y - 2);
      if (diag) {
        offer(x + 1, y - 1);
        offer(x - 1, y - 1);
      }
      if (offer(x + 1, y) && far) offer(x + 2, y);
      if (offer(x - 1, y) && far) offer(x - 2, y);
    });
  }
  // The rest of the node: the eye-shape bonuses, the nearness raise, the
  // atari on the last stone, and the table is capped at own eyes and sorted.
  plain_eye_shape_bonuses(*plain, relevant, n);
  int raised = 0;
  if (raise_near) {
    SearchCandidateTable& c = plain->search_cand;
    for (int k = 1; k <= c.count; ++k) {
      const int adx = std::abs(c.x[k] - lx), ady = std::abs(c.y[k] - ly);
      const int v = c.value[k];
      if (adx + ady == 1) c.value[k] = static_cast<int>(static_cast<float>(v) * 1.4f);
      else if (adx == 1 && ady == 1) c.value[k] = static_cast<int>(static_cast<float>(v) * 1.2f);
      raised += c.value[k] != v;
    }
    boost_atari_on_last_stone(*plain);
  }
  cap_own_eye_fill(*plain, t, side);
  sort_candidates(*plain, plain->search_cand.count, plain->search_cand.value, plain->search_cand.x,
                  plain->search_cand.y);
  const std::string name = std::string(side == X ? "black" : "white") + " on\n" + board_text(*plain);
  EXPECT_EQ(e.search_cand.count, count) << name;
  EXPECT_EQ(engine_diff(*plain, e, every_byte()), "") << name;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) EXPECT_EQ(visited[x][y], plain_visited[x][y]) << x << "," << y << " " << name;
  return {met, raise_near ? raised : count};
}

// The boards of the walk tests.
struct Board {
  const char* diagram;
  At origin;
};
const Board kWalkBoards[] = {{kSearchFight, at(8, 8)}, {kCornerWalls, at(1, 1)}, {kEdgeKoEye, at(1, 1)},
                             {kFirstLineRace, at(1, 1)}};

// A node lists the points around its relevant chains first and scores them
// after, in the order it first met them, with the tests before the score read
// from one look at each side of the point, through a table of the four sides
// and the first-line count. Every chain of the boards is relevant, so points
// are met more than once; the random middle games put each kind of side on
// and off the first line.
TEST(CandidateGeneration, ScoresTheOfferedPointsOnceInTheOrderMet) {
  for (const Board& b : kWalkBoards) {
    for (const int side : {X, O}) {
      auto e = strong_position(b.diagram, b.origin);
      const auto [met, count] = expect_listed_walk_as_plain(*e, side);
      EXPECT_GT(met, count);
    }
  }
  int met = 0, count = 0;
  for (const unsigned seed : {5u, 23u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 3; ++stage) {
      random_stones(*e, pick, 50);
      analyse(*e);
      for (const int side : {X, O}) {
        auto node = copy_engine(*e);
        const auto [m, c] = expect_listed_walk_as_plain(*node, side);
        met += m;
        count += c;
      }
    }
  }
  EXPECT_GT(met, count);
  EXPECT_GT(count, 0);
}

// Past the root a node raises each candidate beside the last move by 1.4
// and each on a diagonal of it by 1.2, as a look at every candidate's
// distance does; the last move is a stone of one of the chains, so some of
// the points the walk lists are beside it.
TEST(CandidateGeneration, RaisesTheCandidatesNearTheLastMove) {
  int raised = 0;
  for (const Board& b : kWalkBoards) {
    for (const int side : {X, O}) {
      auto e = strong_position(b.diagram, b.origin);
      raised += expect_listed_walk_as_plain(*e, side, true).second;
    }
  }
  for (const unsigned seed : {5u, 23u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 3; ++stage) {
      random_stones(*e, pick, 50);
      analyse(*e);
      for (const int side : {X, O}) {
        auto node = copy_engine(*e);
        raised += expect_listed_walk_as_plain(*node, side, true).second;
      }
    }
  }
  EXPECT_GT(raised, 0);
}

}  // namespace
}  // namespace tavik::test
