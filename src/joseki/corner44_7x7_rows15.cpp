// The rule of the 7x7 4-4 corner for 15 stones, as nodes of the tree form: blocks tried in turn,
// each opened by the stones it needs, then a comment per written row and the
// nodes below it for the row's stones, the side to move and the points
// beyond the region. Written by a converter from the written rules, so a
// change here is a regenerated and reviewed diff.
#include "joseki/corner44_7x7_late.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // Block 1: X (3,6) (7 positions)
    {0, Pick::Every, 1, {X(3,6)}, 0, {}},
      // | K (1,4) (2,5) (3,4) (3,5) (5,4) (6,3) (6,4); X (2,2) (2,3) (2,4) (3,3) (5,3) (6,2) | K to move (4,3) 33; X to move (5,2) 33. |
      {1, Pick::First, 2, {KAll(1,4, 2,5, 3,4, 3,5, 5,4, 6,3, 6,4), XAll(2,2, 2,3, 2,4, 3,3, 5,3, 6,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,3, 33.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,2, 33.0f)}},
      // | K (2,2) (2,4) (3,2) (3,3) (4,2) (5,2) (6,3); X (2,3) (3,4) (3,5) (4,3) (5,3) (5,4) | K to move (6,5) 23; X to move (6,4) 23. |
      {1, Pick::First, 2, {KAll(2,2, 2,4, 3,2, 3,3, 4,2, 5,2, 6,3), XAll(2,3, 3,4, 3,5, 4,3, 5,3, 5,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(6,5, 23.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(6,4, 23.0f)}},
      // | K (1,5) (2,5) (3,4) (3,5) (5,4) (6,3) (7,3); X (2,3) (2,4) (2,6) (3,3) (4,3) (5,3) | K to move (4,6) 25.5; X to move (5,6) 25.5. |
      {1, Pick::First, 2, {KAll(1,5, 2,5, 3,4, 3,5, 5,4, 6,3, 7,3), XAll(2,3, 2,4, 2,6, 3,3, 4,3, 5,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,6, 25.5f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,6, 25.5f)}},
      // | K (2,3) (2,4) (2,5) (2,6) (3,2) (3,3); X (2,2) (3,4) (3,5) (4,2) (4,3) (5,5) (6,3) | X to move (3,1) 22 when (3,8) is X, else (3,7) 22; K to move no answer. |
      {1, Pick::First, 2, {KAll(2,3, 2,4, 2,5, 2,6, 3,2, 3,3), XAll(2,2, 3,4, 3,5, 4,2, 4,3, 5,5, 6,3)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {X(3,8)}, 1, {A(3,1, 22.0f)}},
          {3, Pick::First, 0, {}, 1, {A(3,7, 22.0f)}},
      // | K (2,4) (2,5) (2,6) (3,2) (3,3) (4,1); X (2,2) (3,4) (3,5) (4,2) (4,3) (5,5) (6,3) | either side to move (2,3) 34. |
      {1, Pick::First, 2, {KAll(2,4, 2,5, 2,6, 3,2, 3,3, 4,1), XAll(2,2, 3,4, 3,5, 4,2, 4,3, 5,5, 6,3)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(2,3, 34.0f)}},
      // | K (2,5) (3,2) (3,3) (3,4) (4,1) (5,4); X (2,6) (3,5) (4,2) (4,3) (5,5) (6,3) (6,4) | X to move (5,2) 25 when one of (8,3), (8,4), (9,3), (9,4), (10,3), (10,4) is X, else (7,2) 25; K to move no answer. |
      {1, Pick::First, 2, {KAll(2,5, 3,2, 3,3, 3,4, 4,1, 5,4), XAll(2,6, 3,5, 4,2, 4,3, 5,5, 6,3, 6,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {X(TAVIK_FA)}, 1, {A(5,2, 25.0f)}},
          {3, Pick::First, 0, {}, 1, {A(7,2, 25.0f)}},
      // | K (1,4) (2,5) (3,2) (3,3) (3,4) (5,4); X (2,6) (3,5) (4,2) (4,3) (5,5) (6,3) (6,4) | K to move (4,1) 35; X to move (3,1) 35. |
      {1, Pick::First, 2, {KAll(1,4, 2,5, 3,2, 3,3, 3,4, 5,4), XAll(2,6, 3,5, 4,2, 4,3, 5,5, 6,3, 6,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,1, 35.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,1, 35.0f)}},
    // Block 2: K (3,3) (3,7); X (4,3) (5 positions)
    {0, Pick::Every, 2, {KAll(3,3, 3,7), X(4,3)}, 0, {}},
      // | K (2,2) (2,6) (3,2) (3,6) (4,5); X (1,2) (1,4) (2,3) (2,5) (3,4) (3,5) | K to move (5,3) 30. |
      {1, Pick::First, 2, {KAll(2,2, 2,6, 3,2, 3,6, 4,5), XAll(1,2, 1,4, 2,3, 2,5, 3,4, 3,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(5,3, 30.0f)}},
      // | K (2,2) (2,6) (3,2) (3,6) (4,5); X (1,4) (2,3) (2,5) (3,4) (3,5) (5,3) | K to move (1,6) 30. |
      {1, Pick::First, 2, {KAll(2,2, 2,6, 3,2, 3,6, 4,5), XAll(1,4, 2,3, 2,5, 3,4, 3,5, 5,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(1,6, 30.0f)}},
      // | K (2,2) (2,6) (3,2) (3,6) (4,5); X (1,4) (2,3) (2,5) (3,4) (3,5) (4,2) | K to move (1,6) 30. |
      {1, Pick::First, 2, {KAll(2,2, 2,6, 3,2, 3,6, 4,5), XAll(1,4, 2,3, 2,5, 3,4, 3,5, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(1,6, 30.0f)}},
      // | K (2,3) (2,4) (3,5) (5,2) (5,3); X (2,2) (3,2) (3,4) (4,2) (5,4) (6,3) | K to move (6,2) 35. |
      {1, Pick::First, 2, {KAll(2,3, 2,4, 3,5, 5,2, 5,3), XAll(2,2, 3,2, 3,4, 4,2, 5,4, 6,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(6,2, 35.0f)}},
      // | K (2,3) (3,4) (3,5) (5,2) (5,3); X (2,2) (3,2) (4,2) (4,5) (5,4) (6,3) | K to move (6,2) 35. |
      {1, Pick::First, 2, {KAll(2,3, 3,4, 3,5, 5,2, 5,3), XAll(2,2, 3,2, 4,2, 4,5, 5,4, 6,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(6,2, 35.0f)}},
    // Block 3: K (3,2) (3,5) (4,3) (4,6) (5,2); X (2,2) (3,3) (3,4) (6,3) (1 position)
    {0, Pick::Every, 2, {KAll(3,2, 3,5, 4,3, 4,6, 5,2), XAll(2,2, 3,3, 3,4, 6,3)}, 0, {}},
      // | K (2,6) (3,2) (3,5) (4,2) (4,3) (4,6) (5,2); X (1,4) (2,2) (2,5) (3,1) (3,3) (3,4) (6,3) | K to move (2,3) 35 and (2,3) 30. |
      {1, Pick::First, 2, {KAll(2,6, 4,2), XAll(1,4, 2,5, 3,1)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 2, {A(2,3, 35.0f), A(2,3, 30.0f)}},
    // Block 4: K (2,6) (3,2) (3,5) (3,6) (3,7) (4,3) (5,3); X (2,2) (2,5) (3,3) (3,4) (4,5) (6,3) (6,4) with X to move (1 position)
    {0, Pick::Every, 3, {KAll(2,6, 3,2, 3,5, 3,6, 3,7, 4,3, 5,3), XAll(2,2, 2,5, 3,3, 3,4, 4,5, 6,3, 6,4), XMove}, 0, {}},
      // | K (2,6) (3,2) (3,5) (3,6) (3,7) (4,3) (5,3); X (2,2) (2,5) (3,3) (3,4) (4,5) (6,3) (6,4) | X to move (5,5) 30. |
      {1, Pick::First, 0, {}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,5, 30.0f)}},
};

}  // namespace

const TreeRule kTree44Rule15{15, {4, 4}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
