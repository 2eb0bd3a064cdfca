#include "tactics/search_leaf.h"

#include <gtest/gtest.h>

#include "board/trial_weighted.h"
#include "links/life_value.h"
#include "links/liberty_safety.h"
#include "reading.h"
#include "tactics/board_key.h"
#include "tactics/search_targets.h"

namespace tavik::test {
namespace {

struct LeafCase {
  const char* name;
  const char* diagram;
  At origin;
  At target;
  int to_move;  // colour whose turn the judgement assumes
  int deep;
  int mode;
  int expected;
};

void PrintTo(const LeafCase& k, std::ostream* os) { *os << k.name; }

const LeafCase kLeaves[] = {
    // Both liberties of the stone are eyes of the enemy: dead before any tally.
    {"attacker_two_liberties_dead", R"(
        . O . .
        O . O .
        O X . O
        . O O .
     )", at(9, 8), at(10, 10), O, 1, 1, -7},
    // Extending at the one liberty is suicide.
    {"defender_one_liberty_dead", R"(
        . O .
        O . O
        O X O
        . O .
     )", at(9, 8), at(10, 10), X, 1, 1, -7},
    {"attacker_one_liberty", R"(
        . . .
        O X O
        . O .
     )", at(9, 9), at(10, 10), O, 1, 1, -7},
    // Five liberties on the edge: the defender to move is safe at once.
    {"defender_five_liberties", R"(
        . . .
        X X .
        . . .
     )", at(1, 9), at(1, 10), X, 1, 1, 7},
    // The attacker to move: five liberties with a second gain of at least 0.
    {"attacker_five_liberties", R"(
        . . .
        X X .
        . . .
     )", at(1, 9), at(1, 10), O, 1, 1, 7},
    // An open stone with four liberties and nothing around it: the tally
    // finds no weak enemy and calls it alive.
    {"defender_open_stone", R"(
        . . .
        . X .
        . . .
     )", at(9, 9), at(10, 10), X, 1, 1, 7},
    // The attacker to move against a lone stone with three liberties that
    // survives the three-liberty read and has no enemy chain in atari beside it.
    {"attacker_three_liberties_open", R"(
        . . . .
        . O X .
        . . . .
     )", at(8, 9), at(10, 10), O, 1, 1, 0},
    // The attacker to move: its three stones beside the two-liberty target
    // are in atari and cannot run out along the edge, so the target lives.
    {"attacker_big_chain_in_atari_caught", R"(
        . X X X . .
        . O O O X .
        X X X X . .
     )", at(1, 1), at(2, 1), O, 1, 1, 7},
    // The same three stones can run out at (1,2): the attacker extends
    // there, and the tally after that stone still finds the target safe.
    {"attacker_big_chain_in_atari_runs", R"(
        . X X X . .
        . O O O X .
        . X X X . .
     )", at(1, 1), at(2, 1), O, 1, 1, 7},
    // The defender to move with three liberties beside an enemy chain of three
    // stones in atari (mode 4, too few gains to settle it before): alive.
    {"defender_beside_three_stones_in_atari", R"(
        O O O X . .
        . X X X O .
        . O O . O .
        . . . O . .
     )", at(1, 1), at(4, 1), X, 1, 4, 7},
    // The same with two stones in atari: the capture decides nothing, open.
    {"defender_beside_two_stones_in_atari", R"(
        . O O X . .
        . X X X O .
        . O O . O .
        . . . O . .
     )", at(1, 1), at(4, 1), X, 1, 4, 0},
    // The defender in atari between two enemy stones in atari: open, not dead.
    {"defender_in_atari_between_two_stones_in_atari", R"(
        . O X O . .
        O X . X O .
        . O X O . .
        . . O . . .
     )", at(1, 1), at(3, 1), X, 1, 1, 0},
};

class Leaf : public ::testing::TestWithParam<LeafCase> {};

// The judgement of the target for the side to move, with the board left as it was.
TEST_P(Leaf, Judgement) {
  const LeafCase& k = GetParam();
  auto e = strong_position(k.diagram, k.origin);
  e->cur_side = k.to_move;
  e->deep = k.deep;
  e->search_mode = k.mode;
  const int d = chain_at(*e, k.target.x, k.target.y);
  const int r = unchanged_but(*e, {"face_threshold", "dol_pool", "point_list"}, [&] { return commit(*e, d, 80); });
  EXPECT_EQ(r, k.expected) << board_text(*e);
}

INSTANTIATE_TEST_SUITE_P(Positions, Leaf, ::testing::ValuesIn(kLeaves), case_name);

// The safe liberty count is 5 until depth 5 (depth 7 from mode 3 on), then 4.
TEST(LeafThreshold, ByDepthAndMode) {
  struct Row {
    int deep, mode, threshold;
  };
  const Row rows[] = {{1, 1, 5}, {4, 1, 5}, {5, 1, 4}, {9, 2, 4}, {5, 3, 5}, {6, 3, 5}, {7, 3, 4}, {16, 4, 4}};
  auto e = strong_position(R"(
      . . .
      . X .
      . . .
   )", at(9, 9));
  e->cur_side = X;
  for (const Row& r : rows) {
    e->deep = r.deep;
    e->search_mode = r.mode;
    commit(*e, chain_at(*e, 10, 10), 80);
    EXPECT_EQ(e->face_threshold, r.threshold) << "depth " << r.deep << " mode " << r.mode;
  }
}

// A one-liberty chain whose liberty is on the first line, with the edge
// points beside it empty: open only while an enemy two-liberty stone stands
// diagonally inward from the liberty.
TEST(LeafTally, FirstLineLiberty) {
  auto open = strong_position(R"(
      . . . . .
      X O X O .
      . . O . .
   )", at(8, 1));
  auto dead = strong_position(R"(
      . . . . .
      . O X O .
      . . O . .
   )", at(8, 1));
  for (auto* e : {open.get(), dead.get()}) {
    e->cur_side = X;
    e->face_threshold = 5;
  }
  EXPECT_EQ(end_score_ft(*open, chain_at(*open, 10, 2), 1, 0, 0, 0, 0), 0) << board_text(*open);
  EXPECT_EQ(end_score_ft(*dead, chain_at(*dead, 10, 2), 1, 0, 0, 0, 0), -7) << board_text(*dead);
  // A chain in atari with enemy chains in atari beside it stays open.
  EXPECT_EQ(end_score_ft(*dead, chain_at(*dead, 10, 2), 1, 0, 0, 0, 1), 0);
}

// A three-stone enemy chain shut in by two tiger's mouths of the target's
// colour, every wall touching them: the target lives near the root.
TEST(LeafTrapped, EnemyShutInByTigersMouths) {
  auto e = strong_position(R"(
      . . X X X . .
      . X . X . X .
      . X O O O X .
      . X X X X . .
      . . . . . . .
   )", at(8, 7));
  const int target = chain_at(*e, 10, 10);
  EXPECT_TRUE(is_trapped_chain(*e, chain_at(*e, 10, 9))) << board_text(*e);
  EXPECT_TRUE(enemy_neighbour_trapped(*e, target));
  // Without the stone that closes the right mouth the chain is not shut in.
  auto open = strong_position(R"(
      . . X X X . .
      . X . X . . .
      . X O O O X .
      . X X X X . .
   )", at(8, 7));
  EXPECT_FALSE(is_trapped_chain(*open, chain_at(*open, 10, 9)));
}

// A leaf where the defender is to move and its target stays open hands the
// stamp of its enemies' two-liberty reads to the pass of the node below it,
// on the same board; with no such read it hands nothing. The pass and a late
// class read on the handed stamp leave the engine as they leave it when the
// pass stamps the board itself.
TEST(LeafStamp, HandsTheEnemyReadsStampToTheNextNode) {
  struct Case {
    const char* name;
    const char* diagram;
    bool read;  // the enemy beside the target has two liberties
  };
  const Case cases[] = {
      {"an enemy of two liberties", R"(
          . . . . .
          . . . . .
          X O X . .
          X O X . .
          X O X . .
          . . . . .
          . . . . .
       )", true},
      {"an enemy of three liberties", R"(
          . . . . .
          . . . . .
          X O . . .
          X O X . .
          X O X . .
          . . . . .
          . . . . .
       )", false},
  };
  for (const Case& c : cases) {
    GoEngine& e = position(c.diagram, at(1, 1));
    const int t = chain_at(e, 1, 3), enemy = chain_at(e, 2, 3);
    for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 3;
    e.dol_weight[t] = 30;
    e.search_mode = 1;
    e.search_path_x[1] = e.search_path_y[1] = 10000;
    e.deep = 1;
    // The attacker's search move far from the chains; then the defender is to move.
    e.cur_side = O;
    fmake_do_capture(e, 15, 15, t, O, 1);
    ++e.search_node_count;
    e.cur_side = X;
    e.tx_stamp_handed = false;
    ASSERT_EQ(commit(e, t, 80), 0) << c.name << "\n" << board_text(e);
    EXPECT_EQ(e.tx_stamp_handed, c.read) << c.name;
    if (!c.read) continue;
    // The same engine with nothing handed: its pass stamps the board itself.
    auto own = copy_engine(e);
    own->tx_stamp_handed = false;
    bool taken[2];
    for (int k = 0; k < 2; ++k) {
      GoEngine& n = k == 0 ? e : *own;
      n.deep = 2;
      int urgent[kFoundCap];
      tx_target_pass(n, t, urgent);
      taken[k] = n.tx_stamp_taken;
      if (n.dol_tx_class[enemy] == kTxClassUnread) tx_class(n, enemy);
    }
    EXPECT_TRUE(taken[0]) << c.name;
    BoardStamp now;
    stamp_board(e, now);
    EXPECT_TRUE(same_stamp(e.tx_stamp, now)) << c.name;
    EXPECT_EQ(engine_diff(*own, e, every_byte()), "") << c.name << "\n" << board_text(e);
  }
}

// The life value of a chain from its liberty safety and the capture chances around it.
TEST(LifeValue, CaptureChances) {
  auto e = strong_position(R"(
      . X X X X .
      X O O O . X
      . X X X X .
   )", at(5, 5));
  // The three-stone enemy in atari cannot escape: the chain lives whatever
  // its liberty safety says.
  EXPECT_FLOAT_EQ(dol_life_value(*e, chain_at(*e, 6, 5)), 1.0f);
  EXPECT_FLOAT_EQ(dol_life_value(*e, e->dolnumber + 1), 0.1f);

  // A lone stone whose only neighbour is an enemy stone with three liberties:
  // no capture chance, no friend, so nine tenths of its liberty safety.
  auto lone = strong_position(R"(
      . O .
      . X .
      . . .
   )", at(9, 9));
  const int d = chain_at(*lone, 10, 10);
  EXPECT_FLOAT_EQ(dol_life_value(*lone, d), dol_face_safety(*lone, d) * 0.9f);
}

}  // namespace
}  // namespace tavik::test
