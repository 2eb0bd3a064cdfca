#include "joseki/standin_jung_map.h"

#include "book/book.h"

namespace tavik {

// Writes the joseki, fuseki and book values into the jung map; the stand-in writes the book's alone.
void make_jung_map(GoEngine& e, MoveMap jung) {
  MoveMap wide = {};
  opening_book_moves(e, wide);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) jung[x][y] = wide[x][y];
}

}  // namespace tavik
