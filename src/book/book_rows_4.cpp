// The book tree of 4 stones: the engine's third move as the first player. Rows
// marked W are written out in the book; rows marked A are authored inside its frame.
#include <iterator>

#include "book/book.h"

namespace tavik {

// Coordinates are local to the symmetry being tried, so one row serves all its mirrored positions.
// Take own stones on (4,4) and (4,16) with opponents on (16,16) and (3,6): under symmetry 2 they
// read as own (4,4) and (16,4), opponents (16,16) and (6,3), whose row gives (8,3), marked on the
// board at (3,8).
const BookRow kBookTree4Rows[] = {
    W("root own (4,4)"),
    W("own (4,4); opponent (16,16); own (17,4); opponent (4,16) -> (17,14) (15,3)"),
    W("own (4,4); opponent (16,16); own (17,4); opponent (3,6) -> (6,3)"),
    W("own (4,4); opponent (16,16); own (17,4); opponent (6,3) -> (3,6)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (6,3) -> (8,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (17,6) -> (14,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (14,3) -> (12,3)"),
    W("own (4,4); opponent (16,17); own (16,3); opponent one of (16,5) (17,5) -> (4,16)"),
    W("own (4,4); opponent one of (4,15) (3,15); own (16,16); opponent (17,4) -> (15,4) (4,17)"),
    W("own (4,4); opponent one of (4,15) (3,15); own (16,16); opponent (17,14) -> (14,17)"),
    W("own (4,4); opponent one of (4,15) (3,15); own (16,16); opponent (14,17) -> (17,14)"),
    W("own (4,4); opponent (4,17); own (16,4); opponent (16,17) -> (4,15) (16,15)"),
    W("root own (4,3)"),
    W("own (4,3); opponent (16,16); own (3,16); opponent one of (16,3) (16,4) (17,4) -> (5,17)"),
    W("own (4,3); opponent (16,16); own (3,16); opponent one of (3,5) (4,5) (5,16) (5,17) -> (16,4)"),
    W("own (4,3); opponent (16,16); own (4,16); opponent (16,3) -> (3,5) (16,5)"),
    W("own (4,3); opponent (4,16); own (16,16); opponent (16,4) -> (3,5)"),
    W("own (4,3); opponent (4,16); own (16,16); opponent (17,3) -> (3,14) (3,5)"),
    W("own (4,3); opponent (4,16); own (16,4); opponent one of (3,5) (4,5) -> dropped (?,64)"),
    W("own (4,3); opponent (4,17); own (16,4); opponent one of (3,5) (4,5) -> (16,4)"),
    W("own (4,3); opponent (3,16); own (16,16); opponent (17,4) -> (5,16) (15,4) (3,5)"),
    W("own (4,3); opponent (17,4); own (16,16); opponent (3,16) -> (5,16) (3,5)"),
    W("own (4,3); opponent (16,4); own (3,16); opponent one of (3,5) (4,5) (5,16) (5,17) -> (16,4)"),
};
// The dispatch picks this tree when exactly four stones stand on the board, both colours counted
// together. It clears pattern_count before each read, and the tree is read once per symmetry, so
// the same move may be found twice; that is harmless, as each find writes the same value into the
// map.
const BookTree kBookTree4 = {kBookTree4Rows, static_cast<int>(std::size(kBookTree4Rows))};

}  // namespace tavik
