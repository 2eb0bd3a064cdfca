// The graded sub-trees of the 4-3 corner for 12 stones in the 9x9 region,
// written by hand from their prose beside the generated rows.
#include "joseki/corner43_9x9_graded.h"

namespace tavik {

namespace {

using namespace tree;

// X (2,3) (3,3) (4,4) (4,5) (5,3) (5,4); K (3,2) (4,2) (5,2) (6,2) and one K stone further out.
constexpr TreeNode kG1[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.5)}, 1, {A(4,8, 25.0f)}},
      {1, Pick::Every, 1, {KFgt(3,9, 0.1)}, 1, {A(3,8, 26.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,9, 26.0f)}},
};
// X (3,3) (4,2) (4,5) (5,3) (5,4) (6,5); K (5,2) (6,1) (6,3) (6,4) (7,2).
constexpr TreeNode kG2[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(9,3, 0.25)}, 1, {A(7,5, 23.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(7,5, 22.0f)}},
};

}  // namespace

const TreeRule kGraded12[2] = {graded<kG1>(12), graded<kG2>(12)};

}  // namespace tavik
