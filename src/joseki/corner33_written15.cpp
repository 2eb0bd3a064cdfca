// The written whole-corner patterns of the 3-3 corner for 15 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // same (2,3) (2,4) (4,3) (4,6) (5,4) (5,5); other (2,5) (3,4) (3,5) (3,6) (4,4) (5,2) (5,3) (6,4)
    {0, Pick::First, 2, {KAll(2,3, 2,4, 4,3, 4,6, 5,4, 5,5), XAll(2,5, 3,4, 3,5, 3,6, 4,4, 5,2, 5,3, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,2, 30.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,7, 30.0f)}},
};

}  // namespace

const TreeRule kTree33Written15{15, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
