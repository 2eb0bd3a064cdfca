// Figures of a tree rule recomputed from its nodes: the positions it knows,
// its distinct answers, the most appends of one call, its answer points,
// values and the planes it reads. Stones and the side to move are tested on
// each position; every plane test is taken as able to go either way, so a
// band that the influence can reach counts once for each of its answers.
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "joseki/corner_tree.h"

namespace tavik::test {

// A position: its stones besides the key stone, (a, b, colour) with K = +1.
using TreeStones = std::vector<std::tuple<int, int, int>>;

struct TreeFigures {
  int positions = 0;
  int answers = 0;              // distinct position, point, value triples
  int most_appends = 0;         // over positions, sides to move and plane values
  std::set<std::pair<int, int>> points;
  float low = 1e9f;
  float high = -1e9f;
  std::set<Probe> planes;       // KF, S, N4, N8 as read
  std::vector<std::string> miscounted;  // paths whose stones do not make the rule's count
  std::map<TreeStones, std::set<std::tuple<int, int, float>>> by_position;
};

namespace detail {

inline bool is_stone(Probe p) { return p == Probe::K || p == Probe::X || p == Probe::Any; }
inline bool is_plane(Probe p) { return p == Probe::KF || p == Probe::S || p == Probe::N8 || p == Probe::N4; }

// Every position that the stone conditions of one path name.
inline void expand(const std::vector<TreeCond>& conds, size_t i, TreeStones& cur, std::set<TreeStones>& out) {
  if (i == conds.size()) {
    TreeStones s = cur;
    std::sort(s.begin(), s.end());
    out.insert(s);
    return;
  }
  const TreeCond& t = conds[i];
  for (int k = 0; k < t.n; ++k)
    for (int colour : {1, -1}) {
      if (t.probe == Probe::K && colour != 1) continue;
      if (t.probe == Probe::X && colour != -1) continue;
      const int a = t.at[k].a;
      const int b = t.at[k].b;
      bool taken = false;
      for (auto& [x, y, col] : cur) taken |= x == a && y == b;
      if (taken) continue;
      cur.emplace_back(a, b, colour);
      expand(conds, i + 1, cur, out);
      cur.pop_back();
    }
}

struct Abstract {
  const TreeRule& rule;
  const CornerBoard& board;
  int c;
  std::set<std::tuple<int, int, float>>* answers;

  // 0 fails, 1 may hold, 2 surely holds (selectors only).
  int selects(const TreeNode& n) const {
    int r = 2;
    for (int k = 0; k < n.nc; ++k) {
      const TreeCond& t = n.c[k];
      if (is_plane(t.probe)) {
        if (!t.guard) r = std::min(r, 1);
        continue;
      }
      if (!tree_stone_holds(t, board, 1, c)) return 0;
    }
    return r;
  }

  // The most appends of the siblings from i to end.
  int walk(int i, int end, Pick pick) {
    int best = 0;
    int sum = 0;
    while (i < end) {
      const TreeNode& n = rule.nodes[i];
      const int next = tree_subtree_end(rule, i);
      const int s = selects(n);
      if (s) {
        for (int k = 0; k < n.na; ++k) answers->emplace(n.ans[k].at.a, n.ans[k].at.b, n.ans[k].value);
        const int here = n.na + walk(i + 1, next, n.pick);
        best = std::max(best, here);
        sum += here;
        if (pick == Pick::First && s == 2) break;
      }
      i = next;
    }
    return pick == Pick::First ? best : sum;
  }
};

}  // namespace detail

// Recomputes the figures of a rule from its nodes.
inline TreeFigures tree_figures(const TreeRule& rule) {
  TreeFigures f;
  std::set<TreeStones> positions;
  std::vector<std::pair<int, std::vector<TreeCond>>> path;  // depth, stone conditions of each node
  for (int i = 0; i < rule.count; ++i) {
    const TreeNode& n = rule.nodes[i];
    while (!path.empty() && path.back().first >= n.depth) path.pop_back();
    std::vector<TreeCond> own;
    for (int k = 0; k < n.nc; ++k) {
      if (detail::is_plane(n.c[k].probe)) f.planes.insert(n.c[k].probe);
      if (detail::is_stone(n.c[k].probe)) own.push_back(n.c[k]);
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
    if (static_cast<int>(named.size()) + 1 != rule.stones) f.miscounted.push_back("node " + std::to_string(i + 1));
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
      detail::Abstract w{rule, board, c, &answers};
      f.most_appends = std::max(f.most_appends, w.walk(0, rule.count, Pick::Every));
    }
    if (answers.empty()) continue;
    ++f.positions;
    f.answers += static_cast<int>(answers.size());
    f.by_position[p] = answers;
  }
  return f;
}

// The answer points as "(a,b) (a,b) ...", in the order of a then b.
inline std::string points_text(const std::set<std::pair<int, int>>& points) {
  std::string s;
  for (auto [a, b] : points) s += (s.empty() ? "(" : " (") + std::to_string(a) + "," + std::to_string(b) + ")";
  return s;
}

}  // namespace tavik::test
