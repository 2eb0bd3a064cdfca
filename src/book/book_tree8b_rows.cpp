// The second book of eight stones, read after the first on the same list. Its
// root chain: the engine's stone on (4,4), where the opponent's (3,16), (3,17),
// (5,16) or (5,17) keys the lines; else the engine's stone on (4,3), where the
// opponent's stone in another corner keys sixteen sub-books, one after another,
// then an early stop unless the opponent holds (15,3) or (15,4), then the lines
// of the engine's (4,16) and (16,16) with a second early stop in the last.
// Every entry names its eight stones level by level: the root stone, then the
// opponent's and the engine's stones in turn.
// Rows marked W are written out in the book (67 rows, 71 moves); rows marked A
// are authored inside its frame (2085 rows, 2092 moves).
#include <iterator>

#include "book/book.h"

namespace tavik {

const BookRow kBookTree8bRows[] = {
#include "book/book_tree8b_rows_44.inc"
#include "book/book_tree8b_rows_43_first.inc"
#include "book/book_tree8b_rows_43_second.inc"
};
const BookTree kBookTree8b = {kBookTree8bRows, static_cast<int>(std::size(kBookTree8bRows))};

// The second half of the book of eight stones, read after the first on the same list.
void opening_book_8b(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kBookTree8b); }

}  // namespace tavik
