// The written whole-corner patterns of the 3-3 corner for 9 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // same (4,2) (4,4) (4,5) (5,3); other (2,3) (3,2) (3,4) (7,3)
    {0, Pick::First, 2, {KAll(4,2, 4,4, 4,5, 5,3), XAll(2,3, 3,2, 3,4, 7,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,5, 26.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 26.5f)}},
};

}  // namespace

const TreeRule kTree33Written9{9, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
