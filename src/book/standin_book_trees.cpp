// Stand-ins for the book trees of 8 stones. What they do not do yet:
// hold any entry; their tables are empty, so they append nothing.
#include "book/book.h"

namespace tavik {

const BookTree kBookTree8a = {nullptr, 0};
const BookTree kBookTree8b = {nullptr, 0};

// The first half of the book of eight stones (no entries yet).
void opening_book_8a(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kBookTree8a); }
// The second half of the book of eight stones, after the first on the same list (no entries yet).
void opening_book_8b(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kBookTree8b); }

}  // namespace tavik
