// The graded sub-trees of the 4-3 corner for 9 stones in the 9x9 region,
// written by hand from their prose beside the generated rows.
#include "joseki/corner43_9x9_graded.h"

namespace tavik {

namespace {

using namespace tree;

// K (5,3) (7,3) (8,3); X (3,5) (5,4) (6,4) (7,4) (8,4).
constexpr TreeNode kG1[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFge(9,2, 0.3)}, 1, {A(9,4, 22.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(9,3, 22.0f)}},
    {0, Pick::Every, 1, {XMove}, 1, {A(6,3, 22.0f)}},
};
// K (3,2) (3,7) (3,9) (5,3); X (2,3) (3,3) (3,5) (4,4).
constexpr TreeNode kG2[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFgt(9,3, 0)}, 1, {A(2,2, 25.0f)}},
      {1, Pick::Every, 1, {KFlt(9,3, -0.15)}, 1, {A(8,3, 25.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(2,2, 23.0f)}},
    {0, Pick::Every, 2, {XMove, KFlt(9,3, 0)}, 1, {A(7,3, 25.0f)}},
};

}  // namespace

const TreeRule kGraded9[2] = {graded<kG1>(9), graded<kG2>(9)};

}  // namespace tavik
