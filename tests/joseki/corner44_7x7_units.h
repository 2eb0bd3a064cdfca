// The parts of a 7x7 4-4 tree rule and what each of them answers: the
// positions each part is the first to answer, the positions that several
// parts answer, and the answers given with only one side or either side to
// move.
#pragma once

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "corner44_7x7_figures.h"
#include "support/diagram.h"

namespace tavik::test {

// One engine for the rule tests of these members, made once.
inline GoEngine& corner44_engine() {
  static const auto e = new_engine();
  return *e;
}

// The node ranges [begin, end) of the top-level parts of a rule; the parts
// whose order number is in `split` stand for their children instead.
inline std::vector<std::pair<int, int>> tree_parts(const TreeRule& rule, std::initializer_list<int> split = {}) {
  std::vector<std::pair<int, int>> out;
  int order = 0;
  for (int i = 0; i < rule.count; i = tree_subtree_end(rule, i), ++order) {
    const int end = tree_subtree_end(rule, i);
    if (std::find(split.begin(), split.end(), order) == split.end()) {
      out.emplace_back(i, end);
      continue;
    }
    for (int j = i + 1; j < end; j = tree_subtree_end(rule, j)) out.emplace_back(j, tree_subtree_end(rule, j));
  }
  return out;
}

// The nodes [begin, end) of a rule as a rule of their own.
inline TreeRule tree_part(const TreeRule& rule, std::pair<int, int> r) {
  return TreeRule{rule.stones, rule.key, rule.nodes + r.first, r.second - r.first};
}

// For each part, the positions that it answers and no earlier part does; and
// the number of positions that more than one part answers.
inline std::pair<std::vector<int>, int> first_answered(const TreeRule& rule,
                                                       const std::vector<std::pair<int, int>>& parts) {
  std::map<TreeStones, int> parts_of;
  std::vector<int> counts;
  for (const auto& r : parts) {
    int fresh = 0;
    for (const auto& [p, answers] : tree44_figures(tree_part(rule, r)).by_position)
      if (parts_of[p]++ == 0) ++fresh;
    counts.push_back(fresh);
  }
  int shared = 0;
  for (const auto& [p, n] : parts_of) shared += n > 1;
  return {counts, shared};
}

// The distinct answers given only with the key side to move, only with the
// other side to move, and with either.
inline std::array<int, 3> answers_by_side(const TreeRule& rule) {
  std::array<int, 3> out = {0, 0, 0};
  for (const auto& [p, all] : tree44_figures(rule).by_position) {
    CornerBoard board;
    std::memset(board, 0, sizeof board);
    board[rule.key.a][rule.key.b] = 1;
    for (auto& [a, b, colour] : p) board[a][b] = colour;
    std::set<std::tuple<int, int, float>> by[2];
    for (int s = 0; s < 2; ++s) {
      detail::Abstract w{rule, board, s == 0 ? 1 : -1, &by[s], detail44::kRegion};
      w.walk(0, rule.count, Pick::Every);
    }
    for (const auto& a : all) {
      const bool k = by[0].count(a) > 0;
      const bool x = by[1].count(a) > 0;
      ++out[k && x ? 2 : k ? 0 : 1];
    }
  }
  return out;
}

}  // namespace tavik::test
