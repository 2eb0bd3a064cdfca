// The figures of a rule family's member recomputed from its tree nodes, as the
// member tables state them: the append sites (the distinct proposals of each
// part; a condition-free selector at the top groups alternative parts), the
// distinct proposals and points, the values (those below 8 one by one, the
// rest as a range), the planes read at their points, the cells read outside
// the region and the most appends along any path through the member.
#pragma once

#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "joseki/corner_tree.h"

namespace tavik::test {

struct MemberFigures {
  int sites = 0;
  int distinct = 0;
  int points = 0;
  std::string values;
  std::string planes;
  std::set<std::pair<int, int>> outside;
  int chain = 0;
};

namespace figures {

using Proposal = std::tuple<float, int, int>;

inline bool reads_stones(Probe p) {
  switch (p) {
    case Probe::K: case Probe::X: case Probe::KAll: case Probe::XAll: case Probe::Any: case Probe::Empty:
    case Probe::NoK: case Probe::NoX: return true;
    default: return false;
  }
}

// The proposals of the sub-tree of node i.
inline void collect(const TreeRule& r, int i, std::set<Proposal>& out) {
  const int end = tree_subtree_end(r, i);
  for (int k = i; k < end; ++k)
    for (int j = 0; j < r.nodes[k].na; ++j)
      out.emplace(r.nodes[k].ans[j].value, r.nodes[k].ans[j].at.a, r.nodes[k].ans[j].at.b);
}

// The most appends along a path through the siblings i..end.
inline int chain(const TreeRule& r, int i, int end, Pick pick) {
  int sum = 0;
  int best = 0;
  while (i < end) {
    const int next = tree_subtree_end(r, i);
    const int c = r.nodes[i].na + chain(r, i + 1, next, r.nodes[i].pick);
    sum += c;
    best = std::max(best, c);
    i = next;
  }
  return pick == Pick::Every ? sum : best;
}

inline std::string cell_text(int a, int b) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "(%d,%d)", a, b);
  return buf;
}

}  // namespace figures

// The figures of the member made of these rules, run one after the other,
// for a region of region x region cells (0: every cell is in the region).
inline MemberFigures member_figures(const std::vector<const TreeRule*>& rules, int region_a, int region_b) {
  using namespace figures;
  MemberFigures f;
  std::set<Proposal> all;
  std::set<std::pair<int, int>> pts;
  std::set<float> values;
  std::set<std::pair<int, int>> force, near8, near4, strength;
  for (const TreeRule* r : rules) {
    for (int i = 0; i < r->count;) {
      const TreeNode& n = r->nodes[i];
      const int next = tree_subtree_end(*r, i);
      if (n.nc == 0 && n.na == 0) {
        for (int k = i + 1; k < next; k = tree_subtree_end(*r, k)) {
          std::set<Proposal> part;
          collect(*r, k, part);
          f.sites += static_cast<int>(part.size());
        }
      } else {
        std::set<Proposal> part;
        collect(*r, i, part);
        f.sites += static_cast<int>(part.size());
      }
      i = next;
    }
    for (int i = 0; i < r->count; ++i) {
      const TreeNode& n = r->nodes[i];
      for (int j = 0; j < n.na; ++j) {
        all.emplace(n.ans[j].value, n.ans[j].at.a, n.ans[j].at.b);
        pts.emplace(n.ans[j].at.a, n.ans[j].at.b);
        values.insert(n.ans[j].value);
      }
      for (int k = 0; k < n.nc; ++k) {
        const TreeCond& t = n.c[k];
        if (reads_stones(t.probe)) {
          for (int p = 0; p < t.n; ++p)
            if (t.at[p].a > region_a || t.at[p].b > region_b) f.outside.emplace(t.at[p].a, t.at[p].b);
          continue;
        }
        const std::pair<int, int> at{t.at[0].a, t.at[0].b};
        switch (t.probe) {
          case Probe::KF: force.insert(at); break;
          case Probe::KFBelow: case Probe::KFAbove: case Probe::KFAtMost: case Probe::KFAtLeast:
            force.insert(at);
            force.emplace(t.at[1].a, t.at[1].b);
            break;
          case Probe::N8: near8.insert(at); break;
          case Probe::N4: near4.insert(at); break;
          case Probe::S: strength.insert(at); break;
          default: break;
        }
      }
    }
    f.chain += chain(*r, 0, r->count, Pick::Every);
  }
  f.distinct = static_cast<int>(all.size());
  f.points = static_cast<int>(pts.size());
  std::string low;
  float lo = 1e9f;
  float hi = -1e9f;
  for (float v : values) {
    char buf[16];
    if (v < 8.0f) {
      std::snprintf(buf, sizeof buf, "%.1f, ", v);
      low += buf;
    } else {
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  char buf[40] = "";
  if (hi >= lo) std::snprintf(buf, sizeof buf, lo == hi ? "%.1f" : "%.1f..%.1f", lo, hi);
  f.values = buf[0] ? low + buf : low.substr(0, low.size() >= 2 ? low.size() - 2 : 0);
  for (auto& [name, set] : std::vector<std::pair<const char*, std::set<std::pair<int, int>>*>>{
           {"force", &force}, {"near8", &near8}, {"near4", &near4}, {"strength", &strength}}) {
    if (set->empty()) continue;
    if (!f.planes.empty()) f.planes += "; ";
    f.planes += name;
    for (auto [a, b] : *set) f.planes += " " + cell_text(a, b);
  }
  if (f.planes.empty()) f.planes = "none";
  return f;
}

// The cells of a written range list such as "(3..4, 8..10), (8..10, 3..4)" or "(3,8), (4,8)".
inline std::set<std::pair<int, int>> cells_of(const char* text) {
  std::set<std::pair<int, int>> out;
  for (const char* p = text; *p; ++p) {
    if (*p != '(') continue;
    int a0, a1, b0, b1;
    if (std::sscanf(p, "(%d..%d, %d..%d)", &a0, &a1, &b0, &b1) == 4) {
    } else if (std::sscanf(p, "(%d..%d, %d)", &a0, &a1, &b0) == 3) {
      b1 = b0;
    } else if (std::sscanf(p, "(%d, %d..%d)", &a0, &b0, &b1) == 3 || std::sscanf(p, "(%d,%d..%d)", &a0, &b0, &b1) == 3) {
      a1 = a0;
    } else if (std::sscanf(p, "(%d,%d)", &a0, &b0) == 2 || std::sscanf(p, "(%d, %d)", &a0, &b0) == 2) {
      a1 = a0;
      b1 = b0;
    } else {
      continue;
    }
    for (int a = a0; a <= a1; ++a)
      for (int b = b0; b <= b1; ++b) out.emplace(a, b);
  }
  return out;
}

}  // namespace tavik::test
