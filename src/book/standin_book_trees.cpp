// Stand-in for the first book tree of 8 stones. What it does not do yet:
// hold any entry; its table is empty, so it appends nothing.
#include "book/book.h"

namespace tavik {

const BookTree kBookTree8a = {nullptr, 0};

// The first half of the book of eight stones (no entries yet).
void opening_book_8a(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kBookTree8a); }

}  // namespace tavik
