#include "book/standin_opening_book.h"

namespace tavik {

namespace {

// The book trees for a board of `stones` stones; the stand-in knows none.
void standin_book_dispatch(GoEngine& e, int xs[], int ys[], const CornerBoard& board, int stones) {
  (void)xs;
  (void)ys;
  (void)board;
  (void)stones;
  e.pattern_count = 0;
}

}  // namespace

// Marks every book move of the position 10000 in map; the stand-in finds none.
void opening_book_moves(GoEngine& e, MoveMap map) {
  int xs[kPatternSlots] = {};
  int ys[kPatternSlots] = {};
  CornerBoard board = {};
  int stones = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] != 0) ++stones;
  for (int k = 0; k < 8; ++k) {
    build_corner_board(e, Orientations::Corner, k, board);
    orient_force(e, Orientations::Corner, k);
    standin_book_dispatch(e, xs, ys, board, stones);
    for (int i = 1; i <= e.pattern_count; ++i) {
      const BoardPoint p = corner_transform(k, xs[i], ys[i]);
      map[p.x][p.y] = 10000;
    }
  }
}

}  // namespace tavik
