// The rule of the 10x10 4-4 corner for the lone key stone: the approach or
// the knight's-move point (3,6), graded by the influence along the far side
// (a = k x force at (3,8), b = at (6,9)); the key colour's answers end the
// call, the other colour's answer is lowered by 0.2 when the near side (8,3)
// is the weaker one. Written by a converter from the written rule table, one
// leaf per row, so a change here is a regenerated and reviewed diff.
#include <iterator>

#include "joseki/corner44_10x10.h"

namespace tavik {

namespace {

constexpr CornerLeaf kLeaves[] = {
    // | k == c | a < -0.26 | 20.0 at (3,6) |
    leaf(0).own().F(3, 8, LeafCmp::Lt, -0.26).at(20.0f, 3, 6).end(),
    // | k == c | -0.26 <= a < -0.1 | 18.0 at (3,6) |
    leaf(0).own().F(3, 8, LeafCmp::Ge, -0.26).F(3, 8, LeafCmp::Lt, -0.1).at(18.0f, 3, 6).end(),
    // | k == c | -0.1 <= a < 0 | 16.3 at (3,6) |
    leaf(0).own().F(3, 8, LeafCmp::Ge, -0.1).F(3, 8, LeafCmp::Lt, 0).at(16.3f, 3, 6).end(),
    // | k == c | 0 <= a < 0.15 | 14.8 at (3,6) |
    leaf(0).own().F(3, 8, LeafCmp::Ge, 0).F(3, 8, LeafCmp::Lt, 0.15).at(14.8f, 3, 6).end(),
    // | k == c | 0.15 <= a < 0.3 | 14.95 at (3,10) |
    leaf(0).own().F(3, 8, LeafCmp::Ge, 0.15).F(3, 8, LeafCmp::Lt, 0.3).at(14.95f, 3, 10).end(),
    // | k == c | a >= 0.3 and b > 0.4 | 16.5 at (3,6) |
    leaf(0).own().F(3, 8, LeafCmp::Ge, 0.3).F(6, 9, LeafCmp::Gt, 0.4).at(16.5f, 3, 6).end(),
    // | k == c | a >= 0.3 and b <= 0.4 | 14.9 at (3,6) |
    leaf(0).own().F(3, 8, LeafCmp::Ge, 0.3).F(6, 9, LeafCmp::Le, 0.4).at(14.9f, 3, 6).end(),
    // | k != c | a < -0.25 | 22.5 at (3,6) |
    leaf(0).other().F(3, 8, LeafCmp::Lt, -0.25).at(22.5f, 3, 6),
    // | k != c | -0.25 <= a < -0.1 | 18.0 at (3,6) |
    leaf(0).other().F(3, 8, LeafCmp::Ge, -0.25).F(3, 8, LeafCmp::Lt, -0.1).at(18.0f, 3, 6),
    // | k != c | -0.1 <= a < 0 | 17.0 at (3,6) |
    leaf(0).other().F(3, 8, LeafCmp::Ge, -0.1).F(3, 8, LeafCmp::Lt, 0).at(17.0f, 3, 6),
    // | k != c | 0 <= a < 0.15 | 16.0 at (3,6) |
    leaf(0).other().F(3, 8, LeafCmp::Ge, 0).F(3, 8, LeafCmp::Lt, 0.15).at(16.0f, 3, 6),
    // | k != c | 0.15 <= a < 0.3 | 15.0 at (3,6) |
    leaf(0).other().F(3, 8, LeafCmp::Ge, 0.15).F(3, 8, LeafCmp::Lt, 0.3).at(15.0f, 3, 6),
    // | k != c | a >= 0.3 and b > 0.4 | 16.5 at (3,6) |
    leaf(0).other().F(3, 8, LeafCmp::Ge, 0.3).F(6, 9, LeafCmp::Gt, 0.4).at(16.5f, 3, 6),
    // | k != c | a >= 0.3 and b <= 0.4 | 14.9 at (3,6) |
    leaf(0).other().F(3, 8, LeafCmp::Ge, 0.3).F(6, 9, LeafCmp::Le, 0.4).at(14.9f, 3, 6),
    // after any k != c row: lowered by 0.2 when k x force(8,3) < k x force(3,8)
    leaf(0).other().FF(8, 3, LeafCmp::Lt, 3, 8).lower(),
};

}  // namespace

const LeafRule kCorner10Rule1 = {1, kLeaves, static_cast<int>(std::size(kLeaves))};

}  // namespace tavik
