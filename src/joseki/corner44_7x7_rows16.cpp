// The rule of the 7x7 4-4 corner for 16 stones, as nodes of the tree form: blocks tried in turn,
// each opened by the stones it needs, then a comment per written row and the
// nodes below it for the row's stones, the side to move and the points
// beyond the region. Written by a converter from the written rules, so a
// change here is a regenerated and reviewed diff.
#include "joseki/corner44_7x7_late.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // Block 1: K (2,5) (3,2) (3,3) (3,4) (4,1) (5,4); X (2,6) (3,5) (3,6) (4,2) (4,3) (5,5) (6,3) (6,4) (3 positions)
    {0, Pick::Every, 2, {KAll(2,5, 3,2, 3,3, 3,4, 4,1, 5,4), XAll(2,6, 3,5, 3,6, 4,2, 4,3, 5,5, 6,3, 6,4)}, 0, {}},
      //   X (6,2): K to move (1,4) 35.
      //   X (5,2): K to move (1,4) 35.
      //   X (7,2): K to move (1,4) 35.
      {1, Pick::First, 1, {X(5,2, 6,2, 7,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(1,4, 35.0f)}},
    // Block 2: K (3,5) (4,3) (6,3) (7,3); X (3,3) (5,2) (2 positions)
    {0, Pick::Every, 2, {KAll(3,5, 4,3, 6,3, 7,3), XAll(3,3, 5,2)}, 0, {}},
      // every position holds K (2,3) (2,4) (3,5) (4,3) (6,3) (7,3); X (1,2) (2,2) (3,3) (4,2) (5,2)
      {1, Pick::Every, 2, {KAll(2,3, 2,4), XAll(1,2, 2,2, 4,2)}, 0, {}},
        // | K (6,1) (7,2); X (5,1) (6,2) | K to move (3,1) 33; X to move (3,2) 33. |
        {2, Pick::First, 2, {KAll(6,1, 7,2), XAll(5,1, 6,2)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(3,1, 33.0f)}},
          {3, Pick::First, 1, {XMove}, 1, {A(3,2, 33.0f)}},
        // | K (5,4) (6,2); X (5,3) (7,2) | either side to move (6,1) 32. |
        {2, Pick::First, 2, {KAll(5,4, 6,2), XAll(5,3, 7,2)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(6,1, 32.0f)}},
    // Block 3: K (3,3) (4,3) (4,5) (4,6) (5,3); X (2,3) (3,4) (3,5) (6,3) (6,4) (4 positions)
    {0, Pick::Every, 2, {KAll(3,3, 4,3, 4,5, 4,6, 5,3), XAll(2,3, 3,4, 3,5, 6,3, 6,4)}, 0, {}},
      // every position holds K (3,3) (4,3) (4,5) (4,6) (5,3); X (2,3) (3,2) (3,4) (3,5) (6,3) (6,4)
      {1, Pick::Every, 1, {X(3,2)}, 0, {}},
        // | K (2,4); X (1,1) (1,2) (3,1) | K to move (2,5) 33. |
        {2, Pick::First, 2, {K(2,4), XAll(1,1, 1,2, 3,1)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,5, 33.0f)}},
        // | K (2,1) (2,2); X (1,2) (3,1) | K to move (2,4) 33. |
        {2, Pick::First, 2, {KAll(2,1, 2,2), XAll(1,2, 3,1)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,4, 33.0f)}},
        // | K (2,4); X (1,1) (1,3) (2,1) | K to move (2,5) 33. |
        {2, Pick::First, 2, {K(2,4), XAll(1,1, 1,3, 2,1)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,5, 33.0f)}},
        // | K (1,2) (2,2); X (1,3) (2,1) | K to move (2,4) 33. |
        {2, Pick::First, 2, {KAll(1,2, 2,2), XAll(1,3, 2,1)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,4, 33.0f)}},
    // Block 4: K (2,6) (3,2) (3,5) (3,6) (3,7) (4,3) (5,3) (5,7); X (2,2) (2,5) (3,3) (3,4) (4,5) (6,3) (6,4) with X to move (1 position)
    {0, Pick::Every, 3, {KAll(2,6, 3,2, 3,5, 3,6, 3,7, 4,3, 5,3, 5,7), XAll(2,2, 2,5, 3,3, 3,4, 4,5, 6,3, 6,4), XMove}, 0, {}},
      // | K (2,6) (3,2) (3,5) (3,6) (3,7) (4,3) (5,3) (5,7); X (2,2) (2,5) (3,3) (3,4) (4,5) (6,3) (6,4) | X to move (5,5) 30. |
      {1, Pick::First, 0, {}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,5, 30.0f)}},
};

}  // namespace

const TreeRule kTree44Rule16{16, {4, 4}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
