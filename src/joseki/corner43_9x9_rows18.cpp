// The rule of the 4-3 corner for 18 stones in the 9x9 region, as nodes of the
// tree form: a comment gives each written row or grid, the nodes below it its
// conditions and answers. Written by a converter from the written rules, so a
// change here is a regenerated and reviewed diff.
#include "joseki/corner43_9x9_graded.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // 1 | X (3,3) (3,5) (3,6) (4,5) (4,7) (5,3) (5,5) (6,4); K (3,2) (3,7) (3,8) (4,6) (5,4) (5,6) (6,5) (6,6) (7,4) |  | (6,3) 40 | (4,4) 40
    {0, Pick::Every, 2, {XAll(3,3, 3,5, 3,6, 4,5, 4,7, 5,3, 5,5, 6,4), KAll(3,2, 3,7, 3,8, 4,6, 5,4, 5,6, 6,5, 6,6, 7,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,3, 40.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,4, 40.0f)}},
    // 2 | X (3,5) (4,6) (4,7) (5,4) (5,5) (5,6) (6,4) (7,3) (8,3); K (3,7) (3,9) (4,4) (4,5) (4,8) (6,3) (6,5) (7,4) |  | (3,6) 40 | (3,6) 40
    {0, Pick::Every, 2, {XAll(3,5, 4,6, 4,7, 5,4, 5,5, 5,6, 6,4, 7,3, 8,3), KAll(3,7, 3,9, 4,4, 4,5, 4,8, 6,3, 6,5, 7,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,6, 40.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,6, 40.0f)}},
    // 3 | X (3,5) (4,6) (4,7) (5,4) (5,5) (6,4) (6,6) (7,3) (8,3); K (3,7) (3,9) (4,4) (4,5) (4,8) (6,3) (6,5) (7,4) |  | (5,3) 40 | (3,6) 40
    {0, Pick::Every, 2, {XAll(3,5, 4,6, 4,7, 5,4, 5,5, 6,4, 6,6, 7,3, 8,3), KAll(3,7, 3,9, 4,4, 4,5, 4,8, 6,3, 6,5, 7,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,3, 40.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,6, 40.0f)}},
};

}  // namespace

const TreeRule kTree43Rule18 = {18, {4, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
