// The book tree of 7 stones: the engine is to play its fourth stone. Its root
// chain keys the position by the opponent's first corner stone: on (4,4), where
// four sub-books follow one another, keyed by the engine's stone on (16,16),
// (16,17), (17,16) and (4,16); on (4,3); on (5,3) or (5,4), one table under both
// keys but for two entries; and on (3,3) with the engine on (16,16).
// Rows marked W are written out in the book (84 entries); rows marked A are
// authored inside its frame (2802 entries).
#include <iterator>

#include "book/book.h"

namespace tavik {

const BookRow kBookTree7Rows[] = {
#include "book/book_tree7_rows_44_first.inc"
#include "book/book_tree7_rows_44_second.inc"
#include "book/book_tree7_rows_43.inc"
#include "book/book_tree7_rows_54_53_33.inc"
};
const BookTree kBookTree7 = {kBookTree7Rows, static_cast<int>(std::size(kBookTree7Rows))};

// The book of seven stones.
void opening_book_7(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kBookTree7); }

}  // namespace tavik
