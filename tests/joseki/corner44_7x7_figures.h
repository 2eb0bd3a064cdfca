// Figures of a 7x7 4-4 tree rule recomputed from its nodes: the positions it
// knows, its distinct answers, the most appends of one call, its answer
// points, values and the planes it reads. Region stones and the side to move
// are tested on each position; a test of the strips beyond the region and
// every plane test is taken as able to go either way.
#pragma once

#include "corner43_9x9_figures.h"

namespace tavik::test {

namespace detail44 {

inline constexpr int kRegion = 7;
// A region stone test that names the stones of a position.
inline bool names_stones(const TreeCond& t) { return detail::is_stone(t, kRegion); }

}  // namespace detail44

// Recomputes the figures of a 7x7 4-4 rule from its nodes.
inline TreeFigures tree44_figures(const TreeRule& rule) {
  TreeFigures f;
  std::set<TreeStones> positions;
  std::vector<std::pair<int, std::vector<TreeCond>>> path;  // depth, region stone conditions of each node
  for (int i = 0; i < rule.count; ++i) {
    const TreeNode& n = rule.nodes[i];
    while (!path.empty() && path.back().first >= n.depth) path.pop_back();
    std::vector<TreeCond> own;
    for (int k = 0; k < n.nc; ++k) {
      const Probe p = n.c[k].probe;
      if (detail::is_plane(p)) f.planes.insert(p);
      if (p == Probe::KFBelow || p == Probe::KFAbove || p == Probe::KFAtMost || p == Probe::KFAtLeast)
        f.planes.insert(Probe::KF);
      if (detail44::names_stones(n.c[k])) own.push_back(n.c[k]);
    }
    path.emplace_back(n.depth, own);
    for (int k = 0; k < n.na; ++k) {
      f.points.emplace(n.ans[k].at.a, n.ans[k].at.b);
      f.low = std::min(f.low, n.ans[k].value);
      f.high = std::max(f.high, n.ans[k].value);
    }
    if (n.na == 0) continue;
    std::vector<TreeCond> named;
    for (auto& [d, stones] : path) named.insert(named.end(), stones.begin(), stones.end());
    int stones = 1;
    for (const TreeCond& t : named) stones += detail::placed(t);
    if (stones != rule.stones) f.miscounted.push_back("node " + std::to_string(i + 1));
    TreeStones cur;
    detail::expand(named, 0, cur, positions);
  }
  for (const TreeStones& p : positions) {
    CornerBoard board;
    std::memset(board, 0, sizeof board);
    board[rule.key.a][rule.key.b] = 1;
    for (auto& [a, b, colour] : p) board[a][b] = colour;
    std::set<std::tuple<int, int, float>> answers;
    for (int c : {1, -1}) {
      detail::Abstract w{rule, board, c, &answers, detail44::kRegion};
      f.most_appends = std::max(f.most_appends, w.walk(0, rule.count, Pick::Every));
    }
    if (answers.empty()) continue;
    ++f.positions;
    f.answers += static_cast<int>(answers.size());
    f.by_position[p] = answers;
  }
  return f;
}

// Whether any answer of the rule sets move_reason.
inline bool sets_reason(const TreeRule& rule) {
  for (int i = 0; i < rule.count; ++i)
    for (int k = 0; k < rule.nodes[i].na; ++k)
      if (rule.nodes[i].ans[k].reason) return true;
  return false;
}

}  // namespace tavik::test
