// The written whole-corner patterns of the 3-3 corner for 14 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // same (1,4) (2,5) (3,2) (3,4) (4,2) (6,3); other (2,6) (3,5) (3,6) (4,3) (4,4) (5,2) (5,3)
    {0, Pick::First, 2, {KAll(1,4, 2,5, 3,2, 3,4, 4,2, 6,3), XAll(2,6, 3,5, 3,6, 4,3, 4,4, 5,2, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,2, 17.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(6,4, 17.0f)}},
};

}  // namespace

const TreeRule kTree33Written14{14, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
