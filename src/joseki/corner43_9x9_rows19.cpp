// The rule of the 4-3 corner for 19 stones in the 9x9 region, as nodes of the
// tree form: a comment gives each written row or grid, the nodes below it its
// conditions and answers. Written by a converter from the written rules, so a
// change here is a regenerated and reviewed diff.
#include "joseki/corner43_9x9_graded.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // 1 | X (3,5) (4,6) (5,6) (6,3) (6,5) (7,3) (7,5) (8,5); K (3,4) (3,9) (5,3) (5,4) (5,5) (6,4) (6,6) (7,6) (8,6); X on (7,4) or (9,3) |  | (5,8) 35 | (5,8) 35
    {0, Pick::Every, 3, {XAll(3,5, 4,6, 5,6, 6,3, 6,5, 7,3, 7,5, 8,5), KAll(3,4, 3,9, 5,3, 5,4, 5,5, 6,4, 6,6, 7,6, 8,6), X(7,4, 9,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,8, 35.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,8, 35.0f)}},
    // 2 | X (3,5) (3,7) (4,5) (4,7) (5,6) (5,7) (6,5) (7,5) (8,5); K (2,6) (2,7) (3,6) (4,6) (4,8) (5,4) (5,5) (6,4) (7,4) |  | - | (3,8) 23
    {0, Pick::Every, 2, {XAll(3,5, 3,7, 4,5, 4,7, 5,6, 5,7, 6,5, 7,5, 8,5), KAll(2,6, 2,7, 3,6, 4,6, 4,8, 5,4, 5,5, 6,4, 7,4)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,8, 23.0f)}},
    // 3 | X (2,3) (3,3) (3,6) (4,4) (4,5) (4,6) (5,2) (5,3) (5,6); K (2,2) (2,6) (3,2) (3,4) (3,5) (3,7) (4,2) (7,3); X on one of (8,3), (8,4), (9,3), (9,4) |  | (2,4) 35 | (2,5) 35
    {0, Pick::Every, 3, {XAll(2,3, 3,3, 3,6, 4,4, 4,5, 4,6, 5,2, 5,3, 5,6), KAll(2,2, 2,6, 3,2, 3,4, 3,5, 3,7, 4,2, 7,3), X(8,3, 8,4, 9,3, 9,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 35.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,5, 35.0f)}},
};

}  // namespace

const TreeRule kTree43Rule19 = {19, {4, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
