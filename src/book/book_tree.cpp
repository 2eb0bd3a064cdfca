#include "book/book_tree.h"

namespace tavik {

// Whether one of the test's cells holds the tested colour (for an absence test: none does).
bool book_term_holds(const BookTerm& t, const CornerBoard b, int own) {
  const int colour = t.colour * own;
  bool any = false;
  for (int k = 0; k < t.count && !any; ++k) any = b[t.x[k]][t.y[k]] == colour;
  return t.absent ? !any : any;
}

// Appends the book moves of every entry the position meets; a full list takes no more.
void run_book_tree(GoEngine& e, int xs[], int ys[], const CornerBoard b, const BookTree& tree) {
  read_book_tree(tree, b, e.cur_side, [&](const BookRow& r) {
    for (int k = 0; k < r.move_count; ++k) {
      const BookMove& m = r.moves[k];
      if (m.dropped || e.pattern_count >= kBookListSlots - 1) continue;
      ++e.pattern_count;
      xs[e.pattern_count] = m.x;
      ys[e.pattern_count] = m.y;
    }
  });
}

}  // namespace tavik
