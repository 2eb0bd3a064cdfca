// The rule of the 7x7 4-4 corner for 14 stones, as nodes of the tree form: blocks tried in turn,
// each opened by the stones it needs, then a comment per written row and the
// nodes below it for the row's stones, the side to move and the points
// beyond the region. Written by a converter from the written rules, so a
// change here is a regenerated and reviewed diff.
#include "joseki/corner44_7x7_late.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // Block 1: X (3,6) (5 positions)
    {0, Pick::Every, 1, {X(3,6)}, 0, {}},
      // | K (2,5) (3,3) (3,5) (5,3) (6,2) (6,3); X (2,3) (2,4) (3,4) (4,1) (4,3) (5,2) | K to move (4,2) 38; X to move (3,2) 38. |
      {1, Pick::First, 2, {KAll(2,5, 3,3, 3,5, 5,3, 6,2, 6,3), XAll(2,3, 2,4, 3,4, 4,1, 4,3, 5,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,2, 38.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,2, 38.0f)}},
      // | K (2,5) (3,2) (3,5) (4,3) (5,5) (6,4); X (2,4) (2,6) (3,3) (3,4) (4,5) (4,6) | K to move (2,3) 19; X to move (2,2) 13. |
      {1, Pick::First, 2, {KAll(2,5, 3,2, 3,5, 4,3, 5,5, 6,4), XAll(2,4, 2,6, 3,3, 3,4, 4,5, 4,6)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,3, 19.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 13.0f)}},
      // | K (2,4) (3,3) (3,5) (4,3) (4,5) (5,2); X (2,5) (2,6) (4,6) (5,3) (5,5) (6,3) | either side to move (6,2) 15. |
      {1, Pick::First, 2, {KAll(2,4, 3,3, 3,5, 4,3, 4,5, 5,2), XAll(2,5, 2,6, 4,6, 5,3, 5,5, 6,3)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(6,2, 15.0f)}},
      // | K (2,5) (3,2) (3,3) (3,4) (5,4); X (2,6) (3,5) (4,2) (4,3) (5,5) (6,3) (6,4) | K to move (4,1) 36; X to move (2,4) 36. |
      {1, Pick::First, 2, {KAll(2,5, 3,2, 3,3, 3,4, 5,4), XAll(2,6, 3,5, 4,2, 4,3, 5,5, 6,3, 6,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,1, 36.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,4, 36.0f)}},
      // | K (2,4) (3,2) (3,4) (4,2) (5,2) (5,3); X (2,2) (2,3) (3,3) (4,3) (4,5) (5,4) | K to move (2,1) 34; X to move (3,5) 34. |
      {1, Pick::First, 2, {KAll(2,4, 3,2, 3,4, 4,2, 5,2, 5,3), XAll(2,2, 2,3, 3,3, 4,3, 4,5, 5,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,1, 34.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,5, 34.0f)}},
    // Block 2: K (3,6) (5,3); X (3,3) (4,2) (3 positions)
    {0, Pick::Every, 2, {KAll(3,6, 5,3), XAll(3,3, 4,2)}, 0, {}},
      // every position holds K (3,6) (5,3); X (2,3) (3,3) (4,2)
      {1, Pick::Every, 1, {X(2,3)}, 0, {}},
        // | K (2,4) (2,5) (3,5) (6,4) (7,3); X (3,4) (5,2) (6,3) | either side to move (6,2) 28. |
        {2, Pick::First, 2, {KAll(2,4, 2,5, 3,5, 6,4, 7,3), XAll(3,4, 5,2, 6,3)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(6,2, 28.0f)}},
        // | K (1,5) (2,4) (3,5) (6,4) (7,3); X (3,4) (5,2) (6,3) | either side to move (6,2) 28. |
        {2, Pick::First, 2, {KAll(1,5, 2,4, 3,5, 6,4, 7,3), XAll(3,4, 5,2, 6,3)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(6,2, 28.0f)}},
        // | K (2,1) (2,2) (2,5) (3,4) (5,2); X (1,2) (2,4) (3,1) | either side to move (1,4) 32. |
        {2, Pick::First, 2, {KAll(2,1, 2,2, 2,5, 3,4, 5,2), XAll(1,2, 2,4, 3,1)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(1,4, 32.0f)}},
    // Block 3: K (2,6) (3,5) (3,6) (3,7) (4,3) (5,2) (6,3); X (2,5) (3,2) (3,3) (3,4) (4,2) (4,5) (1 position)
    {0, Pick::Every, 2, {KAll(2,6, 3,5, 3,6, 3,7, 4,3, 5,2, 6,3), XAll(2,5, 3,2, 3,3, 3,4, 4,2, 4,5)}, 0, {}},
      // | K (2,6) (3,5) (3,6) (3,7) (4,3) (5,2) (6,3); X (2,5) (3,2) (3,3) (3,4) (4,2) (4,5) | K to move (2,4) 34; X to move (1,4) 34. |
      {1, Pick::First, 0, {}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,4, 34.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(1,4, 34.0f)}},
    // Block 4: K (2,3) (3,3) (3,5) (3,6) (6,4); X (2,4) (2,5) (3,2) (3,4) (4,3) (2 positions)
    {0, Pick::Every, 2, {KAll(2,3, 3,3, 3,5, 3,6, 6,4), XAll(2,4, 2,5, 3,2, 3,4, 4,3)}, 0, {}},
      // every position holds K (2,2) (2,3) (3,3) (3,5) (3,6) (6,4); X (2,4) (2,5) (3,2) (3,4) (4,3)
      {1, Pick::Every, 1, {K(2,2)}, 0, {}},
        // | K (3,7); X (2,6) | either side to move (4,2) 37. |
        {2, Pick::First, 2, {K(3,7), X(2,6)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(4,2, 37.0f)}},
        // | K (4,2); X (5,3) | either side to move (5,4) 27. |
        {2, Pick::First, 2, {K(4,2), X(5,3)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(5,4, 27.0f)}},
    // Block 5: K (3,5) (4,3) (6,3) (7,3); X (3,3) (5,2) (3 positions)
    {0, Pick::Every, 2, {KAll(3,5, 4,3, 6,3, 7,3), XAll(3,3, 5,2)}, 0, {}},
      // every position holds K (2,3) (2,4) (3,5) (4,3) (6,3) (7,3); X (2,2) (3,3) (4,2) (5,2)
      {1, Pick::Every, 2, {KAll(2,3, 2,4), XAll(2,2, 4,2)}, 0, {}},
        // | K (7,2); X (1,2) (6,2) | either side to move (6,1) 33. |
        {2, Pick::First, 2, {K(7,2), XAll(1,2, 6,2)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(6,1, 33.0f)}},
        // | K (5,4); X (5,3) (6,2) | either side to move (7,2) 33. |
        {2, Pick::First, 2, {K(5,4), XAll(5,3, 6,2)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(7,2, 33.0f)}},
        // | K (5,4); X (1,2) (5,3) | either side to move (6,2) 33. |
        {2, Pick::First, 2, {K(5,4), XAll(1,2, 5,3)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(6,2, 33.0f)}},
    // Block 6: K (3,6) (5,3) (4 positions)
    {0, Pick::Every, 1, {KAll(3,6, 5,3)}, 0, {}},
      // every position holds K (3,6) (5,2) (5,3); X (2,4) (4,2)
      {1, Pick::Every, 2, {K(5,2), XAll(2,4, 4,2)}, 0, {}},
        // | K (2,2) (2,6) (3,4) (4,5); X (2,3) (2,5) (3,3) (3,5) | K to move (3,2) 35. |
        {2, Pick::First, 2, {KAll(2,2, 2,6, 3,4, 4,5), XAll(2,3, 2,5, 3,3, 3,5)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(3,2, 35.0f)}},
        // | K (2,2) (2,6) (3,4) (4,5); X (2,5) (3,2) (3,3) (3,5) | K to move (2,1) 35. |
        {2, Pick::First, 2, {KAll(2,2, 2,6, 3,4, 4,5), XAll(2,5, 3,2, 3,3, 3,5)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,1, 35.0f)}},
        // | K (2,5) (3,3) (3,5) (4,3); X (1,2) (2,3) (3,2) (3,4) | K to move (2,1) 35. |
        {2, Pick::First, 2, {KAll(2,5, 3,3, 3,5, 4,3), XAll(1,2, 2,3, 3,2, 3,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,1, 35.0f)}},
        // | K (2,5) (3,3) (3,5) (4,3); X (2,1) (2,3) (3,2) (3,4) | K to move (1,2) 35. |
        {2, Pick::First, 2, {KAll(2,5, 3,3, 3,5, 4,3), XAll(2,1, 2,3, 3,2, 3,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(1,2, 35.0f)}},
    // Block 7: K (4,6) (5,3) (4 positions)
    {0, Pick::Every, 1, {KAll(4,6, 5,3)}, 0, {}},
      // every position holds K (4,6) (5,2) (5,3); X (2,4) (4,2)
      {1, Pick::Every, 2, {K(5,2), XAll(2,4, 4,2)}, 0, {}},
        // | K (2,2) (2,6) (3,4) (4,5); X (2,3) (2,5) (3,3) (3,5) | K to move (3,2) 35. |
        {2, Pick::First, 2, {KAll(2,2, 2,6, 3,4, 4,5), XAll(2,3, 2,5, 3,3, 3,5)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(3,2, 35.0f)}},
        // | K (2,2) (2,6) (3,4) (4,5); X (2,5) (3,2) (3,3) (3,5) | K to move (2,1) 35. |
        {2, Pick::First, 2, {KAll(2,2, 2,6, 3,4, 4,5), XAll(2,5, 3,2, 3,3, 3,5)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,1, 35.0f)}},
        // | K (2,5) (3,3) (3,5) (4,3); X (1,2) (2,3) (3,2) (3,4) | K to move (2,1) 35. |
        {2, Pick::First, 2, {KAll(2,5, 3,3, 3,5, 4,3), XAll(1,2, 2,3, 3,2, 3,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,1, 35.0f)}},
        // | K (2,5) (3,3) (3,5) (4,3); X (2,1) (2,3) (3,2) (3,4) | K to move (1,2) 35. |
        {2, Pick::First, 2, {KAll(2,5, 3,3, 3,5, 4,3), XAll(2,1, 2,3, 3,2, 3,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(1,2, 35.0f)}},
    // Block 8: K (2,2) (3,3) (4,3) (4,5) (4,6) (5,3); X (2,3) (3,2) (3,4) (3,5) (6,3) (6,4) (2 positions)
    {0, Pick::Every, 2, {KAll(2,2, 3,3, 4,3, 4,5, 4,6, 5,3), XAll(2,3, 3,2, 3,4, 3,5, 6,3, 6,4)}, 0, {}},
      // | X (1,2) | K to move (2,1) 33. |
      {1, Pick::First, 1, {X(1,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,1, 33.0f)}},
      // | X (2,1) | K to move (1,2) 33. |
      {1, Pick::First, 1, {X(2,1)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(1,2, 33.0f)}},
    // Block 9: K (4,6) (5,3); X (6,3) (6,4) (3 positions)
    {0, Pick::Every, 2, {KAll(4,6, 5,3), XAll(6,3, 6,4)}, 0, {}},
      // every position holds K (3,4) (3,7) (4,6) (5,3); X (2,4) (3,3) (6,3) (6,4)
      {1, Pick::Every, 2, {KAll(3,4, 3,7), XAll(2,4, 3,3)}, 0, {}},
        // | K (3,2) (4,2) (4,3); X (2,2) (2,3) | X to move (2,6) 30. |
        {2, Pick::First, 2, {KAll(3,2, 4,2, 4,3), XAll(2,2, 2,3)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(2,6, 30.0f)}},
        // | K (2,2) (5,2) (6,2); X (2,5) (4,2) | X to move (2,3) 30. |
        {2, Pick::First, 2, {KAll(2,2, 5,2, 6,2), XAll(2,5, 4,2)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(2,3, 30.0f)}},
        // | K (2,2) (2,5) (4,2); X (1,3) (3,2) | X to move (2,1) 30. |
        {2, Pick::First, 2, {KAll(2,2, 2,5, 4,2), XAll(1,3, 3,2)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(2,1, 30.0f)}},
    // Block 10: K (3,7) (5,3) (5,7); X (3,3) (6,3) (6,4) (7 positions)
    {0, Pick::Every, 2, {KAll(3,7, 5,3, 5,7), XAll(3,3, 6,3, 6,4)}, 0, {}},
      // | K (3,4) (4,2) (4,5) (4,6); X (2,4) (3,5) (3,6) | X to move (2,2) 30 and (2,7) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,2, 4,5, 4,6), XAll(2,4, 3,5, 3,6)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 2, {A(2,2, 30.0f), A(2,7, 30.0f)}},
      // | K (3,4) (4,5) (4,6) (5,2); X (2,4) (3,5) (3,6) | X to move (2,2) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,5, 4,6, 5,2), XAll(2,4, 3,5, 3,6)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 30.0f)}},
      // | K (3,4) (4,2) (4,5) (4,6); X (2,7) (3,5) (3,6) | X to move (2,4) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,2, 4,5, 4,6), XAll(2,7, 3,5, 3,6)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,4, 30.0f)}},
      // | K (3,4) (4,5) (4,6) (5,2); X (2,7) (3,5) (3,6) | X to move (2,4) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,5, 4,6, 5,2), XAll(2,7, 3,5, 3,6)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,4, 30.0f)}},
      // | K (2,7) (4,3) (4,5) (4,6); X (2,6) (3,4) (3,6) | X to move (3,2) 30. |
      {1, Pick::First, 2, {KAll(2,7, 4,3, 4,5, 4,6), XAll(2,6, 3,4, 3,6)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,2, 30.0f)}},
      // | K (2,6) (3,5) (3,6) (4,3); X (2,5) (3,4) (4,5) | X to move (5,5) 30. |
      {1, Pick::First, 2, {KAll(2,6, 3,5, 3,6, 4,3), XAll(2,5, 3,4, 4,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,5, 30.0f)}},
      // | K (2,6) (3,2) (3,5) (4,3); X (2,2) (2,5) (3,4) | X to move (4,5) 30. |
      {1, Pick::First, 2, {KAll(2,6, 3,2, 3,5, 4,3), XAll(2,2, 2,5, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(4,5, 30.0f)}},
};

}  // namespace

const TreeRule kTree44Rule14{14, {4, 4}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
