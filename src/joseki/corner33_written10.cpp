// The written whole-corner patterns of the 3-3 corner for 10 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // same (2,2) (4,3) (5,2) (7,3); other (2,3) (2,4) (3,4) (4,4) (5,3)
    {0, Pick::First, 2, {KAll(2,2, 4,3, 5,2, 7,3), XAll(2,3, 2,4, 3,4, 4,4, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,4, 7.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,2, 27.0f)}},
    // same (1,2) (2,2) (4,3) (5,2); other (2,3) (2,4) (3,4) (4,4) (5,3)
    {0, Pick::First, 2, {KAll(1,2, 2,2, 4,3, 5,2), XAll(2,3, 2,4, 3,4, 4,4, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,3, 6.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(6,2, 26.0f)}},
    // same (3,5) (4,2) (4,4) (4,5) (5,3); other (2,3) (3,2) (3,4) (7,3)
    {0, Pick::First, 2, {KAll(3,5, 4,2, 4,4, 4,5, 5,3), XAll(2,3, 3,2, 3,4, 7,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 20.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 20.0f)}},
};

}  // namespace

const TreeRule kTree33Written10{10, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
