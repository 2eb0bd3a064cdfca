// The book tree of 5 stones: the engine's third move as the second player. Rows
// marked W are written out in the book; rows marked A are authored inside its frame.
#include <iterator>

#include "book/book.h"

namespace tavik {

// Holds candidate replies for a board of five stones, grouped under five root rows by the
// opponent's corner stone. W parses each string during compilation, and read_book_tree scans the
// result: the first root that holds opens its block and the next root ends it, so a board with
// opponent stones on both (4,4) and (3,3) is read in the (4,4) block alone. Inside a block the
// entries are independent, with no else, skip or stop rows, and several may fire on one board.
const BookRow kBookTree5Rows[] = {
    W("root opponent (4,4)"),
    W("opponent (4,4); own (16,16); opponent (16,4); own (4,16); opponent (3,14) -> (6,17) (6,16)"),
    W("opponent (4,4); own (16,16); opponent (16,4); own (4,16); opponent one of (3,8) (3,9) (3,10) (3,11) (3,12) (4,8) (4,9) (4,10) (4,11) (4,12) -> (17,6)"),
    W("opponent (4,4); own (16,16); opponent (16,4); own (3,16); opponent (10,4) -> (3,6) (17,6)"),
    W("opponent (4,4); own (16,16); opponent (16,3); own (3,16); opponent (5,17) -> (7,17) (8,16)"),
    W("opponent (4,4); own (4,16); opponent (16,16); own (16,5); opponent (16,3) -> (17,3) (14,4) (15,3)"),
    W("opponent (4,4); own (4,16); opponent (16,17); own (16,4); opponent (17,11) -> (7,11)"),
    W("opponent (4,4); own (3,16); opponent (17,17); own (16,4); opponent one of (9,16) (9,17) (10,16) (10,17) (11,16) (11,17) (16,9) (16,10) (16,11) (17,9) (17,10) (17,11) -> (5,17)"),
    W("opponent (4,4); own (3,16); opponent (16,3); own (16,16); opponent (5,17) -> (7,17) (8,16)"),
    W("opponent (4,4); own (4,17); opponent one of (16,3) (17,3); own (16,16); opponent (16,5) -> (10,3)"),
    W("opponent (4,4); own (4,17); opponent one of (16,15) (17,15); own (16,4); opponent one of (16,17) (17,17) -> (3,15)"),
    W("root opponent (4,3)"),
    W("opponent (4,3); own (16,16); opponent (17,4); own (3,16); opponent (5,17) -> (8,16) (7,17) (4,5)"),
    W("opponent (4,3); own (16,17); opponent (16,4); own (4,16); opponent (3,14) -> (6,16)"),
    W("root opponent (5,3)"),
    W("opponent (5,3); own (16,16); opponent (4,16); own (16,4); opponent (3,4) -> (3,10)"),
    W("root opponent (5,4)"),
    W("opponent (5,4); own (16,16); opponent (16,4); own (4,16); opponent (3,4) -> (3,10)"),
    W("root opponent (3,3)"),
    W("opponent (3,3); own (4,16); opponent (16,16); own (16,3); opponent one of (14,3) (14,4) -> (16,3)"),
    W("opponent (3,3); own (4,16); opponent (16,16); own (17,4); opponent one of (14,3) (14,4) -> (16,3)"),
    W("opponent (3,3); own (4,16); opponent (16,17); own (16,4); opponent (17,11) -> (17,7)"),
    W("opponent (3,3); own (3,16); opponent (17,17); own (16,4); opponent one of (3,6) (4,6) (6,4) (7,4) (14,16) (14,17) (16,14) (17,14) -> (5,17)"),
    W("opponent (3,3); own (3,16); opponent one of (16,15) (17,15); own (17,4); opponent (15,3) -> (16,6) (16,17) (12,8)"),
};
// The count takes in root rows too: 24 rows here, 5 roots and 19 entries. Tests look at stones and
// not at turns, so opponent (4,4), (16,3), (5,17) with own (16,16), (3,16) fits two rows, and
// (7,17) and (8,16) are each appended twice.
const BookTree kBookTree5 = {kBookTree5Rows, static_cast<int>(std::size(kBookTree5Rows))};

}  // namespace tavik
