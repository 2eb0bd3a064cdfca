// The blocks of the third-line boundary and gap rule, in the order they are tried.
#include "endgame/side_rule_10.h"

namespace tavik {

// own ends: the first end own and the second enemy (1-5), or both of one colour (6-13).
const GapBlock kGapBlocks[13] = {
    // block, pair, first end, second end, stretch, cap, constant
    {1, GapPair::kOwnEnemy, {2, 3}, {8, 3}, {{3, 3}, {5, 3}, {7, 3}}, 3, 1.25, 20},
    {2, GapPair::kOwnEnemy, {2, 3}, {7, 3}, {{3, 3}, {5, 3}, {6, 3}}, 3, 1.2, 18},
    {3, GapPair::kOwnEnemy, {3, 3}, {7, 3}, {{4, 3}, {5, 3}, {6, 3}}, 3, 1.15, 16},
    {4, GapPair::kOwnEnemy, {3, 3}, {6, 3}, {{4, 3}, {5, 3}}, 2, 1.0, 14},
    {5, GapPair::kOwnEnemy, {4, 3}, {6, 3}, {{5, 3}}, 1, 0, 12},
    {6, GapPair::kOwn, {2, 3}, {8, 3}, {{3, 3}, {5, 3}, {7, 3}}, 3, 1.25, 25},
    {7, GapPair::kOwn, {2, 3}, {7, 3}, {{3, 3}, {5, 3}, {6, 3}}, 3, 1.2, 22},
    {8, GapPair::kOwn, {3, 3}, {7, 3}, {{4, 3}, {5, 3}, {6, 3}}, 3, 1.15, 18},
    {9, GapPair::kOwn, {3, 3}, {6, 3}, {{4, 3}, {5, 3}}, 2, 0, 15},
    {10, GapPair::kEnemy, {2, 3}, {8, 3}, {{3, 3}, {5, 3}, {7, 3}}, 3, 1.25, 25},
    {11, GapPair::kEnemy, {2, 3}, {7, 3}, {{3, 3}, {5, 3}, {6, 3}}, 3, 1.2, 22},
    {12, GapPair::kEnemy, {3, 3}, {7, 3}, {{4, 3}, {5, 3}, {6, 3}}, 3, 1.15, 18},
    {13, GapPair::kEnemy, {3, 3}, {6, 3}, {{4, 3}, {5, 3}}, 2, 0, 15},
};

}  // namespace tavik
