#include <utility>

#include "legacy/legacy_eyes.h"
#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

constexpr int kDiagonals[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

bool first_line(int x, int y) {
  return x == 1 || y == 1 || x == kLegacyBoardSize || y == kLegacyBoardSize;
}

int edge_terms(int x, int y) {
  return (x == 1 || x == kLegacyBoardSize ? 1 : 0) + (y == 1 || y == kLegacyBoardSize ? 1 : 0);
}

// Whether (x,y) holds a stone of colour c whose chain is safe (status 4).
bool safe_stone(const LegacyWorkArea& w, int x, int y, int c) {
  return legacy_at(w.board, x, y) == c && w.chain_status[legacy_at(w.chain_map, x, y)] == 4;
}

// The value of an own stone (or the one own chain beside a point) of strength s.
int own_hold(float s) { return s > 0.7 ? 0 : s > 0.55 ? 1 : 2; }

// A point on one line of the board, addressed along the line (a) and across it
// (f, the line itself); step is the way inward.
struct Edge {
  bool along_x;  // the line runs along x (upper and lower edges)
  int line;      // the fixed coordinate of the line
  int step;      // -1 or +1: the inward direction across the line
  int x(int a, int f) const { return along_x ? a : f; }
  int y(int a, int f) const { return along_x ? f : a; }
};

// The first-line rules at a diagonal point of an eye on one edge: 1 true,
// 0 false, -1 not decided here.
int first_line_rule(const LegacyWorkArea& w, const Edge& edge, int a, int c) {
  const int b = kLegacyBoardSize;
  const int f = edge.line;
  const int in = f + edge.step;
  auto at = [&](int pa, int pf) { return legacy_at(w.board, edge.x(pa, pf), edge.y(pa, pf)); };
  auto libs = [&](int pa, int pf) { return w.chain_libs[legacy_at(w.chain_map, edge.x(pa, pf), edge.y(pa, pf))]; };
  if (at(a, in) != c) return -1;
  const int l = libs(a, in);
  const int e = -c;
  // The side toward the smaller coordinate, then toward the larger.
  for (const int side : {-1, 1}) {
    if (at(a + side, f) == e) {
      if (l < 3) return 1;
      continue;
    }
    if (at(a + side, f) == 0 && at(a + side, in) == e) {
      if (l < 3) return 1;
      const int far = a - 2 * side;
      const bool room = side < 0 ? a <= b - 2 : a > 2;
      if (room) {
        if (at(far, f) == c) return 1;
        if (at(far, f) == e && libs(far, f) > 1) return 1;
      }
      const int corner_a = side < 0 ? b : 1;
      const bool next_to_corner = side < 0 ? a == b - 1 : a == 2;
      return next_to_corner && at(corner_a, f) == 0 ? 1 : 0;
    }
  }
  return -1;
}

// The tests near the edge for a point whose enemy hold is 2 or 3: safe enemy
// stones on the first two lines beside it, and on the third line the enemy's
// grip on the point two lines in.
bool near_edge_rule(const LegacyWorkArea& w, const Edge& edge, int a, int pos, int c) {
  // pos is the point's distance from the line: 0 on it, 1 on the second line.
  const int f = edge.line;
  const int second = f + edge.step;
  const int third = f + 2 * edge.step;
  const int e = -c;
  auto strong = [&](int pa, int pf) { return safe_stone(w, edge.x(pa, pf), edge.y(pa, pf), e); };
  for (const int da : {1, -1})
    if (strong(a + da, f) || strong(a + da, second)) return true;
  if (pos != 1) return false;
  if (strong(a, third)) return true;
  const int px = edge.x(a, second);
  const int py = edge.y(a, second);
  const int own4 = c == 1 ? w.strong4_black[legacy_cell(px, py)] : w.strong4_white[legacy_cell(px, py)];
  if ((strong(a + 1, third) || strong(a - 1, third)) && own4 < 2) return true;
  const int tx = edge.x(a, third);
  const int ty = edge.y(a, third);
  if (legacy_at(w.board, tx, ty) == 0) {
    const float own = w.ownership[legacy_cell(tx, ty)];
    if ((c == 1 && own < -0.1) || (c == -1 && own > 0.1)) return true;
  }
  return false;
}

}  // namespace

int legacy_strong_enemy_diagonals(const LegacyGoDoc& d, int x, int y, int c) {
  if (!d.work) return 0;
  int n = first_line(x, y) ? 1 : 0;
  for (const auto& s : kDiagonals) n += safe_stone(*d.work, x + s[0], y + s[1], -c) ? 1 : 0;
  return n;
}

// Safe enemy diagonals make a false eye; enemy-held or weak diagonals make
// it doubtful or false.
int legacy_eye_shape(LegacyGoDoc& d, int x, int y, int c) {
  if (!d.work) return kLegacyEyeFalse;
  const int strong = legacy_strong_enemy_diagonals(d, x, y, c);
  if (strong >= 2) return kLegacyEyeFalse;
  const int a = strong == 1 ? 2 : 0;
  int b = 0;
  int weak = 0;
  for (const auto& s : kDiagonals) {
    const int dx = x + s[0];
    const int dy = y + s[1];
    if (!legacy_on_board(dx, dy) || safe_stone(*d.work, dx, dy, c)) continue;
    if (legacy_point_held(d, -c, dx, dy)) {
      b += 2;
    } else if (legacy_diagonal_is_weak(d, dx, dy, c)) {
      weak += 1;
    }
    if (a + b + weak > 4) return kLegacyEyeFalse;
  }
  const int u = a + b + weak;
  if (u < 3) return kLegacyEyeSound;
  if (u == 3) {
    if (weak != 3) return kLegacyEyeDoubtful;
    int own = edge_terms(x, y);
    for (const auto& s : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
      own += legacy_at(d.work->board, x + s.first, y + s.second) == c ? 1 : 0;
    return own > 1 ? kLegacyEyeDoubtful : kLegacyEyeFalse;
  }
  return kLegacyEyeFalse;
}

bool legacy_diagonal_is_weak(LegacyGoDoc& d, int x, int y, int c) {
  if (!d.work || !legacy_on_board(x, y)) return false;
  LegacyWorkArea& w = *d.work;
  const int b = d.board_size;
  if ((x == 1 || x == b) && (y == 1 || y == b)) return false;
  const int e = -c;
  const int at = legacy_cell(x, y);
  if (w.board[at] == c) return false;
  if (w.board[at] == e) {
    const int status = w.chain_status[w.chain_map[at]];
    return status == 2 || status == 3;
  }
  if (legacy_point_held(d, c, x, y)) return false;
  w.found_count = 0;
  legacy_found_chains_at(d, c, x, y);
  int p2 = 0;
  for (int k = 1; k <= w.found_count; ++k) {
    const int chain = w.found_list[k];
    if (w.chain_status[chain] == 0) return true;
    if (w.chain_libs[chain] == 2) {
      p2 = 1;
      if (w.strong4_both[at] < 2) return true;
    }
  }
  constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& s : kSides) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (legacy_at(w.board, nx, ny) != e) continue;
    const int chain = legacy_at(w.chain_map, nx, ny);
    if (w.chain_status[chain] == 0 && w.chain_libs[chain] < 5) return false;
  }
  // The upper, lower, right and left edges in this order.
  const Edge edges[4] = {{true, b, -1}, {true, 1, 1}, {false, b, -1}, {false, 1, 1}};
  for (const Edge& edge : edges) {
    const int f = edge.along_x ? y : x;
    if (f != edge.line) continue;
    const int rule = first_line_rule(w, edge, edge.along_x ? x : y, c);
    if (rule >= 0) return rule == 1;
  }
  w.found_count = 0;
  legacy_found_chains_at(d, e, x, y);
  for (int k = 1; k <= w.found_count; ++k)
    if (w.chain_status[w.found_list[k]] < 2) return false;
  for (const auto& s : kDiagonals)
    if (safe_stone(w, x + s[0], y + s[1], e) && legacy_at(w.board, x + s[0], y) == 0 &&
        legacy_at(w.board, x, y + s[1]) == 0)
      return true;
  int atari[4] = {};
  int atari_count = 0;
  for (const auto& s : kSides) {
    if (legacy_at(w.board, x + s[0], y + s[1]) != c) continue;
    const int chain = legacy_at(w.chain_map, x + s[0], y + s[1]);
    if (w.chain_libs[chain] != 1) continue;
    bool again = false;
    for (int k = 0; k < atari_count; ++k) again = again || atari[k] == chain;
    if (!again) atari[atari_count++] = chain;
  }
  if (atari_count >= 2) return true;
  if (atari_count == 1) return !(w.chain_size[atari[0]] == 2 || w.chain_size[atari[0]] == 3);
  int hold = p2;
  constexpr int kHoldOrder[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& s : kHoldOrder)
    if (legacy_on_board(x + s[0], y + s[1])) hold += legacy_enemy_hold(d, x + s[0], y + s[1], c);
  if (hold > 3) return true;
  if (hold < 2) return false;
  // Left, right, lower and upper edges: distance 0 or 1 from the line.
  const Edge near[4] = {{false, 1, 1}, {false, b, -1}, {true, 1, 1}, {true, b, -1}};
  for (const Edge& edge : near) {
    const int f = edge.along_x ? y : x;
    const int pos = (f - edge.line) * edge.step;
    if (pos != 0 && pos != 1) continue;
    if (near_edge_rule(w, edge, edge.along_x ? x : y, pos, c)) return true;
  }
  return false;
}

int legacy_enemy_hold(LegacyGoDoc& d, int x, int y, int c) {
  if (!d.work || !legacy_on_board(x, y)) return 0;
  LegacyWorkArea& w = *d.work;
  const int at = legacy_cell(x, y);
  const int e = -c;
  if (w.board[at] == c) return own_hold(w.chain_strength[w.chain_map[at]]);
  if (w.board[at] == e) {
    const float s = w.chain_strength[w.chain_map[at]];
    return s > 0.75 ? 3 : s > 0.68 ? 2 : s > 0.6 ? 1 : 0;
  }
  w.found_count = 0;
  legacy_found_chains_at(d, c, x, y);
  const int own = w.found_count;
  const bool edge = first_line(x, y);
  if (own > 1 || (own == 1 && edge)) return 0;
  const int own_chain = own == 1 ? w.found_list[1] : 0;
  int low_libs = 30;
  float low_strength = 1.0f;
  int sides = 0;
  for (const auto& s : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
    if (legacy_at(w.board, x + s.first, y + s.second) != e) continue;
    const int chain = legacy_at(w.chain_map, x + s.first, y + s.second);
    ++sides;
    int l = w.chain_libs[chain];
    if (l == 2 && w.chain_strength[chain] > 0.8) l = 3;
    if (w.chain_status[chain] < 2) l -= 2;
    if (l < low_libs) low_libs = l;
    if (w.chain_strength[chain] < low_strength) low_strength = w.chain_strength[chain];
  }
  const int n = sides + (edge ? 1 : 0);
  if (n < 2 && sides == 0) return own == 0 ? 0 : own_hold(w.chain_strength[own_chain]);
  if (n == 1) {
    if (low_libs < 3) return 0;
    if (own == 1) {
      const double diff = static_cast<double>(low_strength) - w.chain_strength[own_chain];
      return diff > 0.05 ? 3 : diff > -0.05 ? 2 : diff > -0.15 ? 1 : 0;
    }
    return low_strength > 0.83 ? 3 : low_strength > 0.78 ? 2 : low_strength > 0.73 ? 1 : 0;
  }
  if (own == 0) {
    if (low_libs < 3 && low_strength <= 0.95) {
      if (low_libs != 2) return 0;
      if (n == 2 && edge) return 3;
    }
    return 4;
  }
  if (low_libs < w.chain_libs[own_chain] && low_libs < 3) return 0;
  const double diff = static_cast<double>(low_strength) - w.chain_strength[own_chain];
  return diff > 0.1 ? 3 : diff > 0.0 ? 2 : diff > -0.1 ? 1 : 0;
}

}  // namespace tavik
