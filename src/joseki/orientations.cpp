#include "joseki/pattern.h"

namespace tavik {

// The board point that corner orientation k shows at the local point (a,b).
BoardPoint corner_transform(int k, int a, int b) {
  switch (k) {
    case 0: return {a, b};
    case 1: return {b, a};
    case 2: return {20 - a, b};
    case 3: return {20 - b, a};
    case 4: return {a, 20 - b};
    case 5: return {b, 20 - a};
    case 6: return {20 - a, 20 - b};
    default: return {20 - b, 20 - a};
  }
}

// The board point that half-board orientation k shows at the local point (a,b).
BoardPoint side_transform(int k, int a, int b) {
  switch (k) {
    case 0: return {a, b};
    case 1: return {20 - a, b};
    case 2: return {a, 20 - b};
    case 3: return {20 - a, 20 - b};
    case 4: return {b, a};
    case 5: return {b, 20 - a};
    case 6: return {20 - b, a};
    default: return {20 - b, 20 - a};
  }
}

// The board point of (a,b) in orientation k of the given family.
BoardPoint orient_point(Orientations o, int k, int a, int b) {
  return o == Orientations::Corner ? corner_transform(k, a, b) : side_transform(k, a, b);
}

// Copies the board into the corner board as orientation k shows it.
void build_corner_board(const GoEngine& e, Orientations o, int k, CornerBoard& board) {
  for (int a = 1; a <= 19; ++a)
    for (int b = 1; b <= 19; ++b) {
      const BoardPoint p = orient_point(o, k, a, b);
      board[a][b] = e.pan[p.x][p.y];
    }
}

// Rewrites the oriented influence plane as orientation k shows force_map.
void orient_force(GoEngine& e, Orientations o, int k) {
  for (int a = 1; a <= 19; ++a)
    for (int b = 1; b <= 19; ++b) {
      const BoardPoint p = orient_point(o, k, a, b);
      e.oriented_force[a][b] = e.force_map[p.x][p.y];
    }
}

// Rewrites the influence, strength and near-count planes as orientation k shows them.
void orient_maps(GoEngine& e, Orientations o, int k) {
  for (int a = 1; a <= 19; ++a)
    for (int b = 1; b <= 19; ++b) {
      const BoardPoint p = orient_point(o, k, a, b);
      e.oriented_force[a][b] = e.force_map[p.x][p.y];
      e.oriented_strength[a][b] = e.strength_map[p.x][p.y];
      e.oriented_near4[a][b] = e.near4_map[p.x][p.y];
      e.oriented_near8[a][b] = e.near8_map[p.x][p.y];
    }
}

}  // namespace tavik
