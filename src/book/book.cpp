#include "book/book.h"

namespace tavik {

// The board point of local point (a,b) under symmetry k.
void book_symmetry(int k, int a, int b, int& x, int& y) {
  switch (k) {
    case 1: x = a, y = b; break;
    case 2: x = b, y = a; break;
    case 3: x = 20 - a, y = b; break;
    case 4: x = 20 - b, y = a; break;
    case 5: x = a, y = 20 - b; break;
    case 6: x = b, y = 20 - a; break;
    case 7: x = 20 - a, y = 20 - b; break;
    default: x = 20 - b, y = 20 - a; break;
  }
}

// The board under symmetry k.
void book_board(const GoEngine& e, int k, CornerBoard b) {
  for (int a = 1; a <= 19; ++a)
    for (int c = 1; c <= 19; ++c) {
      int x = 0;
      int y = 0;
      book_symmetry(k, a, c, x, y);
      b[a][c] = e.pan[x][y];
    }
}

namespace {

// Whether (x,y) is a point of the board.
bool on_board(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

}  // namespace

// Marks 10000 at every book move of the position, found under any of the 8 symmetries.
void opening_book_moves(GoEngine& e, MoveMap map) {
  int n = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) n += e.pan[x][y] != 0;
  int found_x[kBookCollectedSlots] = {};
  int found_y[kBookCollectedSlots] = {};
  int found = 0;
  for (int k = 1; k <= 8; ++k) {
    CornerBoard b = {};
    book_board(e, k, b);
    for (int a = 1; a <= 19; ++a)
      for (int c = 1; c <= 19; ++c) {
        int x = 0;
        int y = 0;
        book_symmetry(k, a, c, x, y);
        e.oriented_force[a][c] = e.force_map[x][y];
      }
    int xs[kBookListSlots] = {};
    int ys[kBookListSlots] = {};
    opening_book_dispatch(e, xs, ys, b, n);
    for (int i = 1; i <= e.pattern_count && i < kBookListSlots; ++i) {
      // A move off the board under any symmetry is no book move.
      if (!on_board(xs[i], ys[i]) || found >= kBookCollectedSlots - 1) continue;
      ++found;
      book_symmetry(k, xs[i], ys[i], found_x[found], found_y[found]);
    }
  }
  for (int c = 1; c <= found; ++c) map[found_x[c]][found_y[c]] = kBookMoveValue;
}

// Reads the tree of n stones; other counts read none.
void opening_book_dispatch(GoEngine& e, int xs[], int ys[], const CornerBoard b, int n) {
  e.pattern_count = 0;
  switch (n) {
    case 1: opening_book_1(e, xs, ys, b); break;
    case 2: opening_book_2(e, xs, ys, b); break;
    case 3: opening_book_3(e, xs, ys, b); break;
    case 4: opening_book_4(e, xs, ys, b); break;
    case 5: opening_book_5(e, xs, ys, b); break;
    case 6: opening_book_6(e, xs, ys, b); break;
    case 7: opening_book_7(e, xs, ys, b); break;
    case 8:
      opening_book_8a(e, xs, ys, b);
      opening_book_8b(e, xs, ys, b);
      break;
    default: break;
  }
}

// The book of one stone: the engine answers the opponent's first corner stone.
void opening_book_1(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kBookTree1); }
// The book of two stones: the engine's second move after its own 4-4 or 4-3 stone.
void opening_book_2(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kBookTree2); }
// The book of three stones: the engine's second move as the second player.
void opening_book_3(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kBookTree3); }
// The book of four stones: the engine's third move as the first player.
void opening_book_4(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kBookTree4); }
// The book of five stones: the engine's third move as the second player.
void opening_book_5(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kBookTree5); }
// The book of six stones: the engine's fourth move as the first player, read in the
// arm of its first stone on the 4-4 point, or else in the arm of the 4-3 point.
void opening_book_6(GoEngine& e, int xs[], int ys[], const CornerBoard b) {
  run_book_tree(e, xs, ys, b, b[4][4] == e.cur_side ? kBookTree6At44 : kBookTree6At43);
}

}  // namespace tavik
