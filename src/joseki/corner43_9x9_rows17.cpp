// The rule of the 4-3 corner for 17 stones in the 9x9 region, as nodes of the
// tree form: a comment gives each written row or grid, the nodes below it its
// conditions and answers. Written by a converter from the written rules, so a
// change here is a regenerated and reviewed diff.
#include "joseki/corner43_9x9_graded.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // 1 | X (3,5) (4,6) (5,6) (6,3) (6,5) (7,3) (7,5) (8,5); K (3,9) (5,3) (5,4) (5,5) (6,4) (6,6) (7,6) (8,6) |  | (9,5) 35 | (9,3) 35
    {0, Pick::Every, 2, {XAll(3,5, 4,6, 5,6, 6,3, 6,5, 7,3, 7,5, 8,5), KAll(3,9, 5,3, 5,4, 5,5, 6,4, 6,6, 7,6, 8,6)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(9,5, 35.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(9,3, 35.0f)}},
    // 2 | X (3,5) (3,7) (4,5) (4,7) (5,6) (6,5) (7,5) (8,5); K (2,6) (3,6) (4,6) (4,8) (5,4) (5,5) (6,4) (7,4) |  | (5,7) 40 | (5,7) 40
    {0, Pick::Every, 2, {XAll(3,5, 3,7, 4,5, 4,7, 5,6, 6,5, 7,5, 8,5), KAll(2,6, 3,6, 4,6, 4,8, 5,4, 5,5, 6,4, 7,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,7, 40.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,7, 40.0f)}},
    // 3 | X (2,3) (3,3) (4,4) (4,5) (4,8) (5,2) (5,3) (5,6); K (3,2) (3,4) (3,5) (3,7) (3,9) (4,2) (6,4); K on one of (8,3), (8,4), (9,3), (9,4) |  | (2,2) 35 | (2,2) 35
    {0, Pick::Every, 3, {XAll(2,3, 3,3, 4,4, 4,5, 4,8, 5,2, 5,3, 5,6), KAll(3,2, 3,4, 3,5, 3,7, 3,9, 4,2, 6,4), K(8,3, 8,4, 9,3, 9,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,2, 35.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,2, 35.0f)}},
    // 4 | X (2,3) (3,3) (3,6) (4,4) (4,5) (5,2) (5,3) (5,6); K (2,2) (3,2) (3,4) (3,5) (3,7) (4,2) (7,3); X on one of (8,3), (8,4), (9,3), (9,4) |  | (2,6) 32 | (2,5) 32
    {0, Pick::Every, 3, {XAll(2,3, 3,3, 3,6, 4,4, 4,5, 5,2, 5,3, 5,6), KAll(2,2, 3,2, 3,4, 3,5, 3,7, 4,2, 7,3), X(8,3, 8,4, 9,3, 9,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,6, 32.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,5, 32.0f)}},
    // 5 | X (3,3) (4,4) (4,5) (4,7) (5,3) (5,6) (7,4) (7,7); K (3,2) (4,2) (4,8) (5,4) (5,5) (5,8) (6,5) (7,5) |  | (6,3) 35 | (6,3) 35
    {0, Pick::Every, 2, {XAll(3,3, 4,4, 4,5, 4,7, 5,3, 5,6, 7,4, 7,7), KAll(3,2, 4,2, 4,8, 5,4, 5,5, 5,8, 6,5, 7,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,3, 35.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(6,3, 35.0f)}},
};

}  // namespace

const TreeRule kTree43Rule17 = {17, {4, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
