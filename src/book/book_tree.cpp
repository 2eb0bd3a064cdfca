#include "book/book_tree.h"

namespace tavik {

// Whether one of the test's cells holds the tested colour (for an absence test: none does).
bool book_term_holds(const BookTerm& t, const CornerBoard b, int own) {
  const int colour = t.colour * own;
  bool any = false;
  for (int k = 0; k < t.count && !any; ++k) any = b[t.x[k]][t.y[k]] == colour;
  return t.absent ? !any : any;
}

namespace {

// Whether every test of the row holds.
bool row_holds(const BookRow& r, const CornerBoard b, int own) {
  for (int k = 0; k < r.term_count; ++k)
    if (!book_term_holds(r.terms[k], b, own)) return false;
  return true;
}

// Appends the row's book moves; a full list takes no more.
void append_moves(GoEngine& e, int xs[], int ys[], const BookRow& r) {
  for (int k = 0; k < r.move_count; ++k) {
    const BookMove& m = r.moves[k];
    if (m.dropped || e.pattern_count >= kBookListSlots - 1) continue;
    ++e.pattern_count;
    xs[e.pattern_count] = m.x;
    ys[e.pattern_count] = m.y;
  }
}

}  // namespace

// Reads the tree: the first root alternative that holds, then its rows in order.
void run_book_tree(GoEngine& e, int xs[], int ys[], const CornerBoard b, const BookTree& tree) {
  const int own = e.cur_side;
  int i = 0;
  while (i < tree.count && !(tree.rows[i].kind == BookRowKind::Root && row_holds(tree.rows[i], b, own))) ++i;
  if (i == tree.count) return;
  ++i;
  bool chain_fired = false;
  for (; i < tree.count; ++i) {
    const BookRow& r = tree.rows[i];
    switch (r.kind) {
      case BookRowKind::Root:
        return;
      case BookRowKind::Skip:
        if (!row_holds(r, b, own)) i += r.skip;
        break;
      case BookRowKind::Stop:
        if (!row_holds(r, b, own)) return;
        break;
      case BookRowKind::Entry:
        if (r.else_ && chain_fired) break;
        chain_fired = row_holds(r, b, own);
        if (chain_fired) append_moves(e, xs, ys, r);
        break;
    }
  }
}

}  // namespace tavik
