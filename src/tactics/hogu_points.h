// Small point helpers shared by the tactical readers.
#pragma once

#include "board/core.h"
#include "board/engine.h"
#include "board/points.h"

namespace tavik {

// How many coordinates of (x, y) lie on the first line (0, 1 or 2)?
inline int edge_count(int x, int y) { return (x == 1 || x == 19) + (y == 1 || y == 19); }

// Are both coordinates of (x, y) within 3..17?
inline bool in_centre(int x, int y) { return x >= 3 && x <= 17 && y >= 3 && y <= 17; }

// Whether is_hogu_point of colour c is false at an empty board point from
// its neighbours alone, walls stones of c and enemies of the other colour:
// no wall, or one wall in the centre beside no single enemy stone.
inline bool hogu_point_ruled_out(int walls, int enemies, int x, int y) {
  return walls == 0 || (walls == 1 && enemies != 1 && in_centre(x, y));
}

// Is (x, y) on the first line?
inline bool on_line1(int x, int y) { return x == 1 || x == 19 || y == 1 || y == 19; }

// May a stone of colour be played at (x, y) (on the board, empty, no suicide)?
inline bool legal_for(GoEngine& e, int x, int y, int colour) { return !is_illegal_point(e, x, y, colour); }

// Are (x1, y1) and (x2, y2) orthogonal neighbours?
inline bool orthogonal_neighbours(int x1, int y1, int x2, int y2) {
  int dx = x1 - x2, dy = y1 - y2;
  return (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
}

// The four diagonal steps in the order (x-1,y-1), (x+1,y-1), (x-1,y+1), (x+1,y+1).
inline constexpr int kDiagonal[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// How many empty on-board neighbours (x, y) has; the last of them in the
// order (x-1,y), (x+1,y), (x,y-1), (x,y+1) goes to *nx, *ny (left as they
// are when there is none).
inline int empty_neighbours(const GoEngine& e, int x, int y, int* nx, int* ny) {
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    int qx = x + kJoinX[i], qy = y + kJoinY[i];
    if (on_board(qx, qy) && e.pan[qx][qy] == 0) {
      ++n;
      *nx = qx;
      *ny = qy;
    }
  }
  return n;
}

// The first empty on-board neighbour of (x, y) in the order of the steps
// (dx[i], dy[i]); false when there is none.
inline bool first_empty_neighbour(const GoEngine& e, int x, int y, const int (&dx)[4], const int (&dy)[4],
                                  int* nx, int* ny) {
  for (int i = 0; i < 4; ++i) {
    int qx = x + dx[i], qy = y + dy[i];
    if (on_board(qx, qy) && e.pan[qx][qy] == 0) {
      *nx = qx;
      *ny = qy;
      return true;
    }
  }
  return false;
}

// The liberties of a chain, copied out of the face list before a later
// query overwrites it (1-based, as many as the face list holds).
inline constexpr int kFaceCopyCap = kPointListCap;
struct FaceCopy {
  int n = 0;
  int x[kFaceCopyCap];
  int y[kFaceCopyCap];
};

// Copies the first n entries of the face list.
inline void copy_face_list(const GoEngine& e, int n, FaceCopy& out) {
  if (n > kFaceCopyCap - 1) n = kFaceCopyCap - 1;
  for (int i = 1; i <= n; ++i) {
    out.x[i] = e.point_list.x[i];
    out.y[i] = e.point_list.y[i];
  }
  out.n = n;
}

// Puts the face list back as copy_face_list kept it.
inline void put_back_face_list(GoEngine& e, const FaceCopy& kept) {
  for (int i = 1; i <= kept.n; ++i) {
    e.point_list.x[i] = kept.x[i];
    e.point_list.y[i] = kept.y[i];
  }
  e.point_list.count = kept.n;
}

// Lists up to `limit` liberties of chain d and copies them.
inline void copy_faces(GoEngine& e, int d, int limit, FaceCopy& out) {
  copy_face_list(e, find_dol_free_side_point(e, d, limit), out);
}

// As copy_faces; libs takes all the chain's liberties on the same walk.
inline void copy_faces(GoEngine& e, int d, int limit, FaceCopy& out, ChainLiberties& libs) {
  copy_face_list(e, find_dol_free_side_point(e, d, limit, libs), out);
}

// The two liberties of chain d in listing order; a liberty the chain does
// not have is given as the off-board point (0, 0), where nothing is legal.
inline void two_liberties(GoEngine& e, int d, int lx[2], int ly[2]) {
  int n = find_dol_free_side_point(e, d, 2);
  for (int i = 0; i < 2; ++i) {
    lx[i] = i < n ? e.point_list.x[i + 1] : 0;
    ly[i] = i < n ? e.point_list.y[i + 1] : 0;
  }
}

// A copy of the found set, taken before later queries overwrite it (1-based).
struct FoundCopy {
  int n = 0;
  int id[kFoundCap];
};

// Copies the found set into out.
inline void copy_found(const GoEngine& e, FoundCopy& out) {
  out.n = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
  for (int i = 1; i <= out.n; ++i) out.id[i] = e.found_list[i];
}

// Puts the found set back as copy_found kept it.
inline void put_back_found(GoEngine& e, const FoundCopy& kept) {
  for (int i = 1; i <= kept.n; ++i) e.found_list[i] = kept.id[i];
  e.found_count = kept.n;
}

}  // namespace tavik
