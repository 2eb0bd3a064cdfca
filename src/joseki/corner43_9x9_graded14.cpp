// The graded sub-tree of the 4-3 corner for 14 stones in the 9x9 region,
// written by hand from its prose beside the generated rows.
#include "joseki/corner43_9x9_graded.h"

namespace tavik {

namespace {

using namespace tree;

// X (3,5) (4,6) (4,7) (5,3) (6,4) (6,5) (7,3); K (3,7) (3,9) (4,8) (6,2) (6,3) (7,4).
constexpr TreeNode kG1[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(9,3, -0.4)}, 1, {A(5,2, 32.0f)}},
      {1, Pick::Every, 1, {KFle(9,3, 0.17)}, 1, {A(8,3, 32.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(5,2, 32.0f)}},
};

}  // namespace

const TreeRule kGraded14[1] = {graded<kG1>(14)};

}  // namespace tavik
