// The book tree of 6 stones when the engine's first stone stands on the 4-3 point
// (and none on the 4-4 point): the engine moved first and chooses its fourth stone.
// Rows marked W are written out in the book; rows marked A are authored inside its frame.
#include <iterator>

#include "book/book.h"

namespace tavik {

// Supplies the answers for a board of six stones with an own stone on (4,3). A single root row
// gates the table: when that stone is missing, read_book_tree returns at once and nothing is
// appended. Past the root, the 54 entries are tested from top to bottom, with no else, skip or
// stop row to cut the reading short, and run_book_tree appends the moves of each one that holds.
// An entry carries six tests on separate points, three own and three opponent, so on a board of
// six stones a match accounts for every stone.
const BookRow kBookTree6At43Rows[] = {
    W("root own (4,3)"),
    W("own (4,3); opponent (16,16); own (3,16); opponent (16,4); own (5,17); opponent one of (3,5) (4,5) -> (3,7) (4,8)"),
    W("own (4,3); opponent (16,16); own (3,16); opponent (16,4); own (5,17); opponent one of (3,9) (3,10) (3,11) (4,9) (4,10) (4,11) -> (3,5)"),
    W("own (4,3); opponent (16,16); own (3,16); opponent (17,3); own (5,17); opponent one of (16,9) (16,10) (16,11) (17,9) (17,10) (17,11) -> (3,5)"),
    W("own (4,3); opponent (16,16); own (4,16); opponent one of (16,5) (17,5); own (3,5); opponent one of (9,3) (9,4) (10,3) (10,4) (11,3) (11,4) -> (16,3)"),
    W("own (4,3); opponent (16,17); own (4,16); opponent (17,4); own (15,4); opponent one of (16,15) (17,15) -> (17,3) (3,5)"),
    W("own (4,3); opponent (16,17); own (4,16); opponent one of (15,3) (15,4); own (17,4); opponent one of (16,15) (17,15) -> (17,4)"),
    W("own (4,3); opponent (17,17); own (16,4); opponent (4,16); own (3,5); opponent one of (11,3) (11,4) -> (9,3)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (16,4); own (17,16); opponent (4,5) -> (3,5)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (16,4); own (17,16); opponent (3,5) -> (4,8)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (16,4); own (17,16); opponent (3,14) -> (3,12)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (16,4); own (17,16); opponent (6,17) -> (4,14)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (16,3); own (17,16); opponent (4,5) -> (3,5)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (16,3); own (17,16); opponent (3,5) -> (4,8)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (16,3); own (17,16); opponent (3,14) -> (3,12)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (16,3); own (17,16); opponent (6,17) -> (4,14)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (16,3); own (17,16); opponent one of (16,5) (17,5) -> (15,17)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (17,4); own (15,4); opponent (4,5) -> (3,5)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (17,4); own (15,4); opponent (3,5) -> (4,8)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (17,4); own (15,4); opponent (3,14) -> (3,12)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (17,4); own (15,4); opponent (6,17) -> (4,14)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (17,4); own (15,4); opponent (17,16) -> (17,3) (3,5)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (17,3); own (17,16); opponent (4,5) -> (3,5)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (17,3); own (17,16); opponent (3,5) -> (4,8)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (17,3); own (17,16); opponent (3,14) -> (3,12)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (17,3); own (17,16); opponent (6,17) -> (4,14)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent one of (16,5) (17,5); own (17,16); opponent (4,5) -> (3,5)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent one of (16,5) (17,5); own (17,16); opponent (3,5) -> (4,8)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent one of (16,5) (17,5); own (17,16); opponent (3,14) -> (3,12)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent one of (16,5) (17,5); own (17,16); opponent (6,17) -> (4,14)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent one of (16,5) (17,5); own (17,16); opponent (16,3) -> (15,17)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (15,4); own (17,4); opponent (4,5) -> (3,5)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (15,4); own (17,4); opponent (3,5) -> (4,8)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (15,4); own (17,4); opponent (3,14) -> (3,12)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (15,4); own (17,4); opponent (6,17) -> (4,14)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (15,4); own (17,4); opponent (17,16) -> (15,3)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (15,3); own (17,4); opponent (4,5) -> (3,5)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (15,3); own (17,4); opponent (3,5) -> (4,8)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (15,3); own (17,4); opponent (3,14) -> (3,12)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (15,3); own (17,4); opponent (6,17) -> (4,14)"),
    W("own (4,3); opponent (15,16); own (4,16); opponent (15,3); own (17,4); opponent (17,16) -> (12,4)"),
    W("own (4,3); opponent (15,17); own (4,16); opponent (16,3); own (17,16); opponent one of (16,5) (17,5) -> (12,16)"),
    W("own (4,3); opponent (16,15); own (4,16); opponent (17,4); own (15,4); opponent (16,17) -> (3,5) (17,3)"),
    W("own (4,3); opponent (17,15); own (4,16); opponent (17,4); own (15,4); opponent (16,17) -> (3,5) (17,3)"),
    W("own (4,3); opponent (4,16); own (16,16); opponent (16,4); own (3,5); opponent (14,17) -> (17,14)"),
    W("own (4,3); opponent (4,16); own (17,4); opponent (16,16); own (3,5); opponent one of (9,3) (9,4) (10,3) (10,4) (11,3) (11,4) -> (15,3)"),
    W("own (4,3); opponent (4,16); own (17,4); opponent (17,17); own (3,5); opponent one of (16,14) (17,14) -> (10,17)"),
    W("own (4,3); opponent (3,16); own (16,4); opponent one of (15,16) (15,17); own (3,5); opponent one of (10,3) (10,4) -> (17,16) (8,3)"),
    W("own (4,3); opponent (3,17); own (16,4); opponent (16,16); own (3,5); opponent one of (3,14) (4,14) -> (10,17) (10,4)"),
    W("own (4,3); opponent (4,15); own (16,4); opponent (16,16); own (4,17); opponent (3,5) -> (3,15)"),
    W("own (4,3); opponent (3,15); own (16,4); opponent (16,16); own (4,17); opponent (3,5) -> (6,16)"),
    W("own (4,3); opponent (17,4); own (4,16); opponent (16,17); own (15,4); opponent one of (16,15) (17,15) -> (3,5)"),
    W("own (4,3); opponent (17,4); own (4,16); opponent one of (16,15) (17,15); own (15,4); opponent (16,17) -> (3,5)"),
    W("own (4,3); opponent (16,4); own (3,16); opponent one of (16,15) (17,15); own (5,17); opponent (3,5) -> (4,8) (5,17)"),
    W("own (4,3); opponent one of (16,5) (17,5); own (16,16); opponent one of (5,16) (5,17); own (3,16); opponent (16,3) -> (3,5)"),
};
// Rows that reach one position by different orders of play all fire, and run_book_tree does not
// merge their moves. With own (4,3), (4,16), (15,4) and opponent (16,17), (17,4), (16,15), four
// rows hold and fill six slots: (3,5) four times and (17,3) twice. Such repeats use up room in a
// list that stops at 79 entries. Points are compared with the CornerBoard exactly as written, so a
// mirrored position matches only if the caller passes the board already turned.
const BookTree kBookTree6At43 = {kBookTree6At43Rows, static_cast<int>(std::size(kBookTree6At43Rows))};

}  // namespace tavik
