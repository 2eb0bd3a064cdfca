#include "links/cut_passes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "board/core.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/random_play.h"
#include "links/link_fixture.h"
#include "support/engine_compare.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// Chain i's link to chain j.
DolLinkRef link(GoEngine& e, int i, int j) { return DolLinkRef{&e, i, j}; }

// Links chains i and j at v both ways.
void set_link(GoEngine& e, int i, int j, float v) { link(e, i, j) = link(e, j, i) = v; }

// A position and the three chains of a cut.
struct Fork {
  std::unique_ptr<GoEngine> e;
  int m, p, q;
};
// The diagram with the link pattern of a cut: M firmly linked to P and Q (0.95), P and Q loosely (0.7).
Fork fork(std::string_view diagram, At origin, At m, At p, At q) {
  Fork f{link_position(diagram, origin), 0, 0, 0};
  f.m = chain_at(*f.e, m.x, m.y), f.p = chain_at(*f.e, p.x, p.y), f.q = chain_at(*f.e, q.x, q.y);
  set_link(*f.e, f.m, f.p, 0.95f);
  set_link(*f.e, f.m, f.q, 0.95f);
  set_link(*f.e, f.p, f.q, 0.7f);
  return f;
}

// Black's three stones around (11,11): M on (10,11), P on (11,12), Q on
// (11,10) (P and Q in the order the point's neighbours are found). White's cut there joins the chain on (12,11) and takes both
// diagonal links of M, whose other cutting points White holds already.
constexpr const char* kThreeWay = R"(
    . . . . . .
    . O X . . .
    . X . O O .
    . O X . . .
    . . . . . .
)";

// The cut of the three-way family: M keeps its link to one side, is cut off
// at 0.79 from the other, P and Q drop to 0.6 (the cut leaves no link at
// all), and White's cutting chain is marked. Without groups the smaller side
// is cut off, Q when both are as large; with groups the side outside M's group.
TEST(CutPasses, ThreeWayCutSeparatesOneSide) {
  struct Case {
    const char* name;
    int groups_ready;
    bool mp_same_group, q_partner, p_partner;
    char cut_off;
  } cases[] = {
      {"equal sides", 0, false, false, false, 'Q'},
      {"Q larger", 0, false, true, false, 'P'},
      {"P larger", 0, false, false, true, 'Q'},
      {"M and P one group", 1, true, false, false, 'Q'},
      {"M and Q one group", 1, false, false, false, 'P'},
  };
  for (const Case& k : cases) {
    Fork f = fork(kThreeWay, at(9, 9), at(10, 11), at(11, 12), at(11, 10));
    GoEngine& e = *f.e;
    const int far = k.q_partner || k.p_partner ? (play_stone(e, 1, 16, 16), chain_at(e, 16, 16)) : 0;
    if (far != 0) set_link(e, k.q_partner ? f.q : f.p, far, 0.5f);
    e.groups_ready = k.groups_ready;
    e.mal_dol[f.m] = 1;
    e.mal_dol[f.p] = k.mp_same_group ? 1 : 2;
    e.mal_dol[f.q] = k.mp_same_group ? 2 : 1;
    const int E = chain_at(e, 12, 11);
    unchanged_but(e, {"dol_pool"}, [&] {
      three_way_cut_links(e, 11, 11, 1);
      return 0;
    });
    const int w = k.cut_off == 'P' ? f.p : f.q, kept = k.cut_off == 'P' ? f.q : f.p;
    EXPECT_EQ(link(e, f.m, w), 0.79f) << k.name;
    EXPECT_EQ(link(e, w, f.m), 0.79f) << k.name;
    EXPECT_EQ(link(e, f.m, kept), 0.95f) << k.name;
    EXPECT_FLOAT_EQ(link(e, f.p, f.q), 0.6f) << k.name;
    EXPECT_EQ(link(e, f.q, f.p), link(e, f.p, f.q)) << k.name;
    EXPECT_EQ(e.dol_ptr(E)->cut_mark, 1) << k.name;
  }
}

// A cutting stone that the search captures, a point on the first line and
// an occupied point change nothing.
TEST(CutPasses, ThreeWayCutNeedsACutThatLives) {
  Fork f = fork(R"(
      . . . . . .
      . O X . . .
      . X . O X .
      . O X X . .
      . . . . . .
  )", at(9, 9), at(10, 11), at(11, 12), at(11, 10));
  unchanged(*f.e, [&] {
    three_way_cut_links(*f.e, 11, 11, 1);
    return 0;
  });
  Fork g = fork(kThreeWay, at(9, 9), at(10, 11), at(11, 12), at(11, 10));
  unchanged(*g.e, [&] {
    three_way_cut_links(*g.e, 10, 11, 1);
    for (int y = 1; y <= 19; ++y) three_way_cut_links(*g.e, 1, y, 1);
    return 0;
  });
}

// The corner family: Black's jumps from M on (12,12) to P on (12,10) and to
// Q on (10,12) around White's cut on (11,11), next to White's stone on
// (10,11), with White stones beside both jumps. Both links of M drop to
// 0.79 and the link of P and Q is rewritten within 0.6..0.79.
TEST(CutPasses, DiagonalCutWeakensBothLinksOfTheCorner) {
  Fork f = fork(R"(
      . . . . . . .
      . . O X . . .
      . O . . O . .
      . X . X . . .
      . . O . . . .
  )", at(9, 9), at(12, 12), at(12, 10), at(10, 12));
  GoEngine& e = *f.e;
  const int E = chain_at(e, 10, 11);
  unchanged_but(e, {"dol_pool"}, [&] {
    diagonal_cut_links(e, 11, 11, 1);
    return 0;
  });
  EXPECT_EQ(link(e, f.m, f.p), 0.79f);
  EXPECT_EQ(link(e, f.q, f.m), 0.79f);
  EXPECT_GE(link(e, f.p, f.q), 0.6f);
  EXPECT_LE(link(e, f.p, f.q), 0.79f);
  EXPECT_EQ(e.dol_ptr(E)->cut_mark, 1);
  // The rule passes over a point with two black diagonal stones.
  EXPECT_TRUE(diagonal_cut_possible(e, 11, 11, 1));
  EXPECT_FALSE(diagonal_cut_possible(e, 11, 12, 1));
}

// The jump family: Black's wall on (9,11)-(9,12), M on (11,12) and Q on
// (12,11); White cuts on (11,11) from the chain above. A cutting chain of
// six liberties is measured and the links of M drop to 0.75..0.79; a lone
// cutting stone of two liberties is not.
TEST(CutPasses, JumpCutWeakensTheLinksOfM) {
  Fork f = fork(R"(
      . . . O . . .
      . . . O . . .
      . X . . X . .
      . X . X . O .
      . . O O O . .
  )", at(8, 9), at(11, 12), at(9, 11), at(12, 11));
  GoEngine& e = *f.e;
  unchanged_but(e, {"dol_pool"}, [&] {
    jump_cut_links(e, 11, 11, 1);
    return 0;
  });
  const float pq = link(e, f.p, f.q);
  EXPECT_GE(pq, 0.5f);
  EXPECT_LE(pq, 0.79f);
  EXPECT_FLOAT_EQ(link(e, f.m, f.p), std::min((pq + 1.0f) / 2.0f, 0.79f));
  EXPECT_EQ(link(e, f.m, f.q), link(e, f.m, f.p));
  EXPECT_EQ(link(e, f.q, f.m), link(e, f.m, f.q));
  EXPECT_EQ(e.dol_ptr(chain_at(e, 11, 10))->cut_mark, 1);

  Fork g = fork(R"(
      . . . . . . .
      . . . . . . .
      . X . . X . .
      . X . X . O .
      . . O O O . .
  )", at(8, 9), at(11, 12), at(9, 11), at(12, 11));
  unchanged(*g.e, [&] {
    jump_cut_links(*g.e, 11, 11, 1);
    return 0;
  });
  // The rule passes over a black stone and a point with one black neighbour.
  EXPECT_TRUE(jump_cut_possible(*g.e, 11, 11, 1));
  EXPECT_FALSE(jump_cut_possible(*g.e, 11, 12, 1));
  EXPECT_FALSE(jump_cut_possible(*g.e, 11, 10, 1));
}

// A white chain of status 2 among three black stones, each a jump away.
constexpr const char* kSurrounded = R"(
    . . . X . . .
    . . . . . . .
    X . O O O . X
    . . . . . . .
)";

// Once the white chain is saved the black stones read no link across it, so
// the weaker link of the best pair around it drops to the floor: 0.5, or 0.35
// for status 3. Links of 0.975 or more as the second partner, or a best
// minimum below 0.7, leave the links; the saving move is the first one next
// to the chain, else the last one listed.
TEST(CutPasses, SavedStoneDisconnectsTheEnemiesAroundIt) {
  struct Case {
    const char* name;
    int status;
    float ab, ac;
    At save1, save2;
    bool changes;
  } cases[] = {
      {"status 2", 2, 0.9f, 0.8f, at(11, 12), at(0, 0), true},
      {"status 3", 3, 0.9f, 0.8f, at(11, 12), at(0, 0), true},
      {"both partners linked at 0.98", 2, 0.98f, 0.98f, at(11, 12), at(0, 0), false},
      {"best below 0.7", 2, 0.69f, 0.69f, at(11, 12), at(0, 0), false},
      {"none touches: the last, occupied", 2, 0.9f, 0.8f, at(13, 12), at(11, 9), false},
      {"none touches: the last, free", 2, 0.9f, 0.8f, at(11, 9), at(13, 12), true},
      {"a touching one first of all", 2, 0.9f, 0.8f, at(11, 9), at(11, 12), true},
  };
  for (const Case& k : cases) {
    auto e = link_position(kSurrounded, at(8, 9));
    const int d = chain_at(*e, 11, 11), a = chain_at(*e, 11, 9), b = chain_at(*e, 8, 11), c = chain_at(*e, 14, 11);
    e->dol_status[d] = k.status;
    set_link(*e, a, b, k.ab);
    set_link(*e, a, c, k.ac);
    set_link(*e, b, c, 0.3f);
    DolRecord* r = e->dol_ptr(d);
    r->save_count = k.save2.x > 0 ? 2 : 1;
    r->save_x[1] = k.save1.x, r->save_y[1] = k.save1.y;
    r->save_x[2] = k.save2.x, r->save_y[2] = k.save2.y;
    auto before = copy_engine(*e);
    half_dead_disconnect(*e, d);
    if (!k.changes) {
      EXPECT_EQ(engine_diff(*before, *e), "") << k.name;
      continue;
    }
    EXPECT_EQ(engine_diff(*before, *e, DiffOptions{false, {"dol_pool"}}), "") << k.name;
    const float v = link(*e, a, c);
    EXPECT_EQ(v, k.status == 3 ? 0.35f : 0.5f) << k.name;
    EXPECT_EQ(link(*e, c, a), v) << k.name;
    EXPECT_EQ(link(*e, a, b), 0.9f) << k.name << ": the stronger link stays";
  }
  // No saving move: nothing changes.
  auto e = link_position(kSurrounded, at(8, 9));
  const int d = chain_at(*e, 11, 11);
  e->dol_status[d] = 2;
  set_link(*e, chain_at(*e, 11, 9), chain_at(*e, 8, 11), 0.9f);
  set_link(*e, chain_at(*e, 11, 9), chain_at(*e, 14, 11), 0.8f);
  unchanged(*e, [&] {
    half_dead_disconnect(*e, d);
    return 0;
  });
}

// The part of the liberty count's leftovers that the next count overwrites
// only in part: the found set, whole, and the walk marks with their round.
std::string count_leftovers_diff(const GoEngine& a, const GoEngine& b) {
  if (a.found_count != b.found_count) return "found_count";
  if (std::memcmp(a.found_list, b.found_list, sizeof a.found_list) != 0) return "found_list";
  if (a.liberty_round != b.liberty_round) return "liberty_round";
  if (std::memcmp(a.liberty_mark, b.liberty_mark, sizeof a.liberty_mark) != 0) return "liberty_mark";
  return "";
}

// Over random middle games with random chain statuses, at every empty inner
// point for both colours: where the lone extension is settled, the count of
// the stone's liberties and the listing after it would have left the same
// bytes and found no chain of status 2 to extend; where it is not, it wrote
// nothing. Points with no chain, one chain, two chains and a capture beside
// them, and chains of status 2 and in atari, are all met.
TEST(CutPasses, LoneExtensionLeavesWhatTheCountLeaves) {
  int settled = 0, counted = 0, beside_none = 0, beside_one = 0;
  for (const unsigned seed : {3u, 17u, 40u}) {
    auto fast = new_engine();
    RandomPoints pick(seed);
    std::mt19937 status(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(*fast, pick, 45);
      analyse(*fast);
      for (int d = 1; d <= fast->dolnumber; ++d) fast->dol_status[d] = std::uniform_int_distribution<int>(0, 4)(status);
      auto slow = copy_engine(*fast);
      for (int x = 2; x <= 18; ++x)
        for (int y = 2; y <= 18; ++y) {
          if (fast->pan[x][y] != 0) continue;
          for (const int en : {1, -1}) {
            int own = 0;
            for (int k = 0; k < 4; ++k) own += fast->pan[x + kJoinX[k]][y + kJoinY[k]] == en;
            const bool done = lone_extension_settled(*fast, x, y, en);
            // Where it is not settled it wrote nothing: the engines stand level.
            if (!done) {
              ASSERT_EQ(count_leftovers_diff(*slow, *fast), "") << x << "," << y << " " << en;
            }
            for (GoEngine* e : {slow.get(), fast.get()}) {
              if (e == fast.get() && done) continue;
              if (make_face1(*e, en, x, y) >= 3) side_dol_cross_libs(*e, en, x, y, 1);
            }
            ASSERT_EQ(count_leftovers_diff(*slow, *fast), "") << x << "," << y << " " << en << "\n" << board_text(*fast);
            if (!done) {
              ++counted;
              continue;
            }
            ++settled;
            beside_none += own == 0;
            beside_one += own > 0;
            for (int i = 1; i <= slow->found_count; ++i) ASSERT_NE(slow->dol_status[slow->found_list[i]], 2);
          }
        }
      ASSERT_EQ(engine_diff(*slow, *fast, every_byte()), "");
    }
  }
  EXPECT_GT(settled, 1000);
  EXPECT_GT(counted, 200);
  EXPECT_GT(beside_none, 100);
  EXPECT_GT(beside_one, 100);
}

// Random middle games with statuses of 2 to 4 and links of 0.7 or 0.97
// between chains of a colour, so that cuts of every family are tried.
std::unique_ptr<GoEngine> cut_game(unsigned seed, int stones) {
  auto e = new_engine();
  RandomPoints pick(seed);
  random_stones(*e, pick, stones);
  analyse(*e);
  std::mt19937 rng(seed);
  for (int d = 1; d <= e->dolnumber; ++d) e->dol_status[d] = std::uniform_int_distribution<int>(2, 4)(rng);
  for (int i = 1; i <= e->dolnumber; ++i)
    for (int j = i + 1; j <= e->dolnumber; ++j)
      if (e->color_of_dol[i] == e->color_of_dol[j]) set_link(*e, i, j, rng() % 2 == 0 ? 0.7f : 0.97f);
  return e;
}

// The three families at every point of the board for both colours, each
// called everywhere.
void plain_cut_scan(GoEngine& e) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      three_way_cut_links(e, x, y, 1);
      three_way_cut_links(e, x, y, -1);
      diagonal_cut_links(e, x, y, 1);
      diagonal_cut_links(e, x, y, -1);
      jump_cut_links(e, x, y, 1);
      jump_cut_links(e, x, y, -1);
    }
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0 && (e.dol_status[d] == 2 || e.dol_status[d] == 3)) half_dead_disconnect(e, d);
}

// engine_diff of every byte but the board stamp of the escape memo, which is
// a copy of a record on the stack and carries the stack's bytes in its
// padding, and in its chain print while the print is not taken; the memo's
// entries and serials, and the stamp's values that are set, are compared.
std::string cut_pass_diff(const GoEngine& a, const GoEngine& b) {
  const std::string d = engine_diff(a, b, DiffOptions{true, {"escape_memo"}});
  if (!d.empty()) return d;
  const EscapeMemo &x = a.escape_memo, &y = b.escape_memo;
  if (x.board != y.board || x.last_board != y.last_board || x.dolnumber != y.dolnumber ||
      x.stamp.hash != y.stamp.hash || x.stamp.usable != y.stamp.usable ||
      x.stamp.chains_taken != y.stamp.chains_taken || (x.stamp.chains_taken && x.stamp.chains != y.stamp.chains))
    return "escape_memo";
  if (std::memcmp(x.at, y.at, sizeof x.at) != 0) return "escape_memo.at";
  return "";
}

// White's stone on (10,10) in atari inside Black's jump shape: M on
// (10,11), P on (12,10)-(12,11), Q on (9,10), the liberty on (11,10). The
// jump family is tried on the white stone.
constexpr const char* kStoneInJump = R"(
    . . . . . .
    . . X . . .
    . X O . X .
    . . X . X .
    . . . . . .
)";

// The cut families asked only where they can stand (cut_links_at over
// squares of the board, and the whole scan) leave every byte as the three
// families called at every point do: on a jump shape around an enemy stone
// in atari, and on random middle games where cuts were found.
TEST(CutPasses, CutsAskedWhereTheyStandAreTheCutsAskedEverywhere) {
  int marked = 0, lowered = 0;
  Fork jump = fork(kStoneInJump, at(8, 8), at(10, 11), at(12, 10), at(9, 10));
  std::vector<std::unique_ptr<GoEngine>> games;
  games.push_back(std::move(jump.e));
  for (const unsigned seed : {6u, 31u, 52u}) games.push_back(cut_game(seed, 110));
  for (std::size_t g = 0; g < games.size(); ++g) {
    GoEngine& fast = *games[g];
    auto plain = copy_engine(fast);
    const auto start = copy_engine(fast);
    for (const At centre : {at(10, 10), at(4, 4), at(16, 5), at(9, 17)})
      for (int c = 1; c >= -1; c -= 2)
        for (int x = centre.x - 3; x <= centre.x + 3; ++x)
          for (int y = centre.y - 3; y <= centre.y + 3; ++y) {
            cut_links_at(fast, x, y, c);
            three_way_cut_links(*plain, x, y, c);
            diagonal_cut_links(*plain, x, y, c);
            jump_cut_links(*plain, x, y, c);
          }
    ASSERT_EQ(cut_pass_diff(*plain, fast), "") << "game " << g << ", squares";
    scan_cut_points(fast);
    plain_cut_scan(*plain);
    ASSERT_EQ(cut_pass_diff(*plain, fast), "") << "game " << g << ", scan";
    if (g == 0) continue;
    for (int d = 1; d <= fast.dolnumber; ++d) {
      marked += fast.dol_ptr(d)->cut_mark;
      for (int j = 1; j <= fast.dolnumber; ++j) lowered += dol_link_at(fast, d, j) < dol_link_at(*start, d, j);
    }
  }
  EXPECT_GT(marked, 0);
  EXPECT_GT(lowered, 0);
}

}  // namespace
}  // namespace tavik::test
