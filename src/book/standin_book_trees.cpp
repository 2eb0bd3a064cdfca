// Stand-in for the second book tree of 8 stones. What it does not do yet:
// hold any entry; its table is empty, so it appends nothing.
#include "book/book.h"

namespace tavik {

const BookTree kBookTree8b = {nullptr, 0};

// The second half of the book of eight stones, after the first on the same list (no entries yet).
void opening_book_8b(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kBookTree8b); }

}  // namespace tavik
