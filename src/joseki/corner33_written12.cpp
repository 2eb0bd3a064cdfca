// The written whole-corner patterns of the 3-3 corner for 12 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // same (2,2) (3,2) (4,3) (5,2) (7,3); other (2,3) (2,4) (3,4) (4,2) (4,4) (5,3)
    {0, Pick::First, 2, {KAll(2,2, 3,2, 4,3, 5,2, 7,3), XAll(2,3, 2,4, 3,4, 4,2, 4,4, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,3, 26.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(6,2, 26.0f)}},
};

}  // namespace

const TreeRule kTree33Written12{12, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
