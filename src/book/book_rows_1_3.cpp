// The book trees of 1, 2 and 3 stones, entry by entry in reading order. Each
// root row opens one alternative of the tree's root chain.
#include <iterator>

#include "book/book.h"

namespace tavik {

// The book of 1 stone.
const BookRow kBookTree1Rows[] = {
    W("root opponent (4,4)"),
    W("opponent (4,4) -> (16,16) (17,16) (4,16)"),
    W("root opponent (4,3)"),
    W("opponent (4,3) -> (16,16) (4,16)"),
    W("root opponent one of (3,3) (5,3) (5,4)"),
    W("opponent one of (3,3) (5,3) (5,4) -> (16,16)"),
};
// The row array is a namespace-scope const and so private to this file; other code reaches it
// through this pointer and count. The tree itself is const too, and gets external linkage only
// because book.h, included above, declares it extern; without that include the users of kBookTree1
// would not link. Rows name one corner only, since the caller tries 8 symmetries: a lone stone on
// (16,4) shows up at local (4,4) under symmetry 3, and the listed move (16,16) then lands on board
// point (4,16).
const BookTree kBookTree1 = {kBookTree1Rows, static_cast<int>(std::size(kBookTree1Rows))};

// The book of 2 stones.
const BookRow kBookTree2Rows[] = {
    W("root own (4,4)"),
    W("own (4,4); opponent one of (16,16) (16,17) (17,17) -> (17,4) (16,4) (16,3)"),
    W("own (4,4); opponent one of (15,17) (15,16) -> (16,4) (16,3)"),
    W("own (4,4); opponent (4,16) -> (17,4) (16,4) (16,16)"),
    W("own (4,4); opponent one of (4,15) (3,15) -> (16,16) (17,4) (16,4)"),
    W("own (4,4); opponent one of (5,17) (5,16) -> (16,4) (17,4)"),
    W("own (4,4); opponent one of (4,17) (3,17) -> (16,4) (17,4) (16,16)"),
    W("own (4,4); opponent (3,16) -> (16,4) (17,4) (17,16)"),
    W("root own (4,3)"),
    W("own (4,3); opponent (16,16) -> (4,16) (3,16)"),
    W("own (4,3); opponent (16,17) -> (16,4) (3,16) (4,16)"),
    W("own (4,3); opponent (17,16) -> (4,16) (3,16)"),
    W("own (4,3); opponent (17,17) -> (16,4) (4,16)"),
    W("own (4,3); opponent one of (15,17) (15,16) -> (4,16)"),
    W("own (4,3); opponent one of (16,15) (17,15) -> (4,16)"),
    W("own (4,3); opponent (4,16) -> (17,4) (16,4) (16,16)"),
    W("own (4,3); opponent (4,17) -> (17,4) (16,4) (16,16)"),
    W("own (4,3); opponent (3,16) -> (17,16) (16,16) (16,4)"),
    W("own (4,3); opponent (3,17) -> (16,4) (16,16)"),
    W("own (4,3); opponent one of (4,15) (3,15) -> (16,4) (16,16)"),
    W("own (4,3); opponent one of (5,17) (5,16) -> (16,4) (16,16)"),
    W("own (4,3); opponent (17,4) -> (3,16) (16,16) (4,16)"),
    W("own (4,3); opponent (16,3) -> (4,16) (16,16) (16,17)"),
    W("own (4,3); opponent (16,4) -> (4,16) (16,16) (3,16)"),
    W("own (4,3); opponent (17,3) -> (16,16) (4,16)"),
    W("own (4,3); opponent one of (15,4) (15,3) -> (16,16) (4,16)"),
    W("own (4,3); opponent one of (17,5) (16,5) -> (16,16) (4,16)"),
};
// The count comes from the array itself, so a row can be added or removed without touching this
// line. A stone on (4,4) stays put when x and y are swapped, so its rows need only one of two
// mirrored replies: an opponent on (17,16) is seen at local (16,17) under symmetry 2, and the move
// (17,4) is marked at (4,17). A stone on (4,3) moves to (3,4) in that swap, which is why (16,17)
// and (17,16) have separate rows under it.
const BookTree kBookTree2 = {kBookTree2Rows, static_cast<int>(std::size(kBookTree2Rows))};

// The book of 3 stones.
const BookRow kBookTree3Rows[] = {
    W("root opponent (4,4)"),
    W("opponent (4,4); own (16,16); opponent one of (16,3) (16,4) (16,5) (15,3) (15,4) (17,3) (17,4) (17,5) -> (4,16) (3,16)"),
    W("opponent (4,4); own (17,16); opponent one of (3,16) (4,16) (3,17) (4,17) (3,15) (4,15) (5,16) (5,17) -> (16,4)"),
    W("opponent (4,4); own (17,16); opponent one of (16,3) (16,4) (16,5) (15,3) (15,4) (17,3) (17,4) (17,5) -> (4,16)"),
    W("opponent (4,4); own (4,16); opponent (16,16) -> (16,4) (16,3) (17,4)"),
    W("opponent (4,4); own (4,16); opponent (16,17) -> (17,4) (16,4)"),
    W("opponent (4,4); own (4,16); opponent one of (15,16) (15,17) (16,15) (17,16) (17,15) (17,17) -> (16,3) (16,4)"),
    W("opponent (4,4); own (4,16); opponent one of (16,4) (16,3) (17,3) -> (17,16) (16,16)"),
    W("opponent (4,4); own (4,16); opponent (17,4) -> (16,17) (16,16)"),
    W("opponent (4,4); own (4,16); opponent one of (15,3) (15,4) (16,5) (17,5) -> (16,16)"),
    W("root opponent (3,3)"),
    W("opponent (3,3); own (16,16); opponent (16,4) -> (3,16) (4,16)"),
    W("opponent (3,3); own (16,16); opponent one of (16,3) (16,5) (15,3) (15,4) (17,3) (17,4) (17,5) -> (3,16) (4,16)"),
    W("root opponent (4,3)"),
    W("opponent (4,3); own (16,16); opponent (4,17) -> (16,4) (17,4)"),
    W("opponent (4,3); own (16,16); opponent (3,16) -> (16,3) (16,4)"),
    W("opponent (4,3); own (16,16); opponent (4,16) -> (17,4) (16,4)"),
    W("opponent (4,3); own (16,16); opponent (3,17) -> (16,4)"),
    W("opponent (4,3); own (16,16); opponent one of (3,15) (4,15) -> (17,4) (16,4)"),
    W("opponent (4,3); own (16,16); opponent one of (5,16) (5,17) -> (16,4)"),
    W("opponent (4,3); own (16,16); opponent (16,4) -> (3,16) (4,16)"),
    W("opponent (4,3); own (16,16); opponent one of (16,3) (16,5) (15,3) (15,4) (17,4) (17,5) -> (4,16) (3,16)"),
    W("opponent (4,3); own (16,16); opponent (17,3) -> (4,16)"),
    W("opponent (4,3); own (4,16); opponent one of (16,15) (16,17) (16,16) (17,15) -> (17,4) (16,4)"),
    W("opponent (4,3); own (4,16); opponent one of (15,16) (15,17) (17,16) (17,17) -> (16,4) (16,3)"),
    W("opponent (4,3); own (4,16); opponent one of (17,3) (17,4) -> (16,16) (17,16)"),
    W("opponent (4,3); own (4,16); opponent one of (15,3) (15,4) -> (16,16)"),
    W("opponent (4,3); own (4,16); opponent one of (16,5) (17,5) -> (16,16)"),
    W("opponent (4,3); own (4,16); opponent one of (16,3) (16,4) -> (16,16)"),
    W("root opponent (5,3)"),
    W("opponent (5,3); own (16,16); opponent one of (16,5) (15,3) (15,4) (17,3) (17,5) (16,4) (16,3) (17,4) -> (4,16)"),
    W("opponent (5,3); own (16,16); opponent one of (3,15) (4,15) (3,16) (4,16) (5,16) (3,17) (4,17) (5,17) -> (16,4)"),
    W("root opponent (5,4)"),
    W("opponent (5,4); own (16,16); opponent one of (16,5) (15,3) (15,4) (17,3) (17,5) (16,4) (16,3) (17,4) -> (4,16)"),
    W("opponent (5,4); own (16,16); opponent one of (3,15) (4,15) (3,16) (4,16) (5,15) (3,17) (4,17) (5,17) -> (16,4)"),
};
// Whether a row needs a mirrored partner depends on the first two stones. With (4,4) and (16,16)
// both on the diagonal, the replies around (16,4) are enough, because symmetry 2 turns those
// around (4,16) into them. With own (17,16) the swap no longer maps the position onto itself, so
// both sides are listed: replies near (4,16) lead to (16,4), and replies near (16,4) lead to
// (4,16). When adding a row, check this first, or positions on the other side of the diagonal find
// no move.
const BookTree kBookTree3 = {kBookTree3Rows, static_cast<int>(std::size(kBookTree3Rows))};
}  // namespace tavik
