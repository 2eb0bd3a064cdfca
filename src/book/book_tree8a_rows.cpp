// The first book tree of 8 stones: the engine's first stone on the 4-4 point
// (4,4), the engine to play its fifth stone. Its gate is that stone; below it
// nine sub-books keyed by the opponent's stone on (16,16), (16,17), (17,17),
// (15,16), (15,17), (4,15), (3,15), (4,16) and (4,17), read one after the other
// (a board with stones on two keys is read in both). Each entry names all eight
// stones, own and opponent's in turn: the gate, the key, the engine's second
// corner stone, the opponent's stone in another corner, the engine's third stone,
// a stone of the opponent with the engine's answer, and the opponent's last stone.
// The (3,15) sub-book repeats the (4,15) sub-book but where the engine answers
// on (3,15) itself and in a few answers of the upper-left corner.
// Rows marked W are written out in the book (210 entries, 222 moves); rows marked A
// are authored inside its frame (2022 entries, 2127 moves).
#include <iterator>

#include "book/book.h"

namespace tavik {

const BookRow kBookTree8aRows[] = {
#include "book/book_tree8a_rows_1.inc"
#include "book/book_tree8a_rows_2.inc"
};
const BookTree kBookTree8a = {kBookTree8aRows, static_cast<int>(std::size(kBookTree8aRows))};

// The first half of the book of eight stones: the engine's first stone on (4,4).
void opening_book_8a(GoEngine& e, int xs[], int ys[], const CornerBoard b) { run_book_tree(e, xs, ys, b, kBookTree8a); }

}  // namespace tavik
