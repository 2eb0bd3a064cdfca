// The written whole-corner patterns of the 3-3 corner for 11 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // same (2,5) (3,5) (4,4) (4,5) (4,6); other (2,4) (3,4) (4,3) (5,4) (6,4)
    {0, Pick::First, 2, {KAll(2,5, 3,5, 4,4, 4,5, 4,6), XAll(2,4, 3,4, 4,3, 5,4, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,2, 27.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,3, 27.0f)}},
};

}  // namespace

const TreeRule kTree33Written11{11, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
