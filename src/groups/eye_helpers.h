// Small helpers shared by the eye and life readers of the group building.
#pragma once

#include "board/engine.h"
#include "board/points.h"

namespace tavik {

// Whether (x,y) is among the 1-based moves xs/ys[1..n] of a chain's move list.
inline bool move_listed(const int xs[], const int ys[], int n, int x, int y) {
  if (n >= kDolMoveCap) n = kDolMoveCap - 1;
  for (int i = 1; i <= n; ++i)
    if (xs[i] == x && ys[i] == y) return true;
  return false;
}

// Whether (x,y) is among the chain's killing moves.
inline bool is_kill_move(const GoEngine& e, int d, int x, int y) {
  const DolRecord* r = e.dol_ptr(d);
  return move_listed(r->kill_x, r->kill_y, r->kill_count, x, y);
}

// Whether (x,y) is among the chain's saving moves.
inline bool is_save_move(const GoEngine& e, int d, int x, int y) {
  const DolRecord* r = e.dol_ptr(d);
  return move_listed(r->save_x, r->save_y, r->save_count, x, y);
}

// Whether a stone of the opponent of c stands beside (x,y).
inline bool enemy_beside(const GoEngine& e, int x, int y, int c) {
  bool found = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (on_board(nx, ny) && e.pan[nx][ny] == -c) found = true;
  });
  return found;
}

// The group colour's eye value plane summed over the group's area points.
inline double area_eye_values(const GoEngine& e, int mal) {
  const int c = e.color_of_mal[mal];
  const MalRecord* r = e.mal_ptr(mal);
  double sum = 0.0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (r->zone[x][y] == 2) sum += c == 1 ? e.eye_value_black[x][y] : e.eye_value_white[x][y];
  return sum;
}

}  // namespace tavik
