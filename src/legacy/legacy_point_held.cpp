/*
 * Judges whether an empty point belongs to colour c because an enemy stone put there could not
 * live or escape. The friendly stones and board edges around the point are counted together, and
 * that count of closed sides picks the test: two, three or four. The fewer sides are closed, the
 * more the answer rests on the liberties of the neighbouring enemy chains. Nothing is written, so
 * callers can use it while they walk the found set or the point list.
 */
#include "legacy/legacy_eyes.h"

namespace tavik {
namespace {

constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // x-1, x+1, y-1, y+1

// 1 for each coordinate of the point on the first line.
int edge_terms(int x, int y) {
  return (x == 1 || x == kLegacyBoardSize ? 1 : 0) + (y == 1 || y == kLegacyBoardSize ? 1 : 0);
}

// The point has no enemy stone on it and no way out for the enemy: judged
// by the stones of c around it, the edges, and the liberties of the enemy
// chains beside it.
bool held(const LegacyWorkArea& w, int c, int x, int y) {
  if (!legacy_on_board(x, y) || w.board[legacy_cell(x, y)] != 0) return false;
  const int e = -c;
  int own = 0;
  int own_chains[4] = {};
  int own_chain_count = 0;
  int atari_chains[4] = {};
  int atari_count = 0;
  int enemies = 0;
  int e1 = 0;
  int e2 = 0;
  bool enemy_at[4] = {};
  for (int k = 0; k < 4; ++k) {
    const int nx = x + kSides[k][0];
    const int ny = y + kSides[k][1];
    if (!legacy_on_board(nx, ny)) continue;
    const int v = w.board[legacy_cell(nx, ny)];
    const int chain = w.chain_map[legacy_cell(nx, ny)];
    if (v == c) {
      ++own;
      bool again = false;
      for (int i = 0; i < own_chain_count; ++i) again = again || own_chains[i] == chain;
      if (!again) {
        own_chains[own_chain_count++] = chain;
        // The chain touches this empty point, so with fewer than two liberties the point is its
        // last one and an enemy stone here would capture it.
        if (w.chain_libs[chain] < 2) atari_chains[atari_count++] = chain;
      }
    } else if (v == e) {
      ++enemies;
      enemy_at[k] = true;
      if (e1 == 0) {
        e1 = chain;
      } else if (e2 == 0) {
        e2 = chain;
      }
    }
  }
  if (own == 0) return false;
  const int n = own + edge_terms(x, y);
  if (n <= 1) return false;
  const int b = kLegacyBoardSize;
  if (n == 2) {
    if (atari_count > 0) return false;
    if (enemies == 0) return false;
    // The last side is empty. An enemy stone here would add that side as a liberty, so the enemy
    // chain may bring none besides the point itself.
    if (enemies == 1) return w.chain_libs[e1] == 1;
    if (w.chain_libs[e1] > 2 || w.chain_libs[e2] > 2) return false;
    // An enemy stone here would join both chains and use up this liberty. If one chain has no
    // other, or both are the same chain, at most one liberty remains for the joined stones.
    if (w.chain_libs[e1] < 2 || w.chain_libs[e2] < 2) return true;
    if (e1 == e2) return true;
    // Two enemy stones at a right angle with the corner between them open.
    struct Angle {
      int a, b, cx, cy;
    };
    const Angle angles[4] = {{0, 2, -1, -1}, {1, 2, 1, -1}, {0, 3, -1, 1}, {1, 3, 1, 1}};
    for (const Angle& a : angles)
      if (enemy_at[a.a] && enemy_at[a.b] && legacy_on_board(x + a.cx, y + a.cy) &&
          w.board[legacy_cell(x + a.cx, y + a.cy)] == 0)
        return true;
    // Both chains have exactly two liberties. The one of e1 that is not this point is looked up;
    // if it touches e2 as well, the joined chain would be left with that single liberty.
    for (int k = 0; k < w.chain_size[e1]; ++k) {
      const int sx = w.chain_stone_x[e1][k];
      const int sy = w.chain_stone_y[e1][k];
      int qx = 0;
      int qy = 0;
      for (const auto& s : kSides) {
        const int nx = sx + s[0];
        const int ny = sy + s[1];
        if (legacy_on_board(nx, ny) && w.board[legacy_cell(nx, ny)] == 0 && !(nx == x && ny == y)) {
          qx = nx;
          qy = ny;
        }
      }
      if (qx == 0) continue;
      for (const auto& s : kSides)
        if (legacy_at(w.board, qx + s[0], qy + s[1]) == e && legacy_at(w.chain_map, qx + s[0], qy + s[1]) == e2)
          return true;
    }
    return false;
  }
  if (n == 3) {
    if (atari_count > 1) return false;
    if (atari_count == 1) {
      // The enemy can capture the lone stone in atari by filling its own last liberty, but is then
      // left with just the point of the captured stone. Retaking there removes at least three
      // stones, so it is no ko.
      if (enemies != 1 || w.chain_libs[e1] != 1 || w.chain_size[e1] < 2) return false;
      for (int i = 0; i < own_chain_count; ++i)
        if (w.chain_size[own_chains[i]] == 1 && w.chain_libs[own_chains[i]] == 1) return true;
      return false;
    }
    if (enemies == 1) return w.chain_libs[e1] < 3;
    if (enemies > 1) return false;
    // No enemy beside the point: judge its open side P.
    int px = 0;
    int py = 0;
    for (const auto& s : kSides) {
      const int nx = x + s[0];
      const int ny = y + s[1];
      if (legacy_on_board(nx, ny) && w.board[legacy_cell(nx, ny)] == 0) {
        px = nx;
        py = ny;
      }
    }
    // The three other neighbours of P now decide whether the enemy can approach through it.
    if (px == 0) return true;
    int f = 0;
    int o = 0;
    int o1 = 0;
    int o2 = 0;
    int beside[4] = {};
    int beside_count = 0;
    constexpr int kAroundP[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : kAroundP) {
      const int qx = px + s[0];
      const int qy = py + s[1];
      if (!legacy_on_board(qx, qy)) continue;
      const int v = w.board[legacy_cell(qx, qy)];
      const int chain = w.chain_map[legacy_cell(qx, qy)];
      if (v == e) {
        if (w.chain_libs[chain] == 1) return true;
        ++f;
      } else if (v == c) {
        if (w.chain_libs[chain] > 2) return true;
        ++o;
        beside[beside_count++] = chain;
        if (w.chain_libs[chain] == 1) ++o1;
        // This friendly stone lies side by side with one next to the point, so they are one chain
        // whose two liberties are P and the point. An enemy stone on P would put it in atari.
        if (w.chain_libs[chain] == 2 && legacy_at(w.board, x + s[0], y + s[1]) == c) ++o2;
      }
    }
    f += (px == 1 || px == b ? 1 : 0) + (py == 1 || py == b ? 1 : 0);
    if (f == 3) return false;
    if (f == 2) return o2 == 0;
    if (f == 1) {
      if (o != 2 || o2 == 0) return true;
      if (o2 >= 2) return false;
      if (o1 == 1) return false;
      bool one_chain = true;
      for (int i = 1; i < beside_count; ++i) one_chain = one_chain && beside[i] == beside[0];
      return !one_chain;
    }
    return true;
  }
  // Closed on all four sides.
  if (atari_count > 1) return false;
  if (atari_count == 0) return true;
  const int size = w.chain_size[atari_chains[0]];
  // The enemy can take the two stones, but the capturing stone then has one liberty and can be
  // retaken. A lone stone would lead to a ko, and larger chains are not accepted.
  return size == 2;
}

}  // namespace

bool legacy_point_held(const LegacyGoDoc& d, int c, int x, int y) { return d.work && held(*d.work, c, x, y); }

}  // namespace tavik
