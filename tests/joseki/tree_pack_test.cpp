// The packed tree rules give back the written nodes: every node, condition and
// answer of a written rule read back field by field (the library's own rules
// are checked the same way when they compile), and the walk over the packed
// pools answers as a plain walk over the nodes read back, for every rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "joseki/corner33.h"
#include "joseki/corner43_9x9_graded.h"
#include "joseki/corner44_7x7_late.h"
#include "joseki/corner44_7x7_more.h"
#include "joseki/corner_tree.h"
#include "joseki/fuseki_side.h"
#include "support/diagram.h"

namespace tavik {
namespace {

using namespace tree;

constexpr TreeNode kSubNodes[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(2, 2, 1.0f)}},
};
constexpr TreeRule kSub{0, {3, 3}, tree_nodes<kSubNodes>, 1};

// Every field at its widest: ten points, eight conditions, three answers, signed zeros, open
// ends, a guard, a graded sub-tree, empty nodes and a repeated answer.
constexpr TreeNode kWritten[] = {
    {0, Pick::First, 8,
     {K(1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10), X(13, 13), guard(Empty(3, 4)),
      KFin(5, 5, kLow, 0.25), KFin(5, 6, -0.0, kHigh), Sgt(2, 2, -3), N8ne(3, 3, 0), KFltKF(4, 4, 5, 5)},
     3, {A(1, 2, -0.0f), Areason(13, 1, 25.5f), A(3, 3, 1e-30f)}, &kSub},
    {1, Pick::Every, 0, {}, 0, {}},
    {2, Pick::Every, 1, {Free}, 1, {A(4, 4, 2.0f)}},
    {1, Pick::Every, 2, {KFge(6, 6, 0.0), KFle(6, 6, -0.0)}, 0, {}, &kSub},
    {0, Pick::Every, 1, {XMove}, 2, {A(1, 1, 1.0f), A(1, 1, 1.0f)}},
};
constexpr TreeRule kRule{0, {3, 3}, tree_nodes<kWritten>, static_cast<int>(std::size(kWritten))};

TEST(TreePack, AWrittenRuleReadsBackFieldByField) {
  for (int i = 0; i < kRule.count; ++i) {
    SCOPED_TRACE("node " + std::to_string(i));
    EXPECT_TRUE(tree_pack::same(kRule.nodes[i], kWritten[i]));
    EXPECT_EQ(kRule.nodes.depth(i), kWritten[i].depth);
  }
  const TreeNode n = kRule.nodes[0];
  EXPECT_EQ(n.graded, &kSub);
  EXPECT_EQ(n.c[0].at[9].a, 10);
  EXPECT_TRUE(n.c[2].guard);
  EXPECT_TRUE(std::signbit(n.c[4].lo));
  EXPECT_TRUE(std::signbit(n.ans[0].value));
  EXPECT_EQ(n.ans[2].value, 1e-30f);
  EXPECT_EQ(kRule.nodes[1].graded, nullptr);

  // A rule over part of the nodes reads the same nodes.
  const TreeRule tail{0, {3, 3}, kRule.nodes + 2, 3};
  for (int i = 0; i < tail.count; ++i) EXPECT_TRUE(tree_pack::same(tail.nodes[i], kWritten[i + 2]));
  EXPECT_EQ(tree_subtree_end(kRule, 0), 4);
  EXPECT_EQ(tree_subtree_end(kRule, 1), 3);
  EXPECT_EQ(tree_subtree_end(tail, 0), 1);
}

TEST(TreePack, ThePoolsHoldOnlyWhatTheNodesUse) {
  using P = tree_pack::Packed<kWritten>;
  EXPECT_EQ(P::S.conds, 12);
  EXPECT_EQ(P::S.points, 20);
  EXPECT_EQ(P::S.answers, 6);
  // Bound 0 is (0, 0); the other four are the bounds with a bit set, -0 among them.
  EXPECT_EQ(P::S.bounds, 5);
  EXPECT_EQ(P::pools.graded[0], &kSub);
  EXPECT_EQ(P::pools.graded[1], nullptr);
  EXPECT_EQ(P::pools.graded[3], &kSub);
  EXPECT_EQ(sizeof(PackedNode), 8u);
  EXPECT_EQ(sizeof(PackedCond), 8u);
  EXPECT_EQ(sizeof(PackedAnswer), 8u);
}

struct Named {
  std::string name;
  const TreeRule* rule;
};

// Every rule of the tree form the engine walks, with the graded sub-trees.
std::vector<Named> every_rule() {
  std::vector<Named> all = {
      {"43 rule 2", &kTree43Rule2},   {"43 rule 3", &kTree43Rule3},   {"43 rule 4", &kTree43Rule4},
      {"43 rule 5", &kTree43Rule5},   {"43 rule 6", &kTree43Rule6},   {"43 rule 7", &kTree43Rule7},
      {"43 rule 8", &kTree43Rule8},   {"43 rule 9", &kTree43Rule9},   {"43 rule 10", &kTree43Rule10},
      {"43 wings", &kTree43Rule10Wings}, {"43 rule 11", &kTree43Rule11}, {"43 rule 12", &kTree43Rule12},
      {"43 rule 13", &kTree43Rule13}, {"43 rule 14", &kTree43Rule14}, {"43 rule 15", &kTree43Rule15},
      {"43 rule 16", &kTree43Rule16}, {"43 rule 17", &kTree43Rule17}, {"43 rule 18", &kTree43Rule18},
      {"43 rule 19", &kTree43Rule19}, {"44 rule 1", &kTree44Rule1},   {"44 rule 2", &kTree44Rule2},
      {"44 rule 3", &kTree44Rule3},   {"44 rule 4", &kTree44Rule4},   {"44 rule 5", &kTree44Rule5},
      {"44 rule 6", &kTree44Rule6},   {"44 rule 7", &kTree44Rule7},   {"44 rule 8", &kTree44Rule8},
      {"44 rule 9", &kTree44Rule9},   {"44 rule 10", &kTree44Rule10}, {"44 rule 11", &kTree44Rule11},
      {"44 rule 12", &kTree44Rule12}, {"44 rule 13", &kTree44Rule13}, {"44 rule 14", &kTree44Rule14},
      {"44 rule 15", &kTree44Rule15}, {"44 rule 16", &kTree44Rule16}, {"44 rule 17", &kTree44Rule17},
      {"44 rule 18", &kTree44Rule18},
  };
  for (int s = 0; s <= 19; ++s) {
    all.push_back({"33 written " + std::to_string(s), &corner33_written(s)});
    all.push_back({"33 authored " + std::to_string(s), &corner33_authored(s)});
    all.push_back({"side written " + std::to_string(s), &fuseki_side_written(s)});
    all.push_back({"side authored " + std::to_string(s), &fuseki_side_authored(s)});
  }
  return all;
}

// The walk of the engine done plainly over the nodes read back from the pools.
struct PlainWalk {
  GoEngine& e;
  PatternCandidates& out;
  const CornerBoard& board;
  int v;
  int c;
  const TreeRule& rule;

  // Tries the siblings from i to end, all of them or until one is taken.
  void siblings(int i, int end, Pick pick) {
    while (i < end) {
      const TreeNode n = rule.nodes[i];
      int next = i + 1;
      while (next < rule.count && rule.nodes[next].depth > n.depth) ++next;
      bool selected = true;
      bool guarded = true;
      for (int k = 0; k < n.nc; ++k) {
        const TreeCond& t = n.c[k];
        const TreeBounds bounds{t.lo, t.hi};
        if (tree_cond_holds(e, TreeTest{t.probe, t.cmp, t.n, t.at, &bounds}, board, v, c)) continue;
        (t.guard ? guarded : selected) = false;
      }
      if (selected) {
        if (guarded) {
          for (int k = 0; k < n.na; ++k)
            if (append_candidate(e, out.values, out.xs, out.ys, n.ans[k].value, n.ans[k].at.a, n.ans[k].at.b) &&
                n.ans[k].reason)
              e.move_reason = 1;
          siblings(i + 1, next, n.pick);
          if (n.graded) PlainWalk{e, out, board, v, c, *n.graded}.siblings(0, n.graded->count, Pick::Every);
        }
        if (pick == Pick::First) return;
      }
      i = next;
    }
  }
};

// Lays the stones and the side to move that the written conditions of the nodes ask for, from
// key colour v: one point of each "one of" test, every point of the others, empty points cleared.
void lay_out(const std::vector<TreeNode>& path, int v, CornerBoard& board, int& c, std::mt19937& rng) {
  for (const TreeNode& n : path)
    for (int k = 0; k < n.nc; ++k) {
      const TreeCond& t = n.c[k];
      const TreePoint one = t.n > 0 ? t.at[rng() % t.n] : TreePoint{0, 0};
      switch (t.probe) {
        case Probe::K: board[one.a][one.b] = v; break;
        case Probe::X: board[one.a][one.b] = -v; break;
        case Probe::Any: board[one.a][one.b] = rng() % 2 ? v : -v; break;
        case Probe::KAll:
        case Probe::XAll:
          for (int j = 0; j < t.n; ++j) board[t.at[j].a][t.at[j].b] = t.probe == Probe::KAll ? v : -v;
          break;
        case Probe::Empty:
        case Probe::NoK:
        case Probe::NoX:
          for (int j = 0; j < t.n; ++j) board[t.at[j].a][t.at[j].b] = 0;
          break;
        case Probe::KToMove: c = v; break;
        case Probe::XToMove: c = -v; break;
        default: break;
      }
    }
}

TEST(TreePack, EveryRuleWalksAsThePlainWalkOverItsNodes) {
  auto e = test::new_engine();
  std::mt19937 rng(20261218);
  const float forces[] = {-1.0f, -0.5f, -0.25f, 0.0f, 0.15f, 0.25f, 0.5f, 0.75f, 1.0f};
  long walks = 0;
  long appends = 0;
  long reasons = 0;
  for (const Named& r : every_rule()) {
    SCOPED_TRACE(r.name);
    std::vector<TreeNode> path;  // the node and the nodes above it
    for (int i = 0; i < r.rule->count; ++i) {
      const TreeNode n = r.rule->nodes[i];
      while (!path.empty() && path.back().depth >= n.depth) path.pop_back();
      path.push_back(n);
      // Random planes, and boards with random stones, one of them laid out for the node.
      for (int a = 0; a < 21; ++a)
        for (int b = 0; b < 21; ++b) {
          e->oriented_force[a][b] = forces[rng() % std::size(forces)];
          e->oriented_strength[a][b] = static_cast<int>(rng() % 7) - 3;
          e->oriented_near8[a][b] = static_cast<int>(rng() % 3);
          e->oriented_near4[a][b] = static_cast<int>(rng() % 3);
        }
      for (int round = 0; round < 2; ++round) {
        CornerBoard board;
        std::memset(board, 0, sizeof board);
        const int density = 5 + static_cast<int>(rng() % 30);  // percent of points with a stone
        for (int a = 1; a <= 19; ++a)
          for (int b = 1; b <= 19; ++b) {
            const int roll = static_cast<int>(rng() % 100);
            board[a][b] = roll < density / 2 ? 1 : roll < density ? -1 : 0;
          }
        const int v = rng() % 2 ? 1 : -1;
        int c = rng() % 2 ? 1 : -1;
        if (round > 0) lay_out(path, v, board, c, rng);
        board[r.rule->key.a][r.rule->key.b] = v;  // the half board keeps its key colour on (0,0)
        PatternCandidates got{};
        PatternCandidates want{};
        e->pattern_count = 0;
        e->move_reason = 0;
        eval_corner_tree(*e, got.values, got.xs, got.ys, board, c, *r.rule);
        const int got_count = e->pattern_count;
        const int got_reason = e->move_reason;
        e->pattern_count = 0;
        e->move_reason = 0;
        PlainWalk{*e, want, board, v, c, *r.rule}.siblings(0, r.rule->count, Pick::Every);
        ASSERT_EQ(got_count, e->pattern_count) << "node " << i;
        ASSERT_EQ(got_reason, e->move_reason) << "node " << i;
        for (int k = 1; k <= got_count; ++k) {
          ASSERT_EQ(std::memcmp(&got.values[k], &want.values[k], sizeof(float)), 0) << "node " << i;
          ASSERT_EQ(got.xs[k], want.xs[k]) << "node " << i;
          ASSERT_EQ(got.ys[k], want.ys[k]) << "node " << i;
        }
        ++walks;
        appends += got_count;
        reasons += got_reason;
      }
    }
  }
  // The boards reach the answers, and the answers that set the move reason.
  EXPECT_GT(walks, 25000);
  EXPECT_GT(appends, walks / 2);
  EXPECT_GT(reasons, 50);
}

}  // namespace
}  // namespace tavik
