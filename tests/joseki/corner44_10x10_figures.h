// The figures of a 10x10 corner rule recomputed from its leaves: leaves and
// append sites, per block and per point with their value ranges and turns,
// the maps and thresholds read, the leaves that mark or end, and, by running
// the rule on the position of every leaf with the map values around every
// threshold, the most entries one call appends and the leaves whose own
// stones do not make a whole corner of the rule's count or whose point is
// occupied.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "joseki/corner44_10x10.h"

namespace tavik::test {

struct PointFigure {
  int leaves = 0;
  float low = 1e9f;
  float high = -1e9f;
  int own = 0;    // leaves under k == c
  int other = 0;  // leaves under k != c
  int either = 0; // leaves without a turn test
};

struct LeafFigures {
  int leaves = 0;     // entries that can be appended, a leaf reached another way counted once
  int sites = 0;      // append sites: a point chosen by a map test after the append counted once
  int authored = 0;   // leaves authored within the frame
  int reasons = 0;    // leaves that set move_reason
  int ends = 0;       // leaves that end the call
  int own_sites = 0, other_sites = 0, either_sites = 0;
  std::map<std::pair<int, int>, PointFigure> points;
  std::map<int, int> block_sites;
  std::map<int, int> block_leaves;
  std::map<int, std::map<std::pair<int, int>, PointFigure>> block_points;
  std::set<float> values;
  // Thresholds read per plane and point: 'F' force, 'S' strength, 'N' near-8.
  std::map<std::tuple<char, int, int>, std::set<double>> thresholds;
  std::set<std::tuple<int, int, int, int>> force_pairs;
  float low = 1e9f;
  float high = -1e9f;
  int most_appends = 0;
  std::vector<std::string> miscounted;  // leaves whose stones are not the rule's count
  std::vector<std::string> occupied;    // entries whose point the leaf's own stones hold
};

inline void add_point(std::map<std::pair<int, int>, PointFigure>& m, const LeafEntry& en, LeafTurn t) {
  PointFigure& p = m[{en.x, en.y}];
  ++p.leaves;
  p.low = std::min(p.low, en.value);
  p.high = std::max(p.high, en.value);
  if (t == LeafTurn::Own) ++p.own;
  if (t == LeafTurn::Other) ++p.other;
  if (t == LeafTurn::Either) ++p.either;
}

// The cells of the leaf in one state, as (x,y) pairs.
inline std::vector<std::pair<int, int>> mask_cells(const LeafMask& m) {
  std::vector<std::pair<int, int>> v;
  for (int x = 1; x <= kCorner10Reach; ++x)
    for (int y = 1; y <= kCorner10Reach; ++y)
      if (leaf_has(m, x, y)) v.push_back({x, y});
  return v;
}

inline bool in_region(int x, int y) {
  return x >= 1 && y >= 1 && x <= kCorner10Size && y <= kCorner10Size && !(x == 10 && y == 10);
}

// The corner boards a leaf names, key colour +1: each choice of its
// disjunctions and of the colour of its either-colour stones.
inline std::vector<std::vector<std::pair<std::pair<int, int>, int>>> leaf_positions(const CornerLeaf& l) {
  std::vector<std::pair<std::pair<int, int>, int>> base = {{{4, 4}, 1}};
  for (auto p : mask_cells(l.k)) base.push_back({p, 1});
  for (auto p : mask_cells(l.x)) base.push_back({p, -1});
  std::vector<std::vector<std::pair<std::pair<int, int>, int>>> out = {base};
  for (auto p : mask_cells(l.occupied)) {
    std::vector<std::vector<std::pair<std::pair<int, int>, int>>> next;
    for (auto& v : out)
      for (int col : {1, -1}) {
        auto w = v;
        w.push_back({p, col});
        next.push_back(w);
      }
    out = next;
  }
  for (int i = 0; i < l.nany; ++i) {
    const LeafCells& d = l.any[i];
    if (d.state == LeafState::Empty) continue;
    std::vector<std::vector<std::pair<std::pair<int, int>, int>>> next;
    for (auto& v : out)
      for (int j = 0; j < d.n; ++j) {
        std::vector<int> cols;
        if (d.state == LeafState::K) cols = {1};
        if (d.state == LeafState::X) cols = {-1};
        if (d.state == LeafState::Occupied) cols = {1, -1};
        for (int col : cols) {
          auto w = v;
          w.push_back({{d.x[j], d.y[j]}, col});
          next.push_back(w);
        }
      }
    out = next;
  }
  return out;
}

// The values around a threshold t that a float cell can hold.
inline void values_around(double t, std::set<float>& out) {
  const float f = static_cast<float>(t);
  out.insert(f);
  out.insert(std::nextafter(f, -2.0f));
  out.insert(std::nextafter(f, 2.0f));
}

inline std::string leaf_name(int i, const CornerLeaf& l) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "leaf %d (block %d)", i, l.block);
  return buf;
}

// Recomputes the figures of the rule; engine e is used as scratch.
inline LeafFigures leaf_figures(GoEngine& e, const LeafRule& rule) {
  LeafFigures f;
  for (int i = 0; i < rule.count; ++i) {
    const CornerLeaf& l = rule.leaves[i];
    for (int m = 0; m < l.nmap; ++m) {
      const LeafMapTest& t = l.map[m];
      if (t.map == LeafMap::ForceVs) f.force_pairs.insert({t.x, t.y, t.p, t.q});
      else f.thresholds[{t.map == LeafMap::Force ? 'F' : t.map == LeafMap::Strength ? 'S' : 'N', t.x, t.y}].insert(t.t);
    }
    if (l.flags & kLeafEnd) f.ends += l.nentry > 0 ? 1 : 0;
    if (l.nentry == 0 || (l.flags & kLeafAgain)) continue;
    f.leaves += l.nentry;
    if (!(l.flags & kLeafSameSite)) {
      f.sites += l.nentry;
      (l.turn == LeafTurn::Own ? f.own_sites : l.turn == LeafTurn::Other ? f.other_sites : f.either_sites) += l.nentry;
      f.block_sites[l.block] += l.nentry;
    }
    f.block_leaves[l.block] += l.nentry;
    if (l.flags & kLeafAuthored) f.authored += l.nentry;
    if (l.flags & kLeafReason) ++f.reasons;
    for (int j = 0; j < l.nentry; ++j) {
      add_point(f.points, l.entry[j], l.turn);
      add_point(f.block_points[l.block], l.entry[j], l.turn);
      f.values.insert(l.entry[j].value);
      f.low = std::min(f.low, l.entry[j].value);
      f.high = std::max(f.high, l.entry[j].value);
    }
  }
  // The map values tried per point: around each threshold read there, and 0, -1, 1.
  std::map<std::pair<int, int>, std::set<float>> tried;
  for (auto& [key, ts] : f.thresholds) {
    if (std::get<0>(key) != 'F') continue;
    auto& s = tried[{std::get<1>(key), std::get<2>(key)}];
    for (double t : ts) values_around(t, s);
  }
  for (auto& [a, b, p, q] : f.force_pairs) {
    for (float v : {-0.5f, 0.0f, 0.5f}) tried[{a, b}].insert(v), tried[{p, q}].insert(v);
  }
  PatternCandidates cand = {};
  for (int i = 0; i < rule.count; ++i) {
    const CornerLeaf& l = rule.leaves[i];
    if (l.nentry == 0) continue;
    for (const auto& pos : leaf_positions(l)) {
      CornerBoard board = {};
      int stones = 0;
      for (auto& [p, col] : pos) {
        if (board[p.first][p.second] == 0 && in_region(p.first, p.second)) ++stones;
        board[p.first][p.second] = col;
      }
      if (stones != rule.stones) f.miscounted.push_back(leaf_name(i, l));
      for (int j = 0; j < l.nentry; ++j)
        if (board[l.entry[j].x][l.entry[j].y] != 0) f.occupied.push_back(leaf_name(i, l));
      // The map points the leaf reads, each tried at the values around its thresholds.
      std::vector<std::pair<std::tuple<char, int, int>, std::vector<float>>> axes;
      std::set<std::tuple<char, int, int>> seen;
      for (int m = 0; m < l.nmap; ++m) {
        const LeafMapTest& t = l.map[m];
        const char plane = t.map == LeafMap::Strength ? 'S' : t.map == LeafMap::Near8 ? 'N' : 'F';
        for (auto key : {std::tuple<char, int, int>{plane, t.x, t.y}, std::tuple<char, int, int>{plane, t.p, t.q}}) {
          if (std::get<1>(key) == 0 || !seen.insert(key).second) continue;
          std::set<float> vals;
          if (plane == 'F') vals = tried[{std::get<1>(key), std::get<2>(key)}];
          else
            for (double th : f.thresholds[key])
              for (double d : {-1.0, 0.0, 1.0}) vals.insert(static_cast<float>(th + d));
          axes.push_back({key, std::vector<float>(vals.begin(), vals.end())});
        }
      }
      std::vector<int> at(axes.size(), 0);
      for (;;) {
        for (auto& row : e.oriented_force) for (float& v : row) v = 0;
        for (auto& row : e.oriented_strength) for (int& v : row) v = 0;
        for (auto& row : e.oriented_near8) for (int& v : row) v = 0;
        for (std::size_t a = 0; a < axes.size(); ++a) {
          const auto& [plane, x, y] = axes[a].first;
          const float v = axes[a].second[at[a]];
          if (plane == 'F') e.oriented_force[x][y] = v;
          if (plane == 'S') e.oriented_strength[x][y] = static_cast<int>(v);
          if (plane == 'N') e.oriented_near8[x][y] = static_cast<int>(v);
        }
        for (int c : {1, -1}) {
          e.pattern_count = 0;
          eval_corner_leaves(e, cand.values, cand.xs, cand.ys, board, c, rule);
          f.most_appends = std::max(f.most_appends, e.pattern_count);
        }
        std::size_t a = 0;
        while (a < axes.size() && ++at[a] == static_cast<int>(axes[a].second.size())) at[a++] = 0;
        if (a == axes.size()) break;
      }
    }
  }
  return f;
}

// The points of the figures as "(x,y) n low-high" joined by "; ".
inline std::string point_figures_text(const std::map<std::pair<int, int>, PointFigure>& m) {
  std::string s;
  for (auto& [p, v] : m) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%s(%d,%d) %d %.2f-%.2f", s.empty() ? "" : "; ", p.first, p.second, v.leaves,
                  v.low, v.high);
    s += buf;
  }
  return s;
}

}  // namespace tavik::test

namespace tavik::test {

// A written row of a branch table: the state of (3,6) ("-k", "k", "empty"),
// the other stones ("k on (3,8) (4,8); two -k on (3,3) (3,5)", "any colour
// on ..."), the leaves, the points ("(3,3) 20.5-21.5 o; (4,8) 20.4") and the
// maps ("N8(3,10), F(9,3)" or "none").
struct FrameRow {
  const char* s36;
  const char* other;
  int leaves;
  const char* points;
  const char* maps;
};

struct StoneList {
  int colour;  // 1 key colour, -1 the other, 0 either
  int take;
  std::vector<std::pair<int, int>> cells;
};

inline std::vector<std::pair<int, int>> cells_in(const std::string& s) {
  std::vector<std::pair<int, int>> v;
  for (std::size_t i = s.find('('); i != std::string::npos; i = s.find('(', i + 1)) {
    int x = 0, y = 0;
    if (std::sscanf(s.c_str() + i, "(%d,%d)", &x, &y) == 2) v.push_back({x, y});
  }
  return v;
}

inline std::vector<StoneList> stone_lists(const std::string& other) {
  std::vector<StoneList> out;
  std::size_t start = 0;
  while (start <= other.size()) {
    std::size_t end = other.find(';', start);
    if (end == std::string::npos) end = other.size();
    std::string part = other.substr(start, end - start);
    while (!part.empty() && part.front() == ' ') part.erase(0, 1);
    StoneList l;
    l.take = 1;
    if (part.rfind("two ", 0) == 0) {
      l.take = 2;
      part.erase(0, 4);
    }
    l.colour = part.rfind("-k", 0) == 0 ? -1 : part.rfind("any colour", 0) == 0 ? 0 : 1;
    l.cells = cells_in(part);
    if (part.find(" and ") != std::string::npos) l.take = static_cast<int>(l.cells.size());
    out.push_back(l);
    start = end + 1;
  }
  return out;
}

// Whether the stones (key colour +1, key stone left out) are those of the row.
inline bool row_serves(const FrameRow& row, const std::vector<std::pair<std::pair<int, int>, int>>& stones) {
  const int s36 = std::string(row.s36) == "-k" ? -1 : std::string(row.s36) == "k" ? 1 : 0;
  std::vector<std::pair<std::pair<int, int>, int>> rest;
  int at36 = 0;
  for (auto& [p, col] : stones) {
    if (p == std::pair<int, int>{4, 4}) continue;
    if (p == std::pair<int, int>{3, 6}) at36 = col;
    else rest.push_back({p, col});
  }
  if (at36 != s36) return false;
  const std::vector<StoneList> lists = stone_lists(row.other);
  std::size_t need = 0;
  for (auto& l : lists) need += l.take;
  if (need != rest.size()) return false;
  // Each stone to one list of its colour holding its cell, each list its number of stones.
  std::vector<int> slot;
  for (std::size_t i = 0; i < lists.size(); ++i)
    for (int t = 0; t < lists[i].take; ++t) slot.push_back(static_cast<int>(i));
  std::vector<int> order(rest.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  do {
    bool ok = true;
    for (std::size_t i = 0; i < order.size() && ok; ++i) {
      const auto& [p, col] = rest[order[i]];
      const StoneList& l = lists[slot[i]];
      ok = (l.colour == 0 || l.colour == col) && std::find(l.cells.begin(), l.cells.end(), p) != l.cells.end();
    }
    if (ok) return true;
  } while (std::next_permutation(order.begin(), order.end()));
  return false;
}

// "(x,y) lo-hi m" per point, sorted, from a written points text.
inline std::set<std::string> written_points(const std::string& s) {
  std::set<std::string> out;
  std::size_t start = 0;
  while (start < s.size()) {
    std::size_t end = s.find(';', start);
    if (end == std::string::npos) end = s.size();
    std::string part = s.substr(start, end - start);
    while (!part.empty() && part.front() == ' ') part.erase(0, 1);
    int x = 0, y = 0;
    float lo = 0, hi = 0;
    char mark[4] = "";
    const int got = std::sscanf(part.c_str(), "(%d,%d) %f-%f %3s", &x, &y, &lo, &hi, mark);
    if (got < 4) {
      std::sscanf(part.c_str(), "(%d,%d) %f %3s", &x, &y, &lo, mark);
      hi = lo;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%d,%d) %.2f-%.2f %s", x, y, lo, hi, mark);
    out.insert(buf);
    start = end + 1;
  }
  return out;
}

// The same form from the leaves' own points: c when only k == c proposes the point, o when only k != c.
inline std::set<std::string> leaf_points(const std::map<std::pair<int, int>, PointFigure>& m) {
  std::set<std::string> out;
  for (auto& [p, v] : m) {
    const char* mark = v.either == 0 && v.other == 0 ? "c" : v.either == 0 && v.own == 0 ? "o" : "";
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%d,%d) %.2f-%.2f %s", p.first, p.second, v.low, v.high, mark);
    out.insert(buf);
  }
  return out;
}

// "F(x,y)", "S(x,y)", "N8(x,y)" of a written maps text.
inline std::set<std::string> written_maps(const std::string& s) {
  std::set<std::string> out;
  if (s == "none") return out;
  std::size_t start = 0;
  while (start < s.size()) {
    std::size_t end = s.find(',', s.find(')', start));
    if (end == std::string::npos) end = s.size();
    std::string part = s.substr(start, end - start);
    while (!part.empty() && part.front() == ' ') part.erase(0, 1);
    out.insert(part);
    start = end + 1;
  }
  return out;
}

inline void add_maps(const CornerLeaf& l, std::set<std::string>& out) {
  for (int m = 0; m < l.nmap; ++m) {
    const LeafMapTest& t = l.map[m];
    const char* name = t.map == LeafMap::Strength ? "S" : t.map == LeafMap::Near8 ? "N8" : "F";
    out.insert(std::string(name) + "(" + std::to_string(t.x) + "," + std::to_string(t.y) + ")");
    if (t.map == LeafMap::ForceVs) out.insert("F(" + std::to_string(t.p) + "," + std::to_string(t.q) + ")");
  }
}

// What the leaves give for one written row: its leaves, points and maps.
struct RowFigures {
  int leaves = 0;
  std::map<std::pair<int, int>, PointFigure> points;
  std::set<std::string> maps;
};

// The figures of each written row, a leaf counted in every row it serves.
inline std::vector<RowFigures> row_figures(const LeafRule& rule, const FrameRow* rows, int n) {
  std::vector<RowFigures> out(n);
  // A leaf and the records that reach its entries another way serve the rows of all their positions.
  for (int i = 0; i < rule.count; ++i) {
    const CornerLeaf& l = rule.leaves[i];
    if (l.nentry == 0 || (l.flags & kLeafAgain)) continue;
    std::vector<bool> served(n, false);
    for (int j = i; j < rule.count && (j == i || (rule.leaves[j].flags & kLeafAgain)); ++j)
      for (const auto& pos : leaf_positions(rule.leaves[j]))
        for (int r = 0; r < n; ++r) served[r] = served[r] || row_serves(rows[r], pos);
    for (int r = 0; r < n; ++r) {
      if (!served[r]) continue;
      out[r].leaves += l.nentry;
      for (int j = 0; j < l.nentry; ++j) add_point(out[r].points, l.entry[j], l.turn);
      add_maps(l, out[r].maps);
    }
  }
  return out;
}

}  // namespace tavik::test

namespace tavik::test {

// The differences between the points of the leaves and a written list such as
// "(3,3) 24 leaves, 14.0 to 25.0; (3,5) 20, 18.7 to 26.8; (4,7), (8,3) 2 each".
inline std::string totals_mismatch(const std::map<std::pair<int, int>, PointFigure>& m, const std::string& s) {
  std::string bad;
  std::set<std::pair<int, int>> named;
  std::size_t start = 0;
  while (start < s.size()) {
    std::size_t end = s.find(';', start);
    if (end == std::string::npos) end = s.size();
    const std::string part = s.substr(start, end - start);
    const auto pts = cells_in(part);
    const std::string tail = part.substr(part.rfind(')') + 1);
    int n = 0;
    float lo = 0, hi = 0;
    const bool ranged = std::sscanf(tail.c_str(), " %d leaves, %f to %f", &n, &lo, &hi) == 3 ||
                        std::sscanf(tail.c_str(), " %d, %f to %f", &n, &lo, &hi) == 3;
    if (!ranged) std::sscanf(tail.c_str(), " %d", &n);
    for (auto p : pts) {
      named.insert(p);
      auto it = m.find(p);
      char buf[96];
      if (it == m.end() || it->second.leaves != n || (ranged && (it->second.low != lo || it->second.high != hi))) {
        std::snprintf(buf, sizeof buf, " (%d,%d): %d %.2f-%.2f", p.first, p.second,
                      it == m.end() ? 0 : it->second.leaves, it == m.end() ? 0 : it->second.low,
                      it == m.end() ? 0 : it->second.high);
        bad += buf;
      }
    }
    start = end + 1;
  }
  for (auto& [p, v] : m)
    if (!named.count(p)) bad += " (" + std::to_string(p.first) + "," + std::to_string(p.second) + ") not written";
  return bad;
}

}  // namespace tavik::test

namespace tavik::test {

// A written block of a rule: its name, its append sites and its points with their values.
struct BlockFrame {
  const char* name;
  int sites;
  const char* points;
};

// "(x,y) lo-hi; ..." of the leaves' points, in the written form of the blocks.
inline std::string block_text(const std::map<std::pair<int, int>, PointFigure>& m) {
  std::string s;
  for (auto& [p, v] : m) {
    char buf[64];
    if (v.low == v.high) std::snprintf(buf, sizeof buf, "%s(%d,%d) %.1f", s.empty() ? "" : "; ", p.first, p.second, v.low);
    else std::snprintf(buf, sizeof buf, "%s(%d,%d) %.1f-%.1f", s.empty() ? "" : "; ", p.first, p.second, v.low, v.high);
    s += buf;
  }
  return s;
}

// The written blocks (block n of the leaves is row n) whose sites or points
// the leaves do not give, with what the leaves give; empty when all agree.
inline std::string blocks_mismatch(const LeafFigures& f, const BlockFrame* blocks, int n) {
  std::string bad;
  for (int b = 0; b < n; ++b) {
    const int id = b + 1;
    const int sites = f.block_sites.count(id) ? f.block_sites.at(id) : 0;
    const std::string pts = f.block_points.count(id) ? block_text(f.block_points.at(id)) : "";
    if (sites != blocks[b].sites || pts != blocks[b].points)
      bad += std::string(" ") + blocks[b].name + ": " + std::to_string(sites) + " sites, " + pts + ";";
  }
  if (static_cast<int>(f.block_sites.size()) != n) bad += " leaves in blocks not written;";
  return bad;
}

// The append sites with a map test on their path.
inline int mapped_sites(const LeafRule& rule) {
  int n = 0;
  for (int i = 0; i < rule.count; ++i) {
    const CornerLeaf& l = rule.leaves[i];
    if (l.nmap > 0 && !(l.flags & (kLeafAgain | kLeafSameSite))) n += l.nentry;
  }
  return n;
}

}  // namespace tavik::test
