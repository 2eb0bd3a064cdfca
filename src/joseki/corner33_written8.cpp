// The written whole-corner patterns of the 3-3 corner for 8 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // same (3,5) (4,5) (5,6); other (3,6) (4,6) (5,3) (5,5)
    {0, Pick::First, 2, {KAll(3,5, 4,5, 5,6), XAll(3,6, 4,6, 5,3, 5,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,4, 3.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,5, 30.0f)}},
};

}  // namespace

const TreeRule kTree33Written8{8, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
