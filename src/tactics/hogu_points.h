// Small point helpers shared by the tactical readers.
#pragma once

#include "board/core.h"
#include "board/engine.h"

namespace tavik {

// Is (x, y) on the 19x19 board?
inline bool on_board(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

// Is d an index of the per-chain tables?
inline bool valid_dol_id(int d) { return d >= 0 && d < kDolCap; }

// How many coordinates of (x, y) lie on the first line (0, 1 or 2)?
inline int edge_count(int x, int y) { return (x == 1 || x == 19) + (y == 1 || y == 19); }

// Are both coordinates of (x, y) within 3..17?
inline bool in_centre(int x, int y) { return x >= 3 && x <= 17 && y >= 3 && y <= 17; }

// Is (x, y) on the first line?
inline bool on_line1(int x, int y) { return x == 1 || x == 19 || y == 1 || y == 19; }

// Liberties of the chain on (x, y); the border and empty points give chain 0.
inline int face_at(const GoEngine& e, int x, int y) { return e.dol_face[e.dol_pan[x][y]]; }

// Are (x1, y1) and (x2, y2) orthogonal neighbours?
inline bool orthogonal_neighbours(int x1, int y1, int x2, int y2) {
  int dx = x1 - x2, dy = y1 - y2;
  return (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
}

// The four steps to the neighbours in the scan order of the tiger's-mouth
// tests: (x-1,y), (x+1,y), (x,y-1), (x,y+1).
inline constexpr int kScanDx[4] = {-1, 1, 0, 0};
inline constexpr int kScanDy[4] = {0, 0, -1, 1};

// The liberties of a chain, copied out of the face list before a later
// query overwrites it (1-based, at most 100).
inline constexpr int kFaceCopyCap = 101;
struct FaceCopy {
  int n = 0;
  int x[kFaceCopyCap];
  int y[kFaceCopyCap];
};

// Lists up to `limit` liberties of chain d and copies them.
inline void copy_faces(GoEngine& e, int d, int limit, FaceCopy& out) {
  int n = find_dol_free_side_point(e, d, limit);
  if (n > kFaceCopyCap - 1) n = kFaceCopyCap - 1;
  for (int i = 1; i <= n; ++i) {
    out.x[i] = e.point_list.x[i];
    out.y[i] = e.point_list.y[i];
  }
  out.n = n;
}

}  // namespace tavik
