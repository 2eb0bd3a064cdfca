// The written whole-corner patterns of the 3-3 corner for 13 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // same (4,2) (4,3) (4,4) (4,6) (5,3) (5,4); other (3,4) (4,5) (5,2) (5,5) (6,3) (6,4)
    {0, Pick::First, 2, {KAll(4,2, 4,3, 4,4, 4,6, 5,3, 5,4), XAll(3,4, 4,5, 5,2, 5,5, 6,3, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,5, 35.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,6, 35.0f)}},
};

}  // namespace

const TreeRule kTree33Written13{13, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
