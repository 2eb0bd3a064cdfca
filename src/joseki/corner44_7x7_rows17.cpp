// The rule of the 7x7 4-4 corner for 17 stones, as nodes of the tree form: blocks tried in turn,
// each opened by the stones it needs, then a comment per written row and the
// nodes below it for the row's stones, the side to move and the points
// beyond the region. Written by a converter from the written rules, so a
// change here is a regenerated and reviewed diff.
#include "joseki/corner44_7x7_late.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // Block 1: K (6,3); X (2,3) (3,6) (4,3) (5,3) (2 positions)
    {0, Pick::Every, 2, {K(6,3), XAll(2,3, 3,6, 4,3, 5,3)}, 0, {}},
      // | K (2,2) (2,4) (3,2) (3,3) (4,2) (5,2) (7,4); X (3,4) (3,5) (5,4) (6,4) | K to move (6,5) 23; X to move (7,3) 23 when (8,3) or (8,4) is K, else (7,5) 23. |
      {1, Pick::First, 2, {KAll(2,2, 2,4, 3,2, 3,3, 4,2, 5,2, 7,4), XAll(3,4, 3,5, 5,4, 6,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(6,5, 23.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {K(8,3, 8,4)}, 1, {A(7,3, 23.0f)}},
          {3, Pick::First, 0, {}, 1, {A(7,5, 23.0f)}},
      // | K (1,5) (2,5) (3,4) (3,5) (5,4) (6,6) (7,3); X (2,4) (2,6) (3,3) (5,6) | K to move (6,7) 22.5; X to move (6,7) 22.5 when one of (3,8), (4,8), (3,9), (4,9), (3,10), (4,10) is X, else (5,7) 22.5. |
      {1, Pick::First, 2, {KAll(1,5, 2,5, 3,4, 3,5, 5,4, 6,6, 7,3), XAll(2,4, 2,6, 3,3, 5,6)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(6,7, 22.5f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {X(TAVIK_FB)}, 1, {A(6,7, 22.5f)}},
          {3, Pick::First, 0, {}, 1, {A(5,7, 22.5f)}},
};

}  // namespace

const TreeRule kTree44Rule17{17, {4, 4}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
