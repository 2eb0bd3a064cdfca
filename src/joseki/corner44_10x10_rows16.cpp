// The rule of the 10x10 4-4 corner for sixteen stones. Every leaf as written; block 1 is
// the approach branch (B(3,6) = -k), 2 the key-colour branch (B(3,6) = k), 3 the tail.
// Written by a converter from the written rules, so a change here is a regenerated and reviewed diff.
#include <iterator>

#include "joseki/corner44_10x10.h"

namespace tavik {

namespace {

constexpr CornerLeaf kLeaves[] = {
    // Approach branch
    leaf(1).K(1, 7, 2, 6, 2, 8, 2, 9, 3, 3, 3, 5, 3, 7).X(2, 4, 2, 5, 3, 6, 3, 8, 3, 9, 4, 6, 4, 7).anyK(6, 4, 6, 3)
        .own().at(32.0f, 2, 7),
    leaf(1).K(1, 7, 2, 6, 2, 8, 2, 9, 3, 3, 3, 5).X(2, 4, 2, 5, 2, 7, 3, 6, 3, 8, 3, 9, 4, 6, 4, 7).anyK(6, 4, 6, 3)
        .own().at(30.0f, 3, 7),
    leaf(1).K(3, 3, 3, 5, 3, 7, 3, 8, 4, 5, 4, 6, 5, 7).X(2, 3, 2, 4, 2, 5, 2, 6, 3, 4, 3, 6, 4, 3, 4, 7)
        .at(23.0f, 5, 3),
    leaf(1).K(2, 5, 3, 2, 3, 3, 3, 4, 4, 1, 5, 4).X(2, 6, 3, 5, 3, 6, 4, 2, 4, 3, 5, 5, 6, 3, 6, 4)
        .anyX(6, 2, 5, 2, 7, 2).own().at(35.0f, 1, 4),
};

}  // namespace

const LeafRule kCorner10Rule16 = {16, kLeaves, static_cast<int>(std::size(kLeaves))};

}  // namespace tavik
