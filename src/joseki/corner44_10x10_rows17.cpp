// The rule of the 10x10 4-4 corner for seventeen stones. Every leaf as written; block 1 is
// the approach branch (B(3,6) = -k), 2 the key-colour branch (B(3,6) = k), 3 the tail.
// Written by a converter from the written rules, so a change here is a regenerated and reviewed diff.
#include <iterator>

#include "joseki/corner44_10x10.h"

namespace tavik {

namespace {

constexpr CornerLeaf kLeaves[] = {
    // Approach branch
    leaf(1).K(2, 2, 2, 4, 3, 2, 3, 3, 4, 2, 5, 2, 6, 3, 7, 4).X(2, 3, 3, 4, 3, 5, 3, 6, 4, 3, 5, 3, 5, 4, 6, 4)
        .other().at(23.0f, 7, 5),
    leaf(1).K(2, 2, 2, 4, 3, 2, 3, 3, 4, 2, 5, 2, 6, 3, 7, 4).X(2, 3, 3, 4, 3, 5, 3, 6, 4, 3, 5, 3, 5, 4, 6, 4)
        .own().at(23.0f, 6, 5),
    leaf(1).K(2, 5, 3, 4, 4, 2, 4, 6, 5, 3, 5, 6, 6, 4).X(3, 5, 3, 6, 3, 8, 4, 7, 5, 2, 6, 2, 6, 3, 7, 4, 7, 6)
        .own().at(18.0f, 6, 7),
    leaf(1).K(2, 5, 3, 4, 4, 2, 4, 6, 5, 3, 5, 6, 6, 4).X(3, 5, 3, 6, 3, 8, 4, 7, 5, 2, 6, 2, 6, 3, 7, 4, 7, 6)
        .other().at(18.0f, 5, 7),
    leaf(1).K(2, 3, 2, 4, 2, 5, 2, 6, 3, 2, 3, 3, 3, 7).X(2, 2, 3, 1, 3, 4, 3, 5, 3, 6, 4, 2, 4, 3, 5, 5, 6, 3)
        .other().at(17.0f, 5, 6),
    leaf(1).K(2, 3, 2, 4, 2, 5, 2, 6, 3, 2, 3, 3, 3, 7).X(2, 2, 3, 1, 3, 4, 3, 5, 3, 6, 4, 2, 4, 3, 5, 5, 6, 3)
        .own().at(17.0f, 4, 7),
    leaf(1).K(1, 5, 2, 5, 3, 4, 3, 5, 5, 4, 6, 3, 6, 6, 7, 3).X(2, 3, 2, 4, 2, 6, 3, 3, 3, 6, 4, 3, 5, 3, 5, 6)
        .other().at(22.5f, 5, 7),
    leaf(1).K(1, 5, 2, 5, 3, 4, 3, 5, 5, 4, 6, 3, 6, 6, 7, 3).X(2, 3, 2, 4, 2, 6, 3, 3, 3, 6, 4, 3, 5, 3, 5, 6)
        .own().at(22.5f, 6, 7),
};

}  // namespace

const LeafRule kCorner10Rule17 = {17, kLeaves, static_cast<int>(std::size(kLeaves))};

}  // namespace tavik
