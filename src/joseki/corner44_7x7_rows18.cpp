// The rule of the 7x7 4-4 corner for 18 stones, as nodes of the tree form: blocks tried in turn,
// each opened by the stones it needs, then a comment per written row and the
// nodes below it for the row's stones, the side to move and the points
// beyond the region. Written by a converter from the written rules, so a
// change here is a regenerated and reviewed diff.
#include "joseki/corner44_7x7_late.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // Block 1: K (2,1) (2,2) (2,4) (3,3) (4,3) (4,5) (4,6) (5,3); X (1,2) (1,3) (2,3) (3,1) (3,2) (3,4) (3,5) (6,3) (6,4) (1 position)
    {0, Pick::Every, 2, {KAll(2,1, 2,2, 2,4, 3,3, 4,3, 4,5, 4,6, 5,3), XAll(1,2, 1,3, 2,3, 3,1, 3,2, 3,4, 3,5, 6,3, 6,4)}, 0, {}},
      // | K (2,1) (2,2) (2,4) (3,3) (4,3) (4,5) (4,6) (5,3); X (1,2) (1,3) (2,3) (3,1) (3,2) (3,4) (3,5) (6,3) (6,4) | K to move (2,5) 33. |
      {1, Pick::First, 0, {}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,5, 33.0f)}},
};

}  // namespace

const TreeRule kTree44Rule18{18, {4, 4}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
