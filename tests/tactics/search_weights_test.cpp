// Relevance weights of the capture search, the capturing-race urgencies and
// the per-node targets built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "board/core.h"
#include "board/queries.h"
#include "board/random_play.h"
#include "board/trial_weighted.h"
#include "reading.h"
#include "search_fixtures.h"
#include "tactics/board_key.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"
#include "tactics/liberty_shortcuts.h"
#include "tactics/race_urgency.h"
#include "tactics/search_targets.h"
#include "tactics/search_weights.h"

namespace tavik::test {
namespace {

// ---- base weights ----

TEST(SearchWeights, BaseRulesByLibertiesAndStones) {
  struct Case {
    const char* name;
    int libs, stones, base, high;
  };
  const Case cases[] = {
      {"seven liberties", 7, 1, 0, 0},   {"six liberties", 6, 4, 1, 1},  {"five, three stones", 5, 3, 10, 25},
      {"two stones", 2, 2, 8, 20},       {"one stone", 1, 1, 6, 15},
  };
  auto owned = new_engine();
  GoEngine& e = *owned;
  for (const Case& c : cases) {
    e.dol_face[5] = c.libs;
    e.dol_stones[5] = c.stones;
    set_dol_weight(e, 5);
    EXPECT_EQ(e.dol_weight[5], c.base) << c.name;
    set_dol_weight_high(e, 5);
    EXPECT_EQ(e.dol_weight[5], c.high) << c.name;
  }
}

TEST(SearchWeights, JoinAndMergeRules) {
  auto owned = new_engine();
  GoEngine& e = *owned;
  struct Raise {
    int before, after;
  };
  for (Raise r : {Raise{5, 5}, Raise{6, 8}, Raise{8, 10}, Raise{9, 9}, Raise{15, 20}, Raise{20, 25}, Raise{21, 21}}) {
    e.dol_weight[3] = r.before;
    raise_dol_weight(e, 3);
    EXPECT_EQ(e.dol_weight[3], r.after) << "raise " << r.before;
  }
  // Merges: chain 1 is the target (black), 2 and 3 black, 4 white.
  e.color_of_dol[1] = e.color_of_dol[2] = e.color_of_dol[3] = 1;
  e.color_of_dol[4] = -1;
  struct Merge {
    int absorbed_w, survivor, survivor_w, after;
  };
  const Merge merges[] = {{5, 2, 3, 3}, {30, 2, 3, 30}, {8, 2, 10, 10}, {8, 2, 12, 25}, {6, 4, 0, 25}};
  for (const Merge& m : merges) {
    e.dol_weight[3] = m.absorbed_w;
    e.dol_weight[m.survivor] = m.survivor_w;
    merge_dol_weight(e, 3, m.survivor, 1);
    EXPECT_EQ(e.dol_weight[m.survivor], m.after) << "absorbed " << m.absorbed_w << " into " << m.survivor_w;
  }
}

// ---- preparation around the target ----

TEST(MarkRelatedDols, TargetEnemiesAndFarChains) {
  // Black target (10,10) next to a white stone in atari; a lone black stone far away.
  GoEngine& e = position(R"(
      . X .
      X O .
      . X .
  )", at(9, 8));
  place(e, "X", at(3, 16));
  const int target = chain_at(e, 10, 10), atari = chain_at(e, 10, 9), far = chain_at(e, 3, 16);
  ASSERT_EQ(e.dol_face[atari], 1);
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 7;
  unchanged_but(e, {"dol_weight", "dol_danger", "linked_dol_count", "linked_dol_list"}, [&] {
    mark_related_dols(e, target);
    return 0;
  });
  EXPECT_EQ(e.dol_weight[target], 30);
  EXPECT_EQ(e.dol_weight[atari], 15);  // 5 x 1 + 10, in danger so not lowered
  EXPECT_EQ(e.dol_weight[far], 0);
}

// ---- weights kept by the weighted trial stones ----

TEST(SearchWeights, ChainFallingToThreeLibertiesJumps) {
  // Black (10,10) extends to (11,10) between white stones: 4 liberties become 3.
  struct Case {
    int before, after;
  };
  for (Case c : {Case{1, 10}, Case{2, 25}, Case{0, 0}}) {
    GoEngine& e = position(R"(
        . O .
        X . O
        . O .
    )", at(10, 9));
    const int d = chain_at(e, 10, 10);
    e.dol_weight[d] = c.before;
    auto before = copy_engine(e);
    fmake_do_capture(e, 11, 10, d, 1, 1);
    ASSERT_EQ(e.dol_face[d], 3);
    EXPECT_EQ(e.dol_weight[d], c.after) << "weight " << c.before;
    recover_w(e, 11, 10, 1);
    EXPECT_EQ(engine_diff(*before, e), "");
  }
}

TEST(SearchWeights, TargetStoneRaisesItsFriends) {
  // The two-stone target extends to (12,10); the black stone (13,11) touches (12,11).
  GoEngine& e = position(R"(
      X X . .
      . . . X
  )", at(10, 10));
  const int t = chain_at(e, 10, 10), friend_dol = chain_at(e, 13, 11);
  e.dol_weight[t] = 30;
  e.dol_weight[friend_dol] = 5;
  fmake_do_capture(e, 12, 10, t, 1, 1);
  EXPECT_EQ(e.dol_weight[friend_dol], 15);
  recover_w(e, 12, 10, 1);
  EXPECT_EQ(e.dol_weight[friend_dol], 5);
}

TEST(SearchWeights, NewStoneNextToUrgentEnemy) {
  GoEngine& e = position(R"(
      O .
      X .
  )", at(10, 10));
  place(e, "O", at(3, 3));
  const int stone = chain_at(e, 10, 11), enemy = chain_at(e, 10, 10), t = chain_at(e, 3, 3);
  struct Case {
    const char* name;
    int enemy_weight, enemy_urgency, expected;
  };
  const Case cases[] = {
      {"urgency above 25", 10, 30, 15},
      {"urgency 11 to 25", 10, 20, 6},
      {"weight does not beat the running value", 0, 30, 0},
  };
  for (const Case& c : cases) {
    e.dol_weight[enemy] = c.enemy_weight;
    e.dol_urgency[enemy] = c.enemy_urgency;
    e.dol_weight[stone] = 9;
    weigh_new_stone(e, stone, t, 10, 11);
    EXPECT_EQ(e.dol_weight[stone], c.expected) << c.name;
  }
}

// ---- capturing-race urgency ----

// An engine whose chains are given by their numbers alone: target 1 and its
// enemies 2 and 3, with the chains in their atari lists from 4 on.
struct RaceChain {
  int id, colour, libs, stones, urgency, cls;
};
std::unique_ptr<GoEngine> race(std::initializer_list<RaceChain> chains, int to_move) {
  auto e = new_engine();
  for (const RaceChain& c : chains) {
    e->color_of_dol[c.id] = c.colour;
    e->dol_face[c.id] = c.libs;
    e->dol_stones[c.id] = c.stones;
    e->dol_urgency[c.id] = c.urgency;
    e->dol_tx_class[c.id] = c.cls;
    e->dol_target_weight[c.id] = 1.0f;
    if (c.id > e->dolnumber) e->dolnumber = c.id;
  }
  e->cur_side = to_move;
  return e;
}

TEST(MatchingLife, WorkedFigures) {
  int best[8] = {}, second[8] = {};
  {
    // No enemies: only the target's own values; own target, 3 liberties, best gain 2.
    auto e = race({{1, 1, 3, 4, 7, 2}}, 1);
    best[1] = 2;
    const int none[1] = {0};
    matching_life(*e, 1, best, second, 0, none);
    EXPECT_EQ(e->dol_urgency[1], 50);
    EXPECT_EQ(e->dol_target_weight[1], 1.0f);
    best[1] = 0;
  }
  {
    // Enemy target of two liberties, lost at this node.
    auto e = race({{1, -1, 2, 3, 7, 0}}, 1);
    const int none[1] = {0};
    matching_life(*e, 1, best, second, 0, none);
    EXPECT_EQ(e->dol_urgency[1], 100);
  }
  {
    // A factor per atari entry: 25 x0.4 gives 10, then 4.
    auto e = race({{1, 1, 4, 5, 30, 2}, {2, -1, 3, 4, 25, 2}, {4, 1, 1, 2, 0, 2}, {5, 1, 1, 3, 0, 2}}, 1);
    e->dol_dansu[2][0] = 2;
    e->dol_dansu[2][1] = 4;
    e->dol_dansu[2][2] = 5;
    const int enemies[2] = {0, 2};
    matching_life(*e, 1, best, second, 1, enemies);
    EXPECT_EQ(e->dol_urgency[2], 4);
    EXPECT_FLOAT_EQ(e->dol_target_weight[2], 0.3f);
    EXPECT_EQ(e->dol_urgency[4], 10);  // +10 each, no list of its own
  }
  {
    // Truncation after every factor: 7 x0.3 gives 2; 1 x0.6 gives 0.
    auto e = race({{1, 1, 4, 5, 30, 2}, {2, -1, 4, 4, 7, 2}, {3, -1, 3, 4, 1, 2}, {4, 1, 1, 1, 0, 2}}, 1);
    e->dol_dansu[3][0] = 1;
    e->dol_dansu[3][1] = 4;
    const int enemies[3] = {0, 2, 3};
    matching_life(*e, 1, best, second, 2, enemies);
    EXPECT_EQ(e->dol_urgency[2], 2);
    EXPECT_EQ(e->dol_urgency[3], 0);
  }
  {
    // Own target of 3 liberties against a one-liberty enemy of three stones:
    // the enemy 100 and weight 0.1, raised to 150; the target capped at 10.
    auto e = race({{1, 1, 3, 4, 30, 2}, {2, -1, 1, 3, 25, 0}}, 1);
    const int enemies[2] = {0, 2};
    matching_life(*e, 1, best, second, 1, enemies);
    EXPECT_EQ(e->dol_urgency[2], 150);
    EXPECT_FLOAT_EQ(e->dol_target_weight[2], 0.1f);
    EXPECT_EQ(e->dol_urgency[1], 10);
    EXPECT_EQ(e->dol_target_weight[1], 1.0f);
  }
}

TEST(MatchingLife, OlderFormsKeepTheirTargetRules) {
  int best[8] = {}, second[8] = {};
  const int enemies[2] = {0, 2};
  {
    // A defended target without a second gain beside a lost two-stone block:
    // both table forms take it to 10 and leave the enemy block alone.
    for (auto form : {matching_life_table1, matching_life_table2}) {
      auto e = race({{1, 1, 3, 4, 30, 2}, {2, -1, 1, 2, 25, 2}}, 1);
      form(*e, 1, best, second, 1, enemies);
      EXPECT_EQ(e->dol_urgency[1], 10);
      EXPECT_EQ(e->dol_urgency[2], 25);
      EXPECT_EQ(e->dol_target_weight[2], 1.0f);
    }
  }
  {
    // An attacked target with a second gain of 1: only the second form acts;
    // a one-stone enemy never counts.
    auto e = race({{1, -1, 3, 4, 30, 2}, {2, 1, 1, 3, 25, 2}}, 1);
    second[1] = 1;
    matching_life_table1(*e, 1, best, second, 1, enemies);
    EXPECT_EQ(e->dol_urgency[1], 30);
    matching_life_table2(*e, 1, best, second, 1, enemies);
    EXPECT_EQ(e->dol_urgency[1], 10);
    auto lone = race({{1, -1, 3, 4, 30, 2}, {2, 1, 1, 1, 25, 2}}, 1);
    matching_life_table2(*lone, 1, best, second, 1, enemies);
    EXPECT_EQ(lone->dol_urgency[1], 30);
    second[1] = 0;
  }
  {
    // The extended form: the per-enemy rules once, no second pass, and the
    // defended target's urgency from its best gain (3 gives 100; 2 gives 50
    // with a second gain of 2, else 40).
    struct Case { int best, second, urgency; } cases[] = {{3, 0, 100}, {2, 2, 50}, {2, 1, 40}, {1, 0, 30}};
    for (const Case& c : cases) {
      auto e = race({{1, 1, 3, 4, 30, 2}, {2, -1, 1, 3, 25, 0}}, 1);
      best[1] = c.best;
      second[1] = c.second;
      matching_life_ext(*e, 1, best, second, 1, enemies);
      EXPECT_EQ(e->dol_urgency[1], c.urgency) << c.best << "/" << c.second;
      EXPECT_EQ(e->dol_urgency[2], 100);  // the one-liberty block, not raised again
      EXPECT_FLOAT_EQ(e->dol_target_weight[2], 0.1f);
    }
    best[1] = second[1] = 0;
  }
}

TEST(MatchingLife, LostFriendsCountOnlyAsFarAsTheRuleReads) {
  // An attacked two-liberty target (the left black pair) beside a lost white
  // stone of two liberties with no atari list. Its two-liberty friends are the
  // target and the two black chains beside the stone or its liberties. No lost
  // friend takes the target to 80, one to 60; two or more leave it at 30.
  struct Case {
    const char* name;
    int right, below, urgency;
  };
  const Case cases[] = {{"no friend lost", 2, 2, 80}, {"one lost", 0, 2, 60}, {"two lost", 0, 0, 30}};
  for (const Case& c : cases) {
    GoEngine& e = position(R"(
        . X . X .
        O X O X O
        O O . O O
        . O X O .
    )", at(1, 1));
    const int t = chain_at(e, 2, 1), en = chain_at(e, 3, 2), right = chain_at(e, 4, 1), below = chain_at(e, 3, 4);
    ASSERT_EQ(e.dol_face[t], 2);
    ASSERT_EQ(e.dol_face[en], 2);
    ASSERT_EQ(e.dol_face[right], 2);
    ASSERT_EQ(e.dol_face[below], 2);
    ASSERT_EQ(e.dol_dansu[t][0], 0);
    ASSERT_EQ(e.dol_dansu[en][0], 0);
    e.cur_side = -1;
    for (int d = 1; d <= e.dolnumber; ++d) {
      e.dol_tx_class[d] = 2;
      e.dol_urgency[d] = 10;
      e.dol_target_weight[d] = 1.0f;
    }
    e.dol_tx_class[en] = 0;
    e.dol_tx_class[right] = c.right;
    e.dol_tx_class[below] = c.below;
    int best[kDolCap] = {}, second[kDolCap] = {};
    const int enemies[2] = {0, en};
    matching_life(e, t, best, second, 1, enemies);
    EXPECT_EQ(e.dol_urgency[t], c.urgency) << c.name;
  }
}

// The target's own values from the per-enemy rules are set afresh by the
// last rules, so the target is left out of them and its class is not read
// for them. Over random middle games, with every chain of one or two
// liberties unread as a target pass leaves it, the rules followed by the
// target's class (asked later, as a reader of the node would ask it) leave
// the whole engine as the run of every rule does. The older extended form has
// no last rules and keeps the target in.
TEST(MatchingLife, TheTargetLeftOutOfTheEarlierRulesChangesNothing) {
  int compared = 0, left_unread = 0;
  for (const unsigned seed : {5u, 17u, 29u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(*e, pick, 45);
      int best[kDolCap] = {}, second[kDolCap] = {};
      for (int d = 1; d <= e->dolnumber; ++d) {
        best[d] = pick.below(5) - 1;
        second[d] = pick.below(4) - 1;
        e->dol_weight[d] = pick.chance(0.7) ? 3 + pick.below(20) : pick.below(3);
      }
      for (int t = 1; t <= e->dolnumber; ++t) {
        if (e->dol_stones[t] < 1 || e->dol_face[t] != 2) continue;
        // The enemy chains beside the target, fewest liberties first.
        e->found_count = 0;
        dol_side_enemy_cross(*e, t);
        std::vector<int> beside(e->found_list + 1, e->found_list + 1 + e->found_count);
        std::stable_sort(beside.begin(), beside.end(),
                         [&](int a, int b) { return e->dol_face[a] < e->dol_face[b]; });
        int enemies[kRaceEnemies + 1] = {};
        const int n = static_cast<int>(beside.size() < kRaceEnemies ? beside.size() : kRaceEnemies);
        for (int i = 0; i < n; ++i) enemies[i + 1] = beside[i];
        for (const int side : {e->color_of_dol[t], -e->color_of_dol[t]}) {
          e->cur_side = side;
          e->tx_class_depth = e->trial_depth;
          e->tx_stamp_taken = false;
          for (int d = 1; d <= e->dolnumber; ++d) {
            e->dol_tx_class[d] = e->dol_face[d] >= 3 ? 2 : e->dol_stones[d] > 0 ? kTxClassUnread : 1;
            e->dol_urgency[d] = 5 + pick.below(60);
            e->dol_target_weight[d] = 1.0f;
          }
          auto plain = copy_engine(*e);
          matching_life(*plain, t, best, second, n, enemies, true);
          tx_class(*plain, t);
          auto fast = copy_engine(*e);
          matching_life(*fast, t, best, second, n, enemies);
          left_unread += fast->dol_tx_class[t] == kTxClassUnread;
          tx_class(*fast, t);
          // The position state, then what the rules and the reads write: every
          // chain's urgency, weight factor and class, the found set and the
          // point list. The two runs read in another order, so the trial
          // stones of their reads leave other leftovers (records past the
          // counts, ids above dolnumber, save slots), which no reader reads.
          ASSERT_EQ(engine_diff(*plain, *fast), "") << "chain " << t << "\n" << board_text(*e);
          for (int d = 1; d <= e->dolnumber; ++d) {
            ASSERT_EQ(plain->dol_urgency[d], fast->dol_urgency[d]) << "chain " << t << ", " << d;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(plain->dol_target_weight[d]),
                      std::bit_cast<std::uint32_t>(fast->dol_target_weight[d]))
                << "chain " << t << ", " << d;
            ASSERT_EQ(plain->dol_tx_class[d], fast->dol_tx_class[d]) << "chain " << t << ", " << d;
          }
          ASSERT_EQ(found_ids(*plain), found_ids(*fast)) << "chain " << t;
          ASSERT_EQ(face_points(*plain), face_points(*fast)) << "chain " << t;
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 100);
  EXPECT_GT(left_unread, 10);
}

TEST(MatchingLife, TheExtendedFormRaisesTheTargetAsAFriend) {
  // A defended two-liberty target (the left black pair, weight 5) beside a
  // white stone of two liberties that lives, with no atari list and no
  // second gain: each two-liberty friend of the stone gets +8, the target too.
  GoEngine& e = position(R"(
      . X . X .
      O X O X O
      O O . O O
      . O X O .
  )", at(1, 1));
  const int t = chain_at(e, 2, 1), en = chain_at(e, 3, 2);
  e.cur_side = 1;
  for (int d = 1; d <= e.dolnumber; ++d) {
    e.dol_tx_class[d] = 2;
    e.dol_urgency[d] = 10;
    e.dol_target_weight[d] = 1.0f;
    e.dol_weight[d] = 5;
  }
  int best[kDolCap] = {}, second[kDolCap] = {};
  const int enemies[2] = {0, en};
  auto ext = copy_engine(e);
  matching_life_ext(*ext, t, best, second, 1, enemies);
  EXPECT_EQ(ext->dol_urgency[t], 18);
  EXPECT_EQ(ext->dol_urgency[chain_at(e, 4, 1)], 18);
  matching_life(e, t, best, second, 1, enemies);
  EXPECT_EQ(e.dol_urgency[t], 30);
  EXPECT_EQ(e.dol_urgency[chain_at(e, 4, 1)], 18);
}

// ---- search targets ----

TEST(TxTargetPass, LostTwoLibertyEnemyNextToTheTarget) {
  // White's three corner stones have two liberties and are lost; the black target has eight.
  GoEngine& e = position(R"(
      O O O X
      . . X X
      X X X .
  )", at(1, 1));
  const int t = chain_at(e, 4, 1), white = chain_at(e, 1, 1);
  ASSERT_EQ(chain_at(e, 1, 3), t);
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 3;
  e.dol_weight[t] = 30;
  e.deep = 1;
  e.cur_side = 1;
  unchanged_but(e, {"dol_urgency", "dol_target_weight", "dol_tx_class", "dol_ptr", "dol_pool"}, [&] {
    tx_target_pass(e, t);
    return 0;
  });
  EXPECT_EQ(e.dol_tx_class[white], 0);
  EXPECT_EQ(e.dol_urgency[white], 50);
  EXPECT_FLOAT_EQ(e.dol_target_weight[white], 50.0f);
}

TEST(TxTargetPass, AttackerAtTheRootHalvesAWeakTarget) {
  // Black's two corner stones with two liberties cannot live; white to move attacks.
  const char* kWeak = R"(
      X X O
      . . O
      O O .
  )";
  int urgency[2], attacker[2];
  for (int deep : {1, 2}) {
    GoEngine& e = position(kWeak, at(1, 1));
    const int t = chain_at(e, 1, 1), w = chain_at(e, 3, 1);
    for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 10;
    e.dol_weight[t] = 30;
    e.cur_side = -1;
    e.deep = deep;
    e.search_path_x[1] = e.search_path_y[1] = 10000;  // a pass above the node
    tx_target_pass(e, t);
    ASSERT_EQ(e.dol_face[t], 2);
    ASSERT_NE(e.dol_tx_class[t], 2);
    urgency[deep - 1] = e.dol_urgency[t];
    attacker[deep - 1] = e.dol_urgency[w];
  }
  EXPECT_EQ(urgency[0], urgency[1] / 2);
  EXPECT_EQ(attacker[0], 2 * attacker[1]);
}

TEST(TxTargetPass, NoSmallUrgenciesOrWeightsAfterThePass) {
  GoEngine& e = position(kSearchFight, at(8, 8));
  place(e, "X . O", at(2, 17));
  const int t = chain_at(e, 9, 9);
  mark_related_dols(e, t);
  e.deep = 1;
  e.cur_side = -1;
  tx_target_pass(e, t);
  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] < 1) continue;
    EXPECT_TRUE(e.dol_urgency[d] == 0 || e.dol_urgency[d] >= 3) << "chain " << d << ": " << e.dol_urgency[d];
    EXPECT_TRUE(e.dol_target_weight[d] == 0.0f || e.dol_target_weight[d] > 2.0f) << "chain " << d;
  }
  // A lone stone of 6+ liberties far from the fight is not relevant.
  EXPECT_EQ(e.dol_urgency[chain_at(e, 2, 17)], 0);
}

// The first step of the pass, four chains at a time, leaves every engine
// byte and weighted list as the plain step chain by chain, over runs of 1
// to 14 ids (every remainder of four) holding empty ids, weights of 0 to 4
// and 15, and 0 to 7 liberties, and it writes no id past the run.
TEST(TxTargetPass, FirstClassesEqualThePlainStep) {
  auto e = new_engine();
  int checked = 0;
  for (int n = 1; n <= 14; ++n) {
    for (int seed = 0; seed < 40; ++seed) {
      const int kWeights[] = {0, 1, 2, 3, 4, 15};
      for (int d = 1; d <= 16; ++d) {
        const int k = d * 7 + seed * 13 + n;
        e->dol_stones[d] = (k % 5 == 0) ? 0 : 1 + k % 3;
        e->dol_weight[d] = kWeights[(k / 3 + seed) % 6];
        e->dol_face[d] = (k / 2 + d) % 8;
        e->dol_tx_class[d] = 9;
        e->dol_urgency[d] = -3;
        e->dol_target_weight[d] = 7.5f;
      }
      auto plain = copy_engine(*e), fast = copy_engine(*e);
      int weighted[2][kDolCap];
      for (int c = 0; c < 2; ++c)
        for (int d = 0; d <= 16; ++d) weighted[c][d] = -5;
      int nw = 0;
      for (int d = 1; d <= n; ++d) {
        GoEngine& p = *plain;
        const int w = p.dol_weight[d], l = p.dol_face[d];
        p.dol_tx_class[d] = p.dol_stones[d] >= 1 && l >= 3 ? 2 : 1;
        p.dol_urgency[d] = w >= 3 ? w : l >= 6 ? 0 : l == 5 ? w : 2 * w;
        p.dol_target_weight[d] = 1.0f;
        if (p.dol_stones[d] >= 1 && w >= 1) weighted[0][nw++] = d;
      }
      const int fast_nw = first_classes(*fast, n, weighted[1]);
      ASSERT_EQ(engine_diff(*plain, *fast), "") << n << " ids, seed " << seed;
      ASSERT_EQ(fast_nw, nw) << n << " ids, seed " << seed;
      for (int i = 0; i < nw; ++i) ASSERT_EQ(weighted[1][i], weighted[0][i]) << n << " ids, seed " << seed;
      checked += nw;
    }
  }
  EXPECT_GE(checked, 500);
}

// Fills a stretch of the stack below the caller with the byte b, as earlier
// calls leave it for the locals of the next one.
[[gnu::noinline]] void fill_stack(unsigned char b) {
  volatile unsigned char junk[96 * 1024];
  for (auto& c : junk) c = b;
}

// The race rules read the gains of the target and of the weighted chains,
// and the pass lists only the weighted chains' gains: an unweighted target
// of three liberties, whose best gain its owner's rules ask, counts as one
// without gains. So the pass leaves every engine byte the same whatever the
// stack held before it.
TEST(TxTargetPass, ReadsOnlyTheGainsItLists) {
  auto start = strong_position(R"(
      X X . .
      . . . .
      O . . .
   )", at(1, 1));
  const int t = chain_at(*start, 1, 1);
  ASSERT_EQ(start->dol_face[t], 3);
  start->dol_weight[t] = 0;
  start->dol_weight[chain_at(*start, 1, 3)] = 15;
  start->cur_side = X;
  start->deep = 2;
  std::vector<std::unique_ptr<GoEngine>> after;
  for (const unsigned char b : {0x00, 0x01, 0x7f}) {
    auto e = copy_engine(*start);
    fill_stack(b);
    tx_target_pass(*e, t);
    after.push_back(std::move(e));
  }
  for (std::size_t i = 1; i < after.size(); ++i) EXPECT_EQ(engine_diff(*after[0], *after[i], every_byte()), "") << i;
}

// The pass ends with the point list that the last safety test it left out
// would leave: listing that chain's liberties leaves every byte of the
// engine as the whole test does, on chains of one, two to five and six or
// more liberties, with tiger's mouths on the edge, for either side to move.
TEST(TxTargetPass, SafetyLibertiesLeaveTheEngineAsTheSafetyTest) {
  GoEngine& e = position(kSearchFight, at(8, 8));
  place(e, R"(
      . X . X . O
      X . X O O .
      . X . . O .
  )", at(1, 1));
  place(e, "X X", at(15, 15));
  int listed = 0, one = 0, many = 0;
  for (int to_move : {1, -1}) {
    for (int d = 1; d <= e.dolnumber; ++d) {
      if (e.dol_stones[d] < 1) continue;
      e.cur_side = to_move;
      // An asker's list that only a listing overwrites.
      e.point_list.count = 1;
      e.point_list.x[1] = e.point_list.y[1] = 7;
      auto plain = copy_engine(e), fast = copy_engine(e);
      dol_safe_by_faces(*plain, d);
      list_safety_liberties(*fast, d);
      EXPECT_EQ(engine_diff(*plain, *fast, every_byte()), "") << "chain " << d << ", side " << to_move;
      const int l = e.dol_face[d];
      listed += l >= 2 && l <= 5;
      one += l == 1;
      many += l >= 6;
    }
  }
  EXPECT_GE(listed, 8);
  EXPECT_GE(one, 2);
  EXPECT_GE(many, 2);
}

TEST(TxTargetPass, ClassesLeftUnreadAnswerAsFreshReads) {
  // Weighted chains of one or two liberties around the fight and in a corner.
  struct Case {
    const char* name;
    int deep, to_move;
  };
  const Case cases[] = {{"root, defender", 1, 1}, {"root, attacker", 1, -1}, {"deeper, attacker", 2, -1}};
  for (const Case& c : cases) {
    GoEngine& e = position(kSearchFight, at(8, 8));
    place(e, R"(
        X O .
        . O .
    )", at(1, 1));
    const int t = chain_at(e, 9, 9);
    for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 3;
    e.dol_weight[t] = 30;
    e.deep = c.deep;
    e.cur_side = c.to_move;
    e.search_path_x[1] = e.search_path_y[1] = 10000;  // a pass above the node
    tx_target_pass(e, t);
    int unread = 0;
    for (int d = 1; d <= e.dolnumber; ++d) {
      if (e.dol_stones[d] < 1) continue;
      unread += e.dol_tx_class[d] == kTxClassUnread;
      // What the asker holds in the found set and the point list stays.
      e.found_count = 1;
      e.found_list[1] = t;
      e.point_list.count = 1;
      e.point_list.x[1] = e.point_list.y[1] = 7;
      const int k = tx_class(e, d);
      EXPECT_EQ(e.found_count, 1) << c.name << ", chain " << d;
      EXPECT_EQ(e.found_list[1], t) << c.name << ", chain " << d;
      EXPECT_EQ(e.point_list.count, 1) << c.name << ", chain " << d;
      EXPECT_EQ(e.point_list.x[1], 7) << c.name << ", chain " << d;
      const int l = e.dol_face[d];
      const int fresh = l == 2 ? (face2_alive(e, d) ? 2 : 0) : l == 1 ? (face1_face(e, d) ? 1 : 0) : l >= 3 ? 2 : 1;
      EXPECT_EQ(k, fresh) << c.name << ", chain " << d << " with " << l << " liberties";
      EXPECT_EQ(tx_class(e, d), k) << c.name << ", chain " << d << " asked again";
    }
    EXPECT_GE(unread, 1) << c.name;
  }
}

// A node whose pass reads only one-liberty classes stamps no board: their
// reads stamp the boards of their own trial stones. A two-liberty class
// asked later at the node stamps the board as it stands and answers as a
// fresh read.
TEST(TxTargetPass, OneLibertyClassesLeaveTheNodeBoardUnstamped) {
  // The white stone beside the target is in atari; the white corner stone has two liberties.
  GoEngine& e = position(R"(
      O . . . . . .
      . . . . . . .
      . . . . X . .
      . . . X O X .
      . . . . . . .
  )", at(1, 1));
  const int t = chain_at(e, 5, 3), atari = chain_at(e, 5, 4), corner = chain_at(e, 1, 1);
  ASSERT_EQ(e.dol_face[atari], 1);
  ASSERT_EQ(e.dol_face[corner], 2);
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 3;
  e.dol_weight[t] = 30;
  e.deep = 2;
  e.cur_side = 1;
  e.search_path_x[1] = e.search_path_y[1] = 10000;  // a pass above the node
  tx_target_pass(e, t);
  ASSERT_NE(e.dol_tx_class[atari], kTxClassUnread);
  EXPECT_EQ(e.dol_tx_class[atari], face1_face(e, atari) ? 1 : 0);
  ASSERT_EQ(e.dol_tx_class[corner], kTxClassUnread);
  EXPECT_FALSE(e.tx_stamp_taken);
  const int k = tx_class(e, corner);
  ASSERT_TRUE(e.tx_stamp_taken);
  BoardStamp now;
  stamp_board(e, now);
  EXPECT_TRUE(same_stamp(e.tx_stamp, now));
  EXPECT_EQ(k, face2_alive(e, corner) ? 2 : 0);
}

// A search leaf's two-liberty read hands its stamp to the pass of the node
// below it, on the same board. The pass takes it only when no search move was
// played since, at the same trial depth, in a step down of the search loop:
// else (another stone in its place, the stone taken back, a pass at a
// search's root or one outside the loop, on a board with a stone the search
// did not count) the node stamps its own board. A stamp the node holds is
// always the fresh stamp of its board, and the late class read on it answers
// as a fresh read.
TEST(TxTargetPass, TakesTheLeafStampOnlyOnItsBoard) {
  enum Between { kNothing, kOtherMove, kTakenBack, kUncountedAtRoot, kUncountedNoList };
  struct Case {
    const char* name;
    Between between;
    bool handed;
  };
  const Case cases[] = {
      {"the next node", kNothing, true},
      {"another counted move in its place", kOtherMove, false},
      {"the move taken back", kTakenBack, false},
      {"a stone the search did not count, root pass", kUncountedAtRoot, false},
      {"a stone the search did not count, pass without a list", kUncountedNoList, false},
  };
  for (const Case& c : cases) {
    GoEngine& e = position(R"(
        O . . . . . .
        . . . . . . .
        . . . . X . .
        . . . X O X .
        . . . . . . .
    )", at(1, 1));
    const int t = chain_at(e, 5, 3), corner = chain_at(e, 1, 1);
    for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 3;
    e.dol_weight[t] = 30;
    e.cur_side = 1;
    e.search_path_x[1] = e.search_path_y[1] = 10000;
    e.deep = 1;
    // The leaf after a search move far from the chains.
    fmake_do_capture(e, 15, 15, t, 1, 1);
    ++e.search_node_count;
    const bool alive = leaf_face2_alive(e, corner);
    ASSERT_TRUE(e.tx_stamp_handed) << c.name;
    int deep = 2;
    int urgent[kFoundCap];
    int* list = urgent;
    if (c.between == kOtherMove || c.between == kUncountedAtRoot || c.between == kUncountedNoList) {
      recover_w(e, 15, 15, 1);
      fmake_do_capture(e, 15, 16, t, 1, 1);
      if (c.between == kOtherMove) ++e.search_node_count;
      if (c.between == kUncountedAtRoot) deep = 1;
      if (c.between == kUncountedNoList) list = nullptr;
    } else if (c.between == kTakenBack) {
      recover_w(e, 15, 15, 1);
    }
    e.deep = deep;
    tx_target_pass(e, t, list);
    ASSERT_EQ(e.dol_tx_class[corner], kTxClassUnread) << c.name;
    EXPECT_EQ(e.tx_stamp_taken, c.handed) << c.name;
    EXPECT_FALSE(e.tx_stamp_handed) << c.name;
    const int k = tx_class(e, corner);
    ASSERT_TRUE(e.tx_stamp_taken) << c.name;
    BoardStamp now;
    stamp_board(e, now);
    EXPECT_TRUE(same_stamp(e.tx_stamp, now)) << c.name;
    EXPECT_EQ(k, face2_alive(e, corner) ? 2 : 0) << c.name;
    if (c.between == kNothing) EXPECT_EQ(k, alive ? 2 : 0) << c.name;
  }
}

TEST(TxTargetPass, ListsTheUrgentChainsAsAScanOfEveryChain) {
  // The list the pass gives equals the chains on the board with urgency 2 or
  // more in chain order, at the root, below it and eleven plies down (where
  // the closing steps run over all listed chains at once), with the
  // relevance weights of the search and with weights on every id. In the
  // last case a trial stone on (12,10) has taken the two white stones
  // (11,9)-(11,10): their id stands empty with its weight.
  struct Case {
    const char* name;
    bool all_weighted, capture;
  };
  const Case cases[] = {{"search weights", false, false}, {"every id weighted", true, false},
                        {"after a capture", false, true}};
  int listed = 0;
  for (const Case& c : cases) {
    for (int deep : {1, 2, 12}) {
      for (int to_move : {1, -1}) {
        GoEngine& e = position(kSearchFight, at(8, 8));
        place(e, R"(
            X O .
            . O .
        )", at(1, 1));
        const int t = chain_at(e, 9, 9), taken = chain_at(e, 11, 9);
        mark_related_dols(e, t);
        if (c.all_weighted)
          for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 1 + (7 * d) % 20;
        e.dol_weight[taken] = 25;
        for (int i = 1; i < kSlotCount; ++i) e.search_path_x[i] = e.search_path_y[i] = 10000;
        if (c.capture) {
          fmake_do_capture(e, 12, 10, t, 1, 1);
          ASSERT_EQ(e.dol_stones[taken], 0) << c.name;
          ASSERT_GE(e.dol_weight[taken], 2) << c.name;
          e.search_path_x[1] = 12;
          e.search_path_y[1] = 10;
        }
        e.deep = deep;
        e.cur_side = to_move;
        int urgent[kFoundCap];
        const int n = tx_target_pass(e, t, urgent);
        std::vector<int> scan;
        for (int d = 1; d <= e.dolnumber; ++d)
          if (e.dol_urgency[d] >= 2 && e.dol_stones[d] >= 1) scan.push_back(d);
        EXPECT_EQ(std::vector<int>(urgent + 1, urgent + 1 + n), scan)
            << c.name << ", deep " << deep << ", side " << to_move;
        listed += n;
      }
    }
  }
  EXPECT_GE(listed, 1);
}

TEST(TxTargetPass, ListsTheGainsOfEveryWeightedChainAndNoOther) {
  // The gain lists go to the chains with stones and search weight, picked
  // four ids at a time and then one by one: weights on every third id, and
  // on each id alone, over a board of more chains than one step takes.
  GoEngine& e = position(kSearchFight, at(8, 8));
  place(e, R"(
      X . O . X
      . . . . .
      O . X . O
  )", at(1, 1));
  const int t = chain_at(e, 9, 9);
  ASSERT_GE(e.dolnumber, 9);
  for (int pattern = 0; pattern <= e.dolnumber; ++pattern) {
    for (int d = 1; d <= e.dolnumber; ++d) {
      e.dol_weight[d] = pattern == 0 ? (d % 3 == 1 ? 3 : 0) : d == pattern ? 3 : 0;
      e.dol_ptr(d)->increase_face_count = -1;
    }
    e.dol_weight[t] = 30;
    e.deep = 1;
    e.cur_side = 1;
    tx_target_pass(e, t);
    for (int d = 1; d <= e.dolnumber; ++d) {
      const bool weighted = e.dol_stones[d] >= 1 && (d == t || (pattern == 0 ? d % 3 == 1 : d == pattern));
      EXPECT_EQ(e.dol_ptr(d)->increase_face_count >= 0, weighted) << "pattern " << pattern << ", chain " << d;
    }
  }
}

TEST(TxTargetPass, ClassesOfUnweightedChainsAnswerAsFreshReads) {
  // Only the target has search weight. The pass gives a class to the enemy
  // chains on the cross of the target and to the chains around a stone of the
  // path (read, or left for the first ask): they answer as fresh reads of the
  // board, and every other chain of one or two liberties answers 1. The last
  // board holds a white stone in atari that cannot extend, beside a black
  // stone in atari.
  const char* kBoards[] = {kSearchFight, R"(
      . O X . O .
      O X X O X .
      X O O X X .
      . X O . . .
  )", R"(
      . O X . .
      X X . . .
  )", R"(
      . X O . .
      O X O . .
      . O . . .
  )", R"(
      X O . O X
      . X O X .
      . . X . .
  )"};
  int read = 0;
  for (const char* board : kBoards) {
    GoEngine& e = position(board, at(1, 1));
    for (int to_move : {1, -1}) {
      for (int t = 1; t <= e.dolnumber; ++t) {
        for (int p = 1; p <= e.dolnumber; ++p) {
          if (e.dol_stones[t] < 1 || e.dol_stones[p] < 1 || e.dol_face[p] > 2) continue;
          for (int d = 1; d <= e.dolnumber; ++d) e.dol_weight[d] = 0;
          e.dol_weight[t] = 30;
          e.deep = 2;
          e.cur_side = to_move;
          const int px = e.dol_ptr(p)->stone_x[1], py = e.dol_ptr(p)->stone_y[1];
          e.search_path_x[1] = px;  // a stone of chain p above the node
          e.search_path_y[1] = py;
          // The chains that get a class.
          e.found_count = 0;
          dol_side_enemy_cross(e, t);
          add_found_id(e, p);
          side_dol_cross(e, -e.color_of_dol[p], px, py);
          const FoundCopy classed = [&] {
            FoundCopy f;
            copy_found(e, f);
            return f;
          }();
          tx_target_pass(e, t);
          for (int d = 1; d <= e.dolnumber; ++d) {
            const int l = e.dol_face[d];
            if (e.dol_stones[d] < 1 || l > 2 || d == t) continue;
            const bool asked = list_holds(classed.id, classed.n, d);
            const int fresh = !asked ? 1 : l == 2 ? (face2_alive(e, d) ? 2 : 0) : (face1_face(e, d) ? 1 : 0);
            EXPECT_EQ(tx_class(e, d), fresh) << "target " << t << ", path chain " << p << ", chain " << d;
            read += asked && fresh != 1;
          }
        }
      }
    }
  }
  EXPECT_GE(read, 10);
}

}  // namespace
}  // namespace tavik::test
