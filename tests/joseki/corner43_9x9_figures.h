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
  int answers = 0;              // distinct position, point and value triples
  int written_answers = 0;      // as answers, but equal answers written apart for one side counted apart
  int most_appends = 0;         // over positions, sides to move and plane values
  int repeats = 0;              // positions where one call can append the same point twice
  int reason_answers = 0;       // written answers that set move_reason, each sub-tree use counted
  std::set<std::pair<int, int>> points;
  float low = 1e9f;
  float high = -1e9f;
  std::set<Probe> planes;       // KF, S, N4, N8 as read
  std::vector<std::string> miscounted;  // paths whose stones do not make the rule's count
  std::map<TreeStones, std::set<std::tuple<int, int, float>>> by_position;
};

namespace detail {

inline bool is_plane(Probe p) { return p == Probe::KF || p == Probe::S || p == Probe::N8 || p == Probe::N4; }
inline bool is_stone_probe(Probe p) {
  return p == Probe::K || p == Probe::X || p == Probe::Any || p == Probe::KAll || p == Probe::XAll ||
         p == Probe::Free;
}
// Whether the condition names stones of the region of `region` lines; cells beyond it may hold anything.
inline bool is_stone(const TreeCond& t, int region = 9) {
  if (!is_stone_probe(t.probe)) return false;
  for (int i = 0; i < t.n; ++i)
    if (t.at[i].a > region || t.at[i].b > region) return false;
  return true;
}
// Whether the condition may go either way whatever the region holds: planes, mirror influence,
// cells beyond the region.
inline bool is_open(const TreeCond& t, int region = 9) {
  return t.probe != Probe::KToMove && t.probe != Probe::XToMove && !is_stone(t, region);
}
// The stones a condition places.
inline int placed(const TreeCond& t) { return t.probe == Probe::KAll || t.probe == Probe::XAll ? t.n : 1; }

// A stone of either colour written on a point, when such a stone counts once per point.
inline constexpr int kEitherColour = 2;

// Every position that the stone conditions of one path name; with either_once a stone of either
// colour is one position per point (the cell holding kEitherColour), else one per colour.
inline void expand(const std::vector<TreeCond>& conds, size_t i, TreeStones& cur, std::set<TreeStones>& out,
                   bool either_once = false) {
  if (i == conds.size()) {
    TreeStones s = cur;
    std::sort(s.begin(), s.end());
    out.insert(s);
    return;
  }
  const TreeCond& t = conds[i];
  if (t.probe == Probe::Free) {  // one position for the free stone, off the board
    cur.emplace_back(0, 0, 0);
    expand(conds, i + 1, cur, out, either_once);
    cur.pop_back();
    return;
  }
  if (t.probe == Probe::KAll || t.probe == Probe::XAll) {
    const size_t mark = cur.size();
    bool clash = false;
    for (int k = 0; k < t.n; ++k) {
      for (auto& [x, y, col] : cur) clash |= x == t.at[k].a && y == t.at[k].b;
      cur.emplace_back(t.at[k].a, t.at[k].b, t.probe == Probe::KAll ? 1 : -1);
    }
    if (!clash) expand(conds, i + 1, cur, out, either_once);
    cur.resize(mark);
    return;
  }
  for (int k = 0; k < t.n; ++k)
    for (int colour : {1, -1, kEitherColour}) {
      if (t.probe == Probe::K && colour != 1) continue;
      if (t.probe == Probe::X && colour != -1) continue;
      if (t.probe == Probe::Any && (colour == kEitherColour) != either_once) continue;

      const int a = t.at[k].a;
      const int b = t.at[k].b;
      bool taken = false;
      for (auto& [x, y, col] : cur) taken |= x == a && y == b;
      if (taken) continue;
      cur.emplace_back(a, b, colour);
      expand(conds, i + 1, cur, out, either_once);
      cur.pop_back();
    }
}

// One call of a rule on a position, every open test taken as able to go either way.
struct Abstract {
  const TreeRule& rule;
  const CornerBoard& board;
  int c;
  std::set<std::tuple<int, int, float>>* answers;
  int region = 9;  // the lines of the corner region: cells beyond it may hold anything
  std::set<const PackedAnswer*>* written = nullptr;  // the written answers reached, as kept
  bool either_once = false;  // a stone of either colour is a cell value of its own, and only it meets such a test

  // Whether a stone or turn test holds on the position.
  bool holds(const TreeCond& t) const {
    if (either_once && t.probe == Probe::Any) {
      for (int i = 0; i < t.n; ++i)
        if (board[t.at[i].a][t.at[i].b] == kEitherColour) return true;
      return false;
    }
    return tree_stone_holds(t, board, 1, c);
  }
  // The same call walking a graded sub-tree.
  Abstract nested(const TreeRule& r) const { return Abstract{r, board, c, answers, region, written, either_once}; }

  // 0 fails, 1 may hold, 2 surely holds (selectors only).
  int selects(const TreeNode& n) const {
    int r = 2;
    for (int k = 0; k < n.nc; ++k) {
      const TreeCond& t = n.c[k];
      if (is_open(t, region)) {
        if (!t.guard) r = std::min(r, 1);
        continue;
      }
      if (!holds(t)) return 0;
    }
    return r;
  }

  // The most times one call of the siblings from i to end appends each point.
  std::map<std::pair<int, int>, int> most_per_point(int i, int end, Pick pick) {
    std::map<std::pair<int, int>, int> out;
    while (i < end) {
      const TreeNode& n = rule.nodes[i];
      const int next = tree_subtree_end(rule, i);
      const int s = selects(n);
      if (s) {
        std::map<std::pair<int, int>, int> here = most_per_point(i + 1, next, n.pick);
        for (int k = 0; k < n.na; ++k) ++here[{n.ans[k].at.a, n.ans[k].at.b}];
        if (n.graded)
          for (auto& [p, m] : nested(*n.graded).most_per_point(0, n.graded->count, Pick::Every))
            here[p] += m;
        for (auto& [p, m] : here) out[p] = pick == Pick::First ? std::max(out[p], m) : out[p] + m;
        if (pick == Pick::First && s == 2) break;
      }
      i = next;
    }
    return out;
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
        for (int k = 0; k < n.na; ++k) {
          answers->emplace(n.ans[k].at.a, n.ans[k].at.b, n.ans[k].value);
          if (written) written->insert(&rule.nodes.pools().answers[rule.nodes.packed(i).ans + k]);
        }
        int here = n.na + walk(i + 1, next, n.pick);
        if (n.graded) here += nested(*n.graded).walk(0, n.graded->count, Pick::Every);
        best = std::max(best, here);
        sum += here;
        if (pick == Pick::First && s == 2) break;
      }
      i = next;
    }
    return pick == Pick::First ? best : sum;
  }
};

// Collects points, values, planes and the positions that the stone conditions name, node by node.
inline void visit(const TreeRule& rule, int i, int end, int stones, std::vector<TreeCond>& path,
                  std::set<TreeStones>& positions, TreeFigures& f, bool either_once) {
  while (i < end) {
    const TreeNode& n = rule.nodes[i];
    const int next = tree_subtree_end(rule, i);
    const size_t mark = path.size();
    for (int k = 0; k < n.nc; ++k) {
      if (is_plane(n.c[k].probe)) f.planes.insert(n.c[k].probe);
      if (is_stone(n.c[k])) path.push_back(n.c[k]);
    }
    for (int k = 0; k < n.na; ++k) {
      f.reason_answers += n.ans[k].reason;
      f.points.emplace(n.ans[k].at.a, n.ans[k].at.b);
      f.low = std::min(f.low, n.ans[k].value);
      f.high = std::max(f.high, n.ans[k].value);
    }
    if (n.na > 0) {
      int named = 1;
      for (const TreeCond& t : path) named += placed(t);
      if (named != stones) f.miscounted.push_back("node " + std::to_string(i + 1));
      TreeStones cur;
      expand(path, 0, cur, positions, either_once);
    }
    visit(rule, i + 1, next, stones, path, positions, f, either_once);
    if (n.graded) visit(*n.graded, 0, n.graded->count, stones, path, positions, f, either_once);
    path.resize(mark);
    i = next;
  }
}

}  // namespace detail

// Recomputes the figures of a rule from its nodes. With either_once a stone of either colour
// written on a point is one position (a cell that only tests for either colour match), as some
// written counts take it; else it is two, one for each colour.
inline TreeFigures tree_figures(const TreeRule& rule, bool either_once = false) {
  TreeFigures f;
  std::set<TreeStones> positions;
  std::vector<TreeCond> path;
  detail::visit(rule, 0, rule.count, rule.stones, path, positions, f, either_once);
  for (const TreeStones& p : positions) {
    CornerBoard board;
    std::memset(board, 0, sizeof board);
    board[rule.key.a][rule.key.b] = 1;
    for (auto& [a, b, colour] : p) board[a][b] = colour;  // a free stone lands on the unused cell (0,0)
    std::set<std::tuple<int, int, float>> answers;
    std::map<std::tuple<int, int, float>, int> written_most;  // the most entries of each answer for one side
    bool repeat = false;
    for (int c : {1, -1}) {
      std::set<const PackedAnswer*> written;
      detail::Abstract w{rule, board, c, &answers, 9, &written, either_once};
      f.most_appends = std::max(f.most_appends, w.walk(0, rule.count, Pick::Every));
      for (auto& [point, m] : w.most_per_point(0, rule.count, Pick::Every)) repeat |= m >= 2;
      std::map<std::tuple<int, int, float>, int> entries;
      for (const PackedAnswer* a : written) ++entries[{a->a, a->b, a->value}];
      for (auto& [answer, n] : entries) written_most[answer] = std::max(written_most[answer], n);
    }
    f.repeats += repeat;
    if (answers.empty()) continue;
    ++f.positions;
    f.answers += static_cast<int>(answers.size());
    for (auto& [answer, n] : written_most) f.written_answers += n;
    f.by_position[p] = answers;
  }
  return f;
}

// The figures of each block of a rule (each node of its chain with the nodes below it), and over
// the blocks together: the positions, their answers and the positions known to two blocks.
struct BlockFigures {
  std::vector<TreeFigures> blocks;
  int positions = 0;
  int answers = 0;
  int in_two = 0;
};
inline BlockFigures block_figures(const TreeRule& rule, bool either_once = false) {
  BlockFigures out;
  std::map<TreeStones, std::set<std::tuple<int, int, float>>> all;
  std::map<TreeStones, int> blocks;
  for (int i = 0; i < rule.count; i = tree_subtree_end(rule, i)) {
    const TreeRule block{rule.stones, rule.key, rule.nodes + i, tree_subtree_end(rule, i) - i};
    out.blocks.push_back(tree_figures(block, either_once));
    for (const auto& [p, answers] : out.blocks.back().by_position) {
      all[p].insert(answers.begin(), answers.end());
      ++blocks[p];
    }
  }
  out.positions = static_cast<int>(all.size());
  for (const auto& [p, answers] : all) out.answers += static_cast<int>(answers.size());
  for (const auto& [p, n] : blocks) out.in_two += n >= 2;
  return out;
}

// The positions of the blocks given (numbered from 1), together.
inline int family_positions(const BlockFigures& f, std::initializer_list<int> blocks) {
  std::set<TreeStones> in;
  for (int b : blocks)
    for (const auto& [p, answers] : f.blocks.at(b - 1).by_position) in.insert(p);
  return static_cast<int>(in.size());
}

// The answer points as "(a,b) (a,b) ...", in the order of a then b.
inline std::string points_text(const std::set<std::pair<int, int>>& points) {
  std::string s;
  for (auto [a, b] : points) s += (s.empty() ? "(" : " (") + std::to_string(a) + "," + std::to_string(b) + ")";
  return s;
}

}  // namespace tavik::test
