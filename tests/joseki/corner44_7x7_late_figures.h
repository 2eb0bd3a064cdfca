// Figures of the 7x7 4-4 rules written as blocks of exact positions,
// recomputed from their nodes: the positions and distinct answers, the most
// appends of one call, the answers given only with one side to move or with
// either, and the positions of each block, counted under the first block
// that answers them. Tests of the points beyond the region and of the planes
// are taken as able to go either way.
#pragma once

#include "corner44_7x7_figures.h"
#include "support/diagram.h"

namespace tavik::test {

using TreeAnswerSet = std::set<std::tuple<int, int, float>>;

struct LateFigures {
  TreeFigures all;
  int key_only = 0;    // answers given only with the key side to move
  int other_only = 0;  // answers given only with the other side to move
  int either = 0;      // answers given with either side to move
  std::map<TreeStones, TreeAnswerSet> key_to_move;
  std::map<TreeStones, TreeAnswerSet> other_to_move;
};

// Recomputes the figures of a 7x7 4-4 rule, with the answers of each side to move.
inline LateFigures late44_figures(const TreeRule& rule) {
  LateFigures out;
  out.all = tree44_figures(rule);
  for (const auto& [p, answers] : out.all.by_position) {
    CornerBoard board;
    std::memset(board, 0, sizeof board);
    board[rule.key.a][rule.key.b] = 1;
    for (auto& [a, b, colour] : p) board[a][b] = colour;
    TreeAnswerSet side[2];
    bool repeat = false;
    for (int s = 0; s < 2; ++s) {
      detail::Abstract w{rule, board, s == 0 ? 1 : -1, &side[s], detail44::kRegion};
      w.walk(0, rule.count, Pick::Every);
      for (auto& [point, m] : w.most_per_point(0, rule.count, Pick::Every)) repeat |= m >= 2;
    }
    out.all.repeats += repeat;
    out.key_to_move[p] = side[0];
    out.other_to_move[p] = side[1];
    for (const auto& a : answers) {
      const bool k = side[0].count(a) > 0;
      const bool x = side[1].count(a) > 0;
      out.key_only += k && !x;
      out.other_only += x && !k;
      out.either += k && x;
    }
  }
  return out;
}

// The positions of each block of the rule (each node of its chain with the nodes below it), a
// position counted under the first block that answers it, and the positions two blocks answer.
inline std::pair<std::vector<int>, int> late44_blocks(const TreeRule& rule) {
  std::vector<int> counts;
  std::map<TreeStones, int> seen;
  for (int i = 0; i < rule.count; i = tree_subtree_end(rule, i)) {
    const TreeRule block{rule.stones, rule.key, rule.nodes + i, tree_subtree_end(rule, i) - i};
    int first = 0;
    for (const auto& [p, answers] : late44_figures(block).all.by_position) first += seen[p]++ == 0;
    counts.push_back(first);
  }
  int in_two = 0;
  for (const auto& [p, n] : seen) in_two += n >= 2;
  return {counts, in_two};
}

// The positions of the figures that hold every stone given, as (a, b, colour) with K = +1.
inline int positions_holding(const TreeFigures& f, const TreeStones& stones) {
  int n = 0;
  for (const auto& [p, answers] : f.by_position) {
    bool all = true;
    for (const auto& s : stones) all &= std::find(p.begin(), p.end(), s) != p.end();
    n += all;
  }
  return n;
}

// One engine for the edge cases of these rules, made once per test program.
inline GoEngine& late44_engine() {
  static const auto e = new_engine();
  return *e;
}

}  // namespace tavik::test
